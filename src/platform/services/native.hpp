#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace tarkon::platform {

struct Mail {
    std::string to;
    std::string subject;
    std::string body;  ///< Plain text.
};

/// The way out to the browser and the mail program. Tests put in their own.
struct Opener {
    std::function<bool(std::string_view scheme)> handles;
    std::function<Result<>(const std::string& url)> open;

    /// Asks the desktop which program is set for a scheme, and starts that without a shell.
    static Opener desktop();
};

/// What the operating system does on the game's behalf.
class Native {
public:
    explicit Native(Opener opener = Opener::desktop()) : opener_(std::move(opener)) {}

    /// True for a well-formed "https:" or "mailto:" address that some program will take, and for no other.
    [[nodiscard]] bool canOpenURL(std::string_view url) const;
    Result<> openURL(std::string_view url) const;

    [[nodiscard]] bool canSendMail() const { return opener_.handles("mailto"); }

    /// Opens the mail program with a draft; the player sends it.
    Result<> composeMail(const Mail& mail) const;

    // A desktop has no store, tracking permission or system bars: these say so and do nothing.

    /// Whether the prompt was shown.
    bool requestStoreReview() const { return false; }
    [[nodiscard]] std::string_view trackingStatus() const { return "unavailable"; }
    void requestTrackingPermission() const {}
    void hideSystemBars() const {}

private:
    Opener opener_;
};

}  // namespace tarkon::platform
