/*
 * Lets one visitor both read a record from JSON and write it, by walking a tree of nodes over
 * nlohmann values. `Document::parse` builds the tree and `Document::visit` reads it; `write`
 * starts from an empty value that the visitor fills. The nodes of one walk share a `Pass`, which
 * holds the direction, the options and the first fault. Reading goes on after a fault without
 * throwing, and the fault becomes the result at the end.
 */
#include "base/json.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

namespace tarkon::json {
namespace {

using Value = nlohmann::json;

constexpr int kDeepestNesting = 200;
// 2 to the power of 53. Beyond it a double skips whole numbers: 9007199254740993 would become
// 9007199254740992.
constexpr double kLargestExactWhole = 9007199254740992.0;

Value& valueAt(void* content) {
    return *static_cast<Value*>(content);
}

// Takes the whole text or nothing: "12a", " 12", "+12", an empty text and a number out of range
// all give an empty optional.
template <class Number>
std::optional<Number> numberIn(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The range test also refuses infinity and NaN, so a caller may cast what passes to a 64-bit
// integer.
bool isWhole(double number) {
    return std::abs(number) <= kLargestExactWhole && number == std::floor(number);
}

// Runs before the parser and counts open brackets outside texts: 200 levels pass, the 201st fails.
// Stray closing brackets take the depth below 0 here and are left to the parser to refuse.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char letter = text[index];
        if (letter == '"') inText = !inText;
        // Skips the escaped character, so that the inner quote of "a\"[" does not end the text and
        // let the bracket count.
        if (inText && letter == '\\') ++index;
        if (inText) continue;
        if (letter == ']' || letter == '}') --depth;
        if ((letter == '[' || letter == '{') && ++depth > kDeepestNesting) return true;
    }
    return false;
}

// An indent of -1 puts all on one line. Bytes that are not UTF-8 are replaced, where the library
// would otherwise throw.
std::string textOf(const Value& value, int indent = -1) {
    return value.dump(indent, ' ', false, Value::error_handler_t::replace);
}

}  // namespace

struct Node::Pass {
    bool reading = false;
    ReadOptions options;
    std::optional<std::string> fault;
};

bool Node::reading() const {
    return pass_.reading;
}

// Joins the keys from the root down, as in "items.3.name". The root itself has no name.
std::string Node::place() const {
    if (parent_ == nullptr) return {};
    const std::string above = parent_->place();
    return (above.empty() ? above : above + '.') + std::string(key_);
}

// Does nothing while writing. Later faults are dropped, as they may only follow from the first.
void Node::fail(std::string_view reason) {
    if (!reading() || pass_.fault) return;
    pass_.fault = parent_ == nullptr ? std::string(reason) : fmt::format("{}: {}", place(), reason);
}

void Node::expect(bool holds, std::string_view reason) {
    if (!holds) fail(reason);
}

Kind Node::kind() const {
    const Value& content = valueAt(content_);
    if (content.is_boolean()) return Kind::boolean;
    if (content.is_number()) return Kind::number;
    if (content.is_string()) return Kind::text;
    if (content.is_array()) return Kind::array;
    return content.is_object() ? Kind::object : Kind::null;
}

// True only for the literal false: 0, null and an empty text are other kinds.
bool Node::isFalse() const {
    return valueAt(content_) == false;
}

// A null member counts as absent. Content that is no object has no members, so this is false there
// too.
bool Node::has(std::string_view name) const {
    const Value& content = valueAt(content_);
    const auto found = content.find(name);
    return found != content.end() && !found->is_null();
}

// When reading, an absent member is skipped without calling `visit`, so the record keeps its
// default. An empty array passes for an empty object. When writing, the member is created, and a
// null value becomes an object on the way.
void Node::member(std::string_view name, const Visitor& visit) {
    Value& content = valueAt(content_);
    if (reading()) {
        expect(content.is_object() || (content.is_array() && content.empty()), "needs an object");
        // Noted before the test for presence, so that `finishRecord` knows every key the visitor
        // asked for.
        if (pass_.options.rejectUnknownKeys) describedKeys_.emplace_back(name);
        // Indexing would throw on other kinds and insert a missing key, so both cases leave first.
        if (pass_.fault || !has(name)) return;
    }
    Node child(pass_, &content[name], this, name);
    visit(child);
}

// Visits array elements under the keys "1", "2" and so on, and object members in numeric order.
// Null entries are skipped but keep their number: of ["a", null, "b"], 1 and 3 are visited.
void Node::eachMember(const std::function<void(std::string_view, Node&)>& visit) {
    Value& content = valueAt(content_);
    if (!content.is_structured()) return fail("needs an array or an object");
    // Every key is accepted here, so `finishRecord` has no unknown ones to report.
    allKeysDescribed_ = true;

    struct Entry {
        std::int64_t rank;
        std::string key;
        Value* value;
    };
    std::vector<Entry> entries;
    entries.reserve(content.size());
    for (auto at = content.begin(); at != content.end(); ++at) {
        std::string key = content.is_array() ? std::to_string(entries.size() + 1) : at.key();
        const auto rank = numberIn<std::int64_t>(key).value_or(std::numeric_limits<std::int64_t>::max());
        entries.push_back({rank, std::move(key), &*at});
    }
    // The library orders keys as text, "10" before "2"; the rank puts 2 first. Keys that are no
    // numbers share the highest rank and stay in text order at the end.
    if (content.is_object()) std::ranges::stable_sort(entries, {}, &Entry::rank);

    for (const Entry& entry : entries) {
        if (pass_.fault) return;
        Node child(pass_, entry.value, this, entry.key);
        if (!entry.value->is_null()) visit(entry.key, child);
    }
}

