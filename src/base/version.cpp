/*
 * Cuts a version text at its dots, keeping the parts as text so that a leading zero survives, and
 * turns them into numbers only when asked.
 */
#include "base/version.hpp"

#include <algorithm>
#include <charconv>

namespace tarkon {
namespace {

int leadingNumber(std::string_view text) {
    int number = 0;
    // Stops at the first character that is no digit: "02" gives 2 and "7b" gives 7. Without
    // leading digits, or when the number overflows int, the 0 stays.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// Takes the text before the first "." off `rest`, and the "." with it.
std::string takePart(std::string_view& rest) {
    const std::string_view part = rest.substr(0, rest.find('.'));
    // The last part has no "." after it, so the step is capped at what is left.
    rest.remove_prefix(std::min(part.size() + 1, rest.size()));
    return std::string(part);
}

}  // namespace

std::array<int, 4> Version::numbers() const {
    return {leadingNumber(main), leadingNumber(sub), leadingNumber(minor), leadingNumber(fix)};
}

Result<Version> splitVersion(std::string_view text) {
    const auto dots = std::ranges::count(text, '.');
    if (dots < 2) return failure("\"{}\" is no version", text);
    return Version{.main = takePart(text),
                   .sub = takePart(text),
                   .minor = takePart(text),
                   .fix = dots == 2 ? "0" : std::string(text)};
}

std::string convertVersion(const Version& version) {
    return fmt::format("{}_{}_{}_{}", version.main, version.sub, version.minor, version.fix);
}

}  // namespace tarkon
