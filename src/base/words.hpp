#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace tarkon {

/// Gives an enum its words in files, in the order of its values, which count from 0:
///
///     enum class Side { left, right };
///     constexpr auto wordsOf(Side) { return words("left", "right"); }
template <class... Text>
constexpr std::array<std::string_view, sizeof...(Text)> words(Text... text) {
    return {text...};
}

template <class Enum>
concept Worded = std::is_enum_v<Enum> && requires(Enum value) {
    wordsOf(value);
};

template <Worded Enum>
constexpr std::string_view wordOf(Enum value) {
    return wordsOf(value)[static_cast<std::size_t>(value)];
}

template <Worded Enum>
constexpr std::optional<Enum> fromWord(std::string_view word) {
    constexpr auto all = wordsOf(Enum{});
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (all[index] == word) return static_cast<Enum>(index);
    }
    return std::nullopt;
}

/// Every value of the enum, in order.
template <Worded Enum>
constexpr auto allOf() {
    std::array<Enum, wordsOf(Enum{}).size()> values{};
    for (std::size_t index = 0; index < values.size(); ++index) values[index] = static_cast<Enum>(index);
    return values;
}

}  // namespace tarkon
