#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/id.hpp"
#include "base/result.hpp"
#include "base/words.hpp"

/// JSON at the edge. A record describes its form once, for reading and writing, in a function of its own namespace:
///
///     void describe(json::Node& node, Cargo& cargo) {
///         node.required("typ", cargo.typ);
///         node.field("amount", cargo.amount);
///     }
///
/// and then travels through `json::parse<Cargo>(text)` and `json::dump(cargo)`. Readers are lenient about form (numbers
/// may be number texts, collections arrays or id-keyed objects) and strict about meaning: the first fault is reported
/// with its place, as in "unitData.12.load.typ: unknown word "oil"".
namespace tarkon::json {

enum class Kind { null, boolean, number, text, array, object };

/// A value of any form, kept as JSON text: for what is handed on without being looked at.
struct Raw {
    std::string text = "null";

    bool operator==(const Raw&) const = default;
};

struct ReadOptions {
    /// For files written by hand: a key that the record does not describe is a fault.
    bool rejectUnknownKeys = false;
};

/// One place in a document that is being read or written.
class Node {
public:
    using Visitor = std::function<void(Node&)>;

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    [[nodiscard]] bool reading() const;

    /// A member that keeps its default when it is missing or null. An empty optional is not written.
    template <class T>
    void field(std::string_view name, T& value) {
        member(name, [&value](Node& node) { node.value(value); });
    }
    template <class T>
    void field(std::string_view name, std::optional<T>& value) {
        if (reading() || value) member(name, [&value](Node& node) { node.value(value); });
    }

    /// A `field` that is written only when it differs from `fallback`, which must be its default.
    template <class T>
    void sparse(std::string_view name, T& value, const std::type_identity_t<T>& fallback = {}) {
        if (reading() || !(value == fallback)) field(name, value);
    }

    template <class T>
    void required(std::string_view name, T& value) {
        if (reading() && !has(name)) fail(std::string(name) + " is missing");
        field(name, value);
    }

    /// Reports a fault at this place while reading. Only the first counts.
    void fail(std::string_view reason);
    void expect(bool holds, std::string_view reason);

    // For forms that the calls above do not cover.

    /// While reading: what stands here.
    [[nodiscard]] Kind kind() const;
    /// While reading: whether the member is there and not null.
    [[nodiscard]] bool has(std::string_view name) const;
    /// Visits a member; while reading, only one that is there and not null.
    void member(std::string_view name, const Visitor& visit);
    /// While reading: visits the members of an object, or the elements of an array under the keys "1", "2" and so on.
    /// Whole-number keys come first, ascending. Nulls are skipped.
    void eachMember(const std::function<void(std::string_view key, Node&)>& visit);
    /// While writing: makes this an array or an object, which stays empty unless filled.
    void start(Kind container);
    /// While writing: adds an element to the array.
    void append(const Visitor& visit);

    /// Reads or writes this place itself.
    void value(bool& flag);
    void value(int& number);
    void value(std::int64_t& number);
    void value(double& number);
    void value(std::string& text);
    void value(Raw& raw);

    template <NumberId Id>
    void value(Id& id) {
        int number = id.value();
        value(number);
        id = Id(number);
    }

    template <Worded Enum>
    void value(Enum& choice) {
        std::string word(wordOf(choice));
        value(word);
        if (!reading()) return;
        const auto known = fromWord<Enum>(word);
        if (known) choice = *known;
        expect(known.has_value(), "unknown word \"" + word + '"');
    }

    /// `false` stands for "none" too, unless T is bool.
    template <class T>
    void value(std::optional<T>& maybe) {
        if (reading() && !std::is_same_v<T, bool> && isFalse()) return maybe.reset();
        if (reading()) maybe.emplace();
        if (maybe) value(*maybe);
    }

    template <class T>
    void value(std::vector<T>& list) {
        if (!reading()) return writeElements(list);
        list.clear();
        eachMember([&list](std::string_view, Node& node) { node.value(list.emplace_back()); });
    }

