#pragma once

#include <string>

#include "game/ui/widgets.hpp"

namespace tarkon {
class App;
}

/// The ways out of the game. Where the machine has no program for one, an alert says so.
namespace tarkon::UI {

void openPage(App& app, const std::string& url);

/// Opens a draft to the support address. `body` is plain text.
void writeSupportMail(App& app, const std::string& subject, const std::string& body);

/// As much of the player's id as a mail to the support quotes.
std::string shortUserId(const App& app);

struct SocialIconOptions {
    std::string image;
    std::string url;  ///< Without one the icon takes no input.
    Point at;
    Size size{32, 32};
    bool setAnchorY = false;  ///< `at` is the middle of its top edge.
};

Image showSocialIcon(App& app, const Group& container, const SocialIconOptions& options);

}  // namespace tarkon::UI
