#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/app.hpp"
#include "support/driver.hpp"
#include "support/server/test_server.hpp"

namespace tarkon::test {

inline constexpr platform::PixelSize kWideScreen{1920, 1080};
inline constexpr platform::PixelSize kNarrowScreen{1440, 1080};

/// For a `TestServer` with the game's own content.
struct ServerOptions {
    /// Members of server.json, as in R"("reviewMode": true)".
    std::string settings;
    /// A folder laid out like content/. Game and server get its files beside their own, or in their place.
    files::Path extraContent;
};

struct PlayOptions {
    platform::PixelSize pixels = kWideScreen;
    Language language = Language::english;
    /// Members of the player's settings.json, as in R"("DEBUG": true)".
    std::string settings;
    ServerOptions server;
    /// In place of one of its own: another playthrough's, for a second device. It must outlive the playthrough.
    TestServer* sharedServer = nullptr;
    /// The game starts its server itself, as it does for a player.
    bool localServer = false;
    /// Unless this is set, the playthrough begins in the main menu with a new account, past the first hint.
    bool stayOnIntro = false;
    platform::SystemInfo system;
    /// A benchmark hears the sounds and lets the rules work as long in a frame as in the game.
    platform::Audio::Output audio = platform::Audio::Output::none;
    std::optional<std::chrono::milliseconds> ruleTimePerFrame;
};

namespace detail {

/// A base of `Playthrough`, because the stage must be there before the driver.
struct StageHolder {
    platform::Stage stage;
};

}  // namespace detail

/// The whole game, without window or sound device, on virtual time and against a real server. No virtual time passes
/// while the server is being asked: after a tap or any other step, its answers have arrived.
///
/// A missing picture, sound, scene or text fails the test, as does every other error on the console that the test does
/// not take. A screen that is not defined yet is entered as an empty one.
class Playthrough : private detail::StageHolder, public Driver {
public:
    explicit Playthrough(PlayOptions options = {});
    ~Playthrough();

    using StageHolder::stage;
    [[nodiscard]] App& app() { return *app_; }
    [[nodiscard]] PlayerData& playerData() { return app_->playerData; }
    [[nodiscard]] TestServer& server() { return *server_; }
    [[nodiscard]] const files::Path& documents() const { return documents_.path(); }
    [[nodiscard]] std::string loca(std::string_view key) const { return app_->loca(key); }
    [[nodiscard]] std::string screenName() const { return stage.scenes().currentName(); }
    [[nodiscard]] std::string overlayName() const { return stage.scenes().overlayName(); }
    /// Whether the screen is one that is not defined yet, and entered as an empty one.
    [[nodiscard]] bool standsIn(std::string_view screen) const {
        return std::ranges::find(standIns_, screen) != standIns_.end();
    }

    /// Whether the band of the computer's turn stands at the foot of the screen. It stays for the whole turn, while the
    /// name of each nation on it fades in anew.
    [[nodiscard]] bool seesTheOpponentPlay() const { return sees("enemyTurnBand"); }

    /// Taps the text of that key.
    bool tapText(std::string_view key) { return tap(loca(key)); }

    /// Lets time pass until the screen is shown, or the overlay has come to rest.
    template <class Params>
    bool reach(ScreenName<Params> screen) {
        return advanceUntil([&] { return screenName() == screen.name; }) && settle(0);
    }
    template <class Params>
    bool reach(OverlayName<Params> overlay) {
        return advanceUntil([&] { return overlayName() == overlay.name; }) && settle(overlay.time);
    }

    /// Goes there directly.
    template <class Params>
    bool open(ScreenName<Params> screen) {
        app_->gotoScene(screen);
        return reach(screen);
    }
    template <class Params>
    bool open(ScreenName<Params> screen, std::type_identity_t<Params> params) {
        app_->gotoScene(screen, std::move(params));
        return reach(screen);
    }
    template <class Params>
    bool open(OverlayName<Params> overlay, std::type_identity_t<Params> params = {}) {
        app_->showOverlay(overlay, std::move(params));
        return reach(overlay);
    }

    /// Waits for the answers to all calls that are under way.
    void awaitServer();
    /// While held, answers are not delivered and time passes without them.
    void holdAnswers(bool held) { held_ = held; }

    /// Runs the intro again and reaches the main menu, with the profile as the server has it.
    bool logInAgain();
    /// Ends the game and starts it again, on the intro screen, with the same documents.
    void restart();

    /// Changes `basic`, `userGeneral`, `versus`, `versusScore` or `versusEnergy`, here and in the server's database.
    void editProfile(const std::function<void(PlayerData&)>& edit);
    /// Puts a result on the server's record, without its reward.
    void grantStars(const std::string& scenario, const std::string& map, int stars);

    /// Fails the test for clipped or overlapping texts, and writes build/screens/NAME.png. Other languages than English
    /// and a screen of 4:3 are added to the name. Texts within `leftOut` are not judged.
    void picture(std::string_view name, const std::vector<Group>& leftOut = {});

    /// The errors on the console so far, which then no longer fail the test.
    std::vector<std::string> takeErrors();
    /// What the game has handed to the browser and the mail program.
    [[nodiscard]] const std::vector<std::string>& openedUrls() const { return openedUrls_; }

private:
    void writeSettings();
    void launch();
    bool settle(Millis time);

    PlayOptions options_;
    TempFolder documents_;
    std::unique_ptr<TestServer> ownServer_;
    TestServer* server_;
    std::vector<std::string> openedUrls_;
    std::unique_ptr<App> app_;
    std::vector<std::string_view> standIns_;
    bool held_ = false;
};

}  // namespace tarkon::test
