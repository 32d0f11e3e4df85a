/*
 * Opens the game with a logo and then starts the login. Nothing appears until the connection check
 * succeeds; then the credentials are opened, the logo fades out, and the end of that fade calls
 * logIn. There the device's stored credentials, or fresh ones, go to the login chain together with
 * the progress bar.
 */
#include <optional>

#include "game/app/screen.hpp"
#include "game/online/login_chain.hpp"
#include "game/screens/gate_scenes.hpp"
#include "game/ui/background.hpp"
#include "game/ui/progress_bar.hpp"

namespace tarkon {
namespace {

constexpr Millis kLogoFade = 1500;
constexpr Millis kBackgroundFade = 750;
constexpr double kBarHeight = 16;
constexpr double kLogoShare = 0.3;
constexpr const char* kLoading = "Loading ...";

/// Where every login starts.
class ViewIntro : public Screen<> {
public:
    using Screen::Screen;

private:
    void create() override {
        app.watchdog.checkConnection(guard([this](bool connected) {
            if (connected) showLogo();
        }));
    }

    void showLogo() {
        if (!app.credentials.open()) alertFileError();
        app.settings.ADVERTISEMENT = true;
        app.sound.cueMusic();

        view().newRect({.at = stage().center(), .size = stage().size(), .fill = kBlack});
        view()
            .newImage({.file = app.settings.logo, .at = stage().center()})
            .to({.time = kLogoFade, .alpha = 0, .easing = platform::Easing::inQuad, .onComplete = [this] { logIn(); }});
        const Image background = UI::createBackground(view(), {.backgroundAlpha = 0, .desaturate = 0.3});
        stage().preload(background.file(), background.size());
        // The delay equals the logo's fade, so the background appears from 1500 to 2250 ms, while
        // logIn is already at work.
        background.to({.time = kBackgroundFade, .delay = kLogoFade, .alpha = 1});
    }

    void logIn() {
        const double bottom = stage().height() - 1;
        progressBar_.emplace(view(), Rect{0, bottom - kBarHeight, stage().width(), bottom}, kLoading);
        progressBar_->advance(kLogoShare, kLoading);

        // Read before saving, because afterwards the new credentials would hide that this player
        // has to be created first.
        const bool isNew = !app.credentials.get();
        if (isNew && !app.credentials.save(Credentials::fresh(app.host.system.deviceID))) alertFileError();
        login_.emplace(*this, *progressBar_, *app.credentials.get());
        login_->initCoreUser(isNew ? ChooseOption::create : ChooseOption::login);
    }

    void alertFileError() { stage().showAlert({.title = "Error", .message = "File error.", .buttons = {"Ok"}}); }

    // Declared before login_, which is built with the bar, so the bar is also destroyed after it.
    std::optional<ProgressBar> progressBar_;
    std::optional<LoginChain> login_;
};

}  // namespace

void defineIntro(App& app) {
    define<ViewIntro>(app, viewIntro);
}

}  // namespace tarkon
