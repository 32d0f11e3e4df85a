#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <ostream>
#include <type_traits>

#include <fmt/core.h>

namespace tarkon {

/// A number that names one kind of thing, such as a unit. It is made from a plain `int` where one is written, but
/// from no other kind of number, such as a size, a flag or a fraction, and it turns into none, nor into the id of
/// another kind, unless asked through `value`. Its files write the number.
template <class Kind>
class Id {
public:
    using IdKind = Kind;

    constexpr Id() = default;
    constexpr Id(int number) : number_(number) {}  // NOLINT(google-explicit-constructor): literals and file numbers
    template <class Number>
    Id(Number) = delete;  // Loses to the one above for an `int`.

    [[nodiscard]] constexpr int value() const { return number_; }

    constexpr auto operator<=>(const Id&) const = default;

    /// Writes the number. A plain stream function, not a template over the stream, so that a stream of its own with
    /// a member template for every value (as the test framework's messages have) is not left with two equal choices.
    friend std::ostream& operator<<(std::ostream& stream, Id id) { return stream << id.number_; }

private:
    int number_ = 0;
};

template <class T>
concept NumberId = requires {
    typename T::IdKind;
}
&&std::is_same_v<T, Id<typename T::IdKind>>;

}  // namespace tarkon

template <class Kind>
struct std::hash<tarkon::Id<Kind>> {
    std::size_t operator()(tarkon::Id<Kind> id) const noexcept { return std::hash<int>{}(id.value()); }
};

template <class Kind>
struct fmt::formatter<tarkon::Id<Kind>> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(tarkon::Id<Kind> id, format_context& context) const {
        return fmt::format_to(context.out(), "{}", id.value());
    }
};
