/*
 * Turns UTF-8 into code points and back, one character at a time, taking the number of bytes from
 * the lead byte or from the value.
 */
#pragma once

#include <string>
#include <string_view>

namespace tarkon::platform::detail {

/// A byte that belongs to no character becomes "?".
inline std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        const bool stray = (lead >= 0x80 && following == 0) || lead > 0xF4;
        char32_t letter = following == 0 ? lead : lead & (0x3F >> following);
        // Stops at a byte that does not continue the character and leaves it for the next round:
        // E2 82 41 gives "?A".
        for (; following > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --following) {
            letter = letter << 6 | (text[at++] & 0x3F);
        }
        letters += stray || following > 0 ? U'?' : letter;
    }
    return letters;
}

inline std::string encodeUtf8(std::u32string_view letters) {
    std::string text;
    for (const char32_t letter : letters) {
        int following = letter >= 0x10000 ? 3 : letter >= 0x800 ? 2 : letter >= 0x80 ? 1 : 0;
        // The cast keeps the low byte, so 0xFF80 >> 2 marks three bytes as E0; U+20AC then starts
        // with E2.
        text += static_cast<char>(following == 0 ? letter : (0xFF80 >> following) | letter >> (6 * following));
        while (following-- > 0) text += static_cast<char>(0x80 | (letter >> (6 * following) & 0x3F));
    }
    return text;
}

}  // namespace tarkon::platform::detail
