/*
 * Decides which addresses may leave the game and hands those to the desktop's opener. Each
 * address, a mail draft included, passes the scheme check before the opener is asked whether it
 * handles that scheme, and only then is it opened. The desktop's answer for mail comes from a
 * child process, so asking can block the caller for a while.
 */
#include "platform/services/native.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/services/child_process.hpp"

namespace tarkon::platform {
namespace {

constexpr Millis kQueryPatience = 2000;

/// The scheme of an address that the game may open.
std::optional<std::string_view> allowedScheme(std::string_view url) {
    // Taken as unsigned, so that the bytes of UTF-8 letters do not count as control characters.
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' ' || letter == '\x7f'; };
    if (std::ranges::any_of(url, isBlankOrControl)) return std::nullopt;
    for (const std::string_view start : {"https://", "mailto:"}) {
        if (url.starts_with(start) && url != start) return start.substr(0, start.find(':'));
    }
    return std::nullopt;
}

// Keeps text from ending its field: "a&b" becomes "a%26b". A line feed becomes the CR LF pair that
// mail addresses use for line breaks.
std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char letter : text) {
        if (letter == '\n') {
            encoded += "%0D%0A";
        } else if ((letter < 0x80 && std::isalnum(letter)) || std::string_view("-._~@").find(letter) != text.npos) {
            encoded += static_cast<char>(letter);
        } else {
            encoded += fmt::format("%{:02X}", letter);
        }
    }
    return encoded;
}

bool desktopHandles(std::string_view scheme) {
    if (!findProgram("xdg-open")) return false;
    // For a page the opener falls back on any browser that it finds; for a mail it has no such fallback.
    const auto registry = findProgram("xdg-mime");
    if (scheme == "https" || !registry) return true;
    const auto query =
        ChildProcess::spawn({*registry, {"query", "default", fmt::format("x-scheme-handler/{}", scheme)}});
    // A line of output names the program that is set; silence, a timeout or a failed start means
    // no.
    return query && !(*query)->readLine(kQueryPatience).value_or("").empty();
}

Result<> desktopOpen(const std::string& url) {
    const auto opener = findProgram("xdg-open");
    if (!opener) return failure("xdg-open is not installed");
    return launchDetached({*opener, {url}});
}

}  // namespace

Opener Opener::desktop() {
    return {desktopHandles, desktopOpen};
}

bool Native::canOpenURL(std::string_view url) const {
    const auto scheme = allowedScheme(url);
    return scheme && opener_.handles(*scheme);
}

Result<> Native::openURL(std::string_view url) const {
    // Checked again here, so a caller need not have asked `canOpenURL` first.
    if (!canOpenURL(url)) return failure("cannot open \"{}\"", url);
    return opener_.open(std::string(url));
}

Result<> Native::composeMail(const Mail& mail) const {
    return openURL(fmt::format("mailto:{}?subject={}&body={}", percentEncoded(mail.to), percentEncoded(mail.subject),
                               percentEncoded(mail.body)));
}

}  // namespace tarkon::platform