// Makes an empty list or record appear as [] or {}, where an untouched value would be written as
// null.
void Node::start(Kind container) {
    valueAt(content_) = container == Kind::array ? Value::array() : Value::object();
}

void Node::append(const Visitor& visit) {
    // Growing the array may move its elements, so the child's pointer holds only until the next
    // append.
    Node child(pass_, &valueAt(content_).emplace_back(), this, {});
    visit(child);
}

// Belongs after the record's last `member` call: a key not yet described would be reported as
// unknown. When writing, it turns a record without members into {}.
void Node::finishRecord() {
    const Value& content = valueAt(content_);
    if (!reading() && content.is_null()) start(Kind::object);
    if (!reading() || !pass_.options.rejectUnknownKeys || allKeysDescribed_ || !content.is_object()) return;
    for (const auto& item : content.items()) {
        if (std::ranges::find(describedKeys_, item.key()) == describedKeys_.end()) {
            fail(fmt::format("unknown key \"{}\"", item.key()));
        }
    }
}

int Node::numberKey(std::string_view key) {
    const auto number = numberIn<int>(key);
    expect(number.has_value(), "the key needs to be a whole number");
    // The 0 only lets the visitor go on; when reading, the fault is already recorded.
    return number.value_or(0);
}

void Node::value(bool& flag) {
    Value& content = valueAt(content_);
    if (!reading()) content = flag;
    if (!content.is_boolean()) return fail("needs true or false");
    if (reading()) flag = content.get<bool>();
}

void Node::value(double& number) {
    Value& content = valueAt(content_);
    if (!reading()) {
        // Whole values are written without a fraction, 3.0 as 3, while 2.5 stays as it is.
        content = isWhole(number) ? Value(static_cast<std::int64_t>(number)) : Value(number);
        return;
    }
    std::optional<double> found;
    if (content.is_number()) found = content.get<double>();
    if (content.is_string()) found = numberIn<double>(content.get_ref<const std::string&>());
    // A number may also come as text, such as "2.5". The text "inf" parses too, so finiteness is
    // tested here.
    if (!found || !std::isfinite(*found)) return fail("needs a number");
    number = *found;
}

void Node::value(std::int64_t& number) {
    if (!reading()) {
        valueAt(content_) = number;
        return;
    }
    // Reads through the double version, so 3.0 and "12" are accepted and 2.5 is refused.
    double found = 0;
    value(found);
    if (!isWhole(found)) return fail("needs a whole number");
    number = static_cast<std::int64_t>(found);
}

void Node::value(int& number) {
    // Starts from the present number, which is what gets written. When reading, 3000000000 is
    // whole but fails the range test.
    std::int64_t wide = number;
    value(wide);
    if (!std::in_range<int>(wide)) return fail("the number is too large");
    if (reading()) number = static_cast<int>(wide);
}

void Node::value(std::string& text) {
    Value& content = valueAt(content_);
    if (!reading()) content = text;
    if (!content.is_string()) return fail("needs a text");
    if (reading()) text = content.get<std::string>();
}

// Carries any JSON through a record as text. When writing, text that does not parse leaves the
// value as it was.
void Node::value(Raw& raw) {
    if (reading()) {
        raw.text = textOf(valueAt(content_));
    } else if (Value parsed = Value::parse(raw.text, nullptr, false); !parsed.is_discarded()) {
        valueAt(content_) = std::move(parsed);
    }
}

Result<Document> Document::parse(std::string_view text, ReadOptions options) {
    if (nestsTooDeep(text)) return failure("nested too deeply");
    try {
        Document document;
        if (!options.rejectUnknownKeys) {
            document.content_ = std::make_shared<Value>(Value::parse(text));
            return document;
        }
        // One set of keys for each object still open, so {"a": {"a": 1}} is accepted and {"a": 1,
        // "a": 2} is not. The parser itself would quietly keep one of the two.
        std::vector<std::set<std::string>> openObjects;
        std::optional<std::string> repeated;
        const Value::parser_callback_t noteKeys = [&](int, Value::parse_event_t event, Value& parsed) {
            if (event == Value::parse_event_t::object_start) openObjects.emplace_back();
            if (event == Value::parse_event_t::object_end) openObjects.pop_back();
            if (event == Value::parse_event_t::key && !openObjects.back().insert(parsed.get<std::string>()).second) {
                repeated = repeated.value_or(parsed.get<std::string>());
            }
            // False would make the parser drop the value.
            return true;
        };
        document.content_ = std::make_shared<Value>(Value::parse(text, noteKeys));
        if (repeated) return failure("the key \"{}\" is given twice in one object", *repeated);
        return document;
    } catch (const Value::exception& error) {
        const std::string_view message = error.what();
        return failure("{}", message.substr(message.find("] ") + 2));  // without the library's error code
    }
}

// Each call has its own `Pass`, so a document can be visited again. The visitor runs to its end
// even after a fault, so what it filled in counts only on success.
Result<> Document::visit(const Node::Visitor& visitor, ReadOptions options) const {
    Node::Pass pass{.reading = true, .options = options};
    Node root(pass, content_.get(), nullptr, {});
    visitor(root);
    if (pass.fault) return failure("{}", *pass.fault);
    return {};
}

// The default `Pass` is a writing one, in which `fail` does nothing. A visitor that sets nothing
// yields null.
std::string write(const Node::Visitor& visit, int indent) {
    Value content;
    Node::Pass pass;
    Node root(pass, &content, nullptr, {});
    visit(root);
    return textOf(content, indent);
}

}  // namespace tarkon::json