    template <class T, std::size_t Size>
    void value(std::array<T, Size>& list) {
        if (!reading()) return writeElements(list);
        std::size_t count = 0;
        eachMember([&](std::string_view, Node& node) {
            if (count < Size) node.value(list[count]);
            ++count;
        });
        expect(count == Size, "needs " + std::to_string(Size) + " entries");
    }

    /// Keys are whole numbers, texts or worded enums.
    template <class Key, class T, class Less>
    void value(std::map<Key, T, Less>& table) {
        if (reading()) {
            table.clear();
            eachMember([&table](std::string_view key, Node& node) { node.value(table[node.keyOf<Key>(key)]); });
            return;
        }
        start(Kind::object);
        for (auto& entry : table) member(keyText(entry.first), [&entry](Node& node) { node.value(entry.second); });
    }

    template <class Record>
    requires requires(Node& node, Record& record) { describe(node, record); }
    void value(Record& record) {
        describe(*this, record);
        finishRecord();
    }

    /// While reading: a member's key as a whole number, text or worded enum; a fault when it is none.
    template <class Key>
    Key keyOf(std::string_view key) {
        if constexpr (Worded<Key>) {
            expect(fromWord<Key>(key).has_value(), "unknown key");
            return fromWord<Key>(key).value_or(Key{});
        } else if constexpr (std::is_same_v<Key, int> || NumberId<Key>) {
            return Key(numberKey(key));
        } else {
            return Key(key);
        }
    }

private:
    friend class Document;
    friend std::string write(const Visitor& visit, int indent);
    struct Pass;

    Node(Pass& pass, void* content, const Node* parent, std::string_view key)
        : pass_(pass), content_(content), parent_(parent), key_(key) {}

    template <class List>
    void writeElements(List& list) {
        start(Kind::array);
        for (auto& element : list) append([&element](Node& node) { node.value(element); });
    }

    static std::string keyText(int key) { return std::to_string(key); }
    static std::string keyText(NumberId auto key) { return std::to_string(key.value()); }
    static std::string keyText(const std::string& key) { return key; }
    static std::string keyText(Worded auto key) { return std::string(wordOf(key)); }

    int numberKey(std::string_view key);
    [[nodiscard]] bool isFalse() const;
    [[nodiscard]] std::string place() const;
    void finishRecord();

    Pass& pass_;
    void* content_;  // The library's value, hidden so that including this header stays cheap.
    const Node* parent_;
    std::string_view key_;
    std::vector<std::string> describedKeys_;
    bool allKeysDescribed_ = false;
};

/// Parsed text that can be read as one record or as several.
class Document {
public:
    /// Fails for text that is no JSON or nests unreasonably deep, and, for a file written by hand, for a key that one
    /// object gives twice: the later would silently win.
    static Result<Document> parse(std::string_view text, ReadOptions options = {});

    [[nodiscard]] Result<> visit(const Node::Visitor& visitor, ReadOptions options = {}) const;

    /// Reads over `record`: what the document leaves out keeps its value.
    template <class T>
    [[nodiscard]] Result<T> read(ReadOptions options = {}, T record = {}) const {
        const Result<> outcome = visit([&record](Node& node) { node.value(record); }, options);
        if (!outcome) return failure(outcome);
        return record;
    }

private:
    std::shared_ptr<void> content_;
};

template <class T>
Result<T> parse(std::string_view text, ReadOptions options = {}) {
    const auto document = Document::parse(text, options);
    if (!document) return failure(document);
    return document->template read<T>(options);
}

/// Text on one line, or with `indent` spaces a level. Keys are sorted, so equal records give equal text.
std::string write(const Node::Visitor& visit, int indent = -1);

template <class T>
std::string dump(const T& record, int indent = -1) {
    // `describe` serves both directions and so takes its record as mutable; writing changes nothing.
    return write([&record](Node& node) { node.value(const_cast<T&>(record)); }, indent);
}

}  // namespace tarkon::json
