/*
 * Leads from the game to web pages and mail drafts through `app.native`. Each way out first asks
 * whether the device can do it, then tries, and a failure of either step ends in the same alert on
 * the stage.
 */
#include "game/ui/links.hpp"

#include "game/app/app.hpp"
#include "game/ui/buttons.hpp"

namespace tarkon::UI {

void openPage(App& app, const std::string& url) {
    if (app.native.canOpenURL(url) && app.native.openURL(url)) return;
    app.stage.showAlert({.title = "Alert!", .message = "Application or URL can't be reached."});
}

void writeSupportMail(App& app, const std::string& subject, const std::string& body) {
    const std::string& address = app.settings.links.supportMail;
    if (!address.empty() && app.native.canSendMail() && app.native.composeMail({address, subject, body})) return;
    app.stage.showAlert({.title = "Alert!", .message = "Mail not supported/setup on this device."});
}

std::string shortUserId(const App& app) {
    return app.session.USERID.substr(0, 8);
}

Image showSocialIcon(App& app, const Group& container, const SocialIconOptions& options) {
    if (options.image.empty()) return {};
    Image icon = container.newImage({.file = options.image,
                                     .at = options.at,
                                     .size = options.size,
                                     .anchor = options.setAnchorY ? anchor::kTop : anchor::kCenter});
    // The address is copied into the handler because `options` may be gone by the time of the tap.
    // `app` is held by reference and must outlive the icon.
    if (!options.url.empty()) makePressable(icon, [&app, url = options.url] { openPage(app, url); });
    return icon;
}

}  // namespace tarkon::UI
