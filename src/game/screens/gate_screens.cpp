/*
 * Holds the screens that stand between the player and the game: lost connection, maintenance,
 * outdated version and reload. The first three share a grey backdrop and place their parts around
 * the screen's centre through createGate, showMessage and showGreenButton. Two of them lead on to
 * another scene: a successful connection check opens the intro, and the reload screen goes to the
 * main menu by itself after a pause.
 */
#include "game/app/screen.hpp"
#include "game/screens/gate_scenes.hpp"
#include "game/ui/background.hpp"
#include "game/ui/buttons.hpp"
#include "game/ui/counters.hpp"
#include "game/ui/links.hpp"
#include "game/ui/tooltip.hpp"
#include "game/ui/waiting.hpp"

namespace tarkon {
namespace {

constexpr Size kButtonSize{130, 28};
constexpr Millis kCountdownTick = 1000;
constexpr Millis kReloadPause = 2000;

/// The grey backdrop of a gate screen, and a group whose origin is the screen's centre.
Group createGate(const GameScene& scene) {
    UI::createBackground(scene.view(), {.backgroundAlpha = 0.25, .desaturate = 1});
    // Parts added to this group use offsets from the centre, so a negative y lies above it.
    return scene.view().newGroup({.at = scene.stage().center()});
}

void showMessage(const Group& gate, std::string text, double y) {
    UI::createLabel(gate, {.text = std::move(text), .at = {0, y}, .width = 400, .font = MAINFONT, .fontSize = 12});
}

void showGreenButton(const Group& gate, std::string caption, double y, platform::Action action) {
    UI::createButton(gate, {.text = std::move(caption),
                            .at = {0, y},
                            .size = kButtonSize,
                            .buttonImage = theme::kGreenButton,
                            .fontSize = 11,
                            .onTap = std::move(action)});
}

// Stays open until a connection check succeeds; a failed try shows a notice and leaves the button
// for another one.
class ViewConnect : public Screen<> {
public:
    using Screen::Screen;

private:
    void create() override {
        const Group gate = createGate(*this);
        gate.newImage({.file = "assets/icons/connection_lost.png", .at = {0, -50}, .size = Size{80, 80}});
        showMessage(gate, loca("info_text_connection"), 15);
        showGreenButton(gate, loca("info_text_reconnect"), 60, [this] { retryConnection(); });
    }

    void retryConnection() {
        // Without a located server there is nothing to check, so this ends with the error before a
        // spinner is made.
        if (const auto located = app.backend.locateServer(); !located) return UI::showNotice(stage(), located.error());
        const Group spinner = UI::generateSpinner(stage());
        adopt(spinner);
        // The answer comes later, so the callback keeps its own handle on the spinner. It removes
        // it first, whatever the outcome, or the spinner would remain over the notice.
        app.backend.checkNetworkConnection(guard([this, spinner](bool connected) {
            spinner.remove();
            connected ? app.gotoScene(viewIntro) : UI::showNotice(stage(), loca("notice_no_answer"));
        }));
    }
};

class ViewMaintanance : public Screen<MaintenanceParams> {
public:
    using Screen::Screen;

private:
    void create() override {
        const Group gate = createGate(*this);
        showMessage(gate, loca.table().checkLoca("info_text_maintanance"), -25);
        countdown_ = gate.newText({.at = {0, 25}, .font = HEADLINEFONT, .fontSize = 28, .color = theme::kHeadline});
        // Fills the text right away, so that it need not wait for the first tick.
        updateTimerText();
        every(kCountdownTick, [this] { updateTimerText(); });
    }

    void updateTimerText() {
        // The rest is worked out anew from the end time on each tick and not counted down, so a
        // late or lost tick causes no lasting error.
        countdown_.setText(convertTime(loca, params().maintanance_to - app.now(), {.forceHour = true}));
    }

    Text countdown_;
};

class ViewVersion : public Screen<> {
public:
    using Screen::Screen;

private:
    static constexpr double kButtonY = 95;

    void create() override {
        const Group gate = createGate(*this);
        showMessage(gate, loca.table().checkLoca("info_text_newVersionInfo"), -65);
        gate.newImage({.file = "assets/gameIcon.png", .at = {0, 15}});

        // On a platform other than these three the screen shows its message and icon but no
        // button.
        const std::string& platformName = app.host.system.platform;
        const Links& links = app.settings.links;
        if (platformName == "android") showStoreBadge(gate, "assets/buttons/android_batch.png", links.androidStore);
        if (platformName == "ios") showStoreBadge(gate, "assets/buttons/apple_batch.png", links.iosStore);
        if (platformName == "simulator") showGreenButton(gate, loca("info_text_newVersion"), kButtonY, [] {});
    }

    void showStoreBadge(const Group& gate, const char* badge, const std::string& link) {
        // The badge takes the place of the green button, at the same height. The link is copied
        // into the handler, which runs long after this call has returned.
        UI::makePressable(gate.newImage({.file = badge, .at = {0, kButtonY}}),
                          [this, link] { UI::openPage(app, link); });
    }
};

// Draws nothing itself. After two seconds it changes to the main menu and only then fades in, so
// that the fade reveals the new scene.
class ViewReload : public Screen<> {
public:
    using Screen::Screen;

private:
    void create() override {
        after(kReloadPause, [this] {
            app.gotoScene(viewWelcome);
            app.fadeIn();
        });
    }
};

}  // namespace

void defineGateScreens(App& app) {
    define<ViewConnect>(app, viewConnect);
    define<ViewMaintanance>(app, viewMaintanance);
    define<ViewVersion>(app, viewVersion);
    define<ViewReload>(app, viewReload);
}

}  // namespace tarkon
