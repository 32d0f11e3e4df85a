/*
 * Builds the whole game around a stage on virtual time, brings it to the main menu and lets a test
 * act on it. Construction keeps a fixed order: a server is chosen, the settings that point the
 * game at it are written, the app is opened on them, and time advances until the welcome screen
 * shows. The poll callback drains the app's backend, so answers arrive without virtual time
 * passing. Console errors gather in one list for the process, and the destructor turns what is
 * left there into test failures.
 */
#include "support/playthrough.hpp"

#include <mutex>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "base/log.hpp"
#include "game/app/screen.hpp"

namespace tarkon::test {
namespace {

constexpr Millis kServerPatience = 60'000;

/// The console is one for the process, however many games run in it.
class ConsoleErrors {
public:
    // The redirection is installed by the first call and then stays for the process, so the
    // captured `this` has to be that of a static object.
    static ConsoleErrors& instance() {
        static ConsoleErrors errors;
        return errors;
    }

    std::vector<std::string> take() {
        // Taking the lines also empties the list, so an error is reported by one playthrough and
        // not again by the next.
        const std::lock_guard lock(mutex_);
        return std::exchange(lines_, {});
    }

private:
    ConsoleErrors() {
        log::redirect([this](log::Level level, std::string_view line) {
            const std::lock_guard lock(mutex_);
            if (level == log::Level::error) lines_.emplace_back(line);
        });
    }

    std::mutex mutex_;
    std::vector<std::string> lines_;
};

class EmptyScreen : public Screen<> {
public:
    using Screen::Screen;

private:
    void create() override {}
};

/// Returns their names.
std::vector<std::string_view> defineMissingScreens(App& app) {
    std::vector names(kMenuScreens.begin(), kMenuScreens.end());
    names.insert(names.end(), {viewLoad.name, mapView.name});
    // Names that the app has defined itself drop out first, so an empty screen never takes the
    // place of a real one.
    std::erase_if(names, [&](std::string_view name) { return app.stage.scenes().defined(name); });
    for (const std::string_view name : names) define<EmptyScreen>(app, ScreenName<>{name});
    return names;
}

std::unique_ptr<TestServer> serverFor(const PlayOptions& options) {
    // With `localServer` alone, the null here and the null `sharedServer` leave `server_` null,
    // which the code below takes as "write no addresses".
    if (options.sharedServer != nullptr || options.localServer) return nullptr;
    return std::make_unique<TestServer>(TestServerOptions{
        .settings = options.server.settings, .fixtureCampaigns = false, .extraContent = options.server.extraContent});
}

std::string sqlText(std::string_view text) {
    std::string quoted = "'";
    // Doubles each apostrophe, as SQL asks within a literal: it's becomes 'it''s'. Profile JSON
    // can hold such names.
    for (const char letter : text) quoted.append(letter == '\'' ? 2 : 1, letter);
    return quoted + '\'';
}

}  // namespace

Playthrough::Playthrough(PlayOptions options)
    : StageHolder{platform::Stage({.pixels = options.pixels})},
      Driver(stage),
      options_(std::move(options)),
      ownServer_(serverFor(options_)),
      server_(ownServer_ ? ownServer_.get() : options_.sharedServer) {
    // Must come before the launch, or errors logged while the game starts would be missed.
    ConsoleErrors::instance();
    onPoll([this] {
        if (!held_) awaitServer();
    });
    writeSettings();
    launch();
    if (options_.stayOnIntro) return;
    if (!reach(viewWelcome)) throw std::runtime_error("The login failed");
    stage.scenes().hideOverlay();
    settle(0);
}

Playthrough::~Playthrough() {
    // The app ends before the errors are taken, so that those it logs on its way out count as
    // well.
    app_.reset();
    for (const std::string& error : takeErrors()) ADD_FAILURE() << "On the console: " << error;
}

void Playthrough::writeSettings() {
    std::string members = options_.settings;
    if (server_ != nullptr) {
        // All three deployments lead to the same server, so it does not matter which one the game
        // picks. With `"DEBUG": true` as settings, the file reads {"DEBUG": true, "production":
        // {...}, "test": {...}, "betaTest": {...}}.
        for (const char* deployment : {"production", "test", "betaTest"}) {
            members += fmt::format(R"({}"{}": {{"address": "{}", "accessKey": "{}", "certificate": "{}"}})",
                                   members.empty() ? "" : ", ", deployment, server_->url(), server_->accessKey(),
                                   (server_->data() / "certificate.pem").string());
        }
    }
    const auto written = files::write(documents_ / "settings.json", '{' + members + '}');
    if (!written) throw std::runtime_error(written.error());
}

void Playthrough::launch() {
    // Records the address and reports success, so the game goes on as if a browser had opened.
    const auto open = [this](const std::string& url) -> Result<> {
        openedUrls_.push_back(url);
        return {};
    };
    // The game's clock is the real time of this launch in seconds plus the virtual milliseconds
    // since then: after 90'500 ms of stage time it stands 90 seconds later. Both starting values
    // are taken anew at each launch.
    Host host{
        .documents = documents(),
        .system = options_.system,
        .audio = options_.audio,
        .opener = {.handles = [](std::string_view) { return true; }, .open = open},
        .clock = [this, began = std::time(nullptr),
                  since = stage.now()] { return began + static_cast<std::int64_t>((stage.now() - since) / 1000); },
        .ruleTimePerFrame = options_.ruleTimePerFrame};
    // A server with a content folder of its own shares it with the game, so that both work from
    // the same files.
    if (server_ != nullptr && exists(server_->content())) host.content = server_->content();

    auto app = loadSettings(files::resourceFolder() / "settings.json", documents_ / "settings.json", host.system)
                   .and_then([&](Settings settings) { return App::open(stage, host, std::move(settings)); });
    if (!app) throw std::runtime_error(app.error());
    app_ = std::move(*app);
    // Needs the opened app, to see which screens it has defined, and has to be done before `start`
    // sets the game going.
    standIns_ = defineMissingScreens(*app_);
    if (options_.language != Language::english) app_->loca.choose(options_.language);
    app_->start();
}

void Playthrough::restart() {
    // Without this, the old app would live on until `launch` assigns the new one, and two would
    // use the stage and the documents at once.
    app_.reset();
    launch();
}

void Playthrough::awaitServer() {
    if (!app_->backend.drain(kServerPatience)) throw std::runtime_error("The server does not answer");
}

bool Playthrough::settle(Millis time) {
    advance(time);
    advance(0);
    // The constant result lets `reach` end its condition with this call.
    return true;
}

bool Playthrough::logInAgain() {
    app_->gotoScene(viewIntro);
    return reach(viewWelcome);
}

void Playthrough::editProfile(const std::function<void(PlayerData&)>& edit) {
    // Calls under way are finished first, so that a late answer cannot overwrite the edit.
    awaitServer();
    edit(playerData());
    const PlayerData& player = playerData();
    const PlayerBasic& basic = player.basic;
    // The whole of `basic` is stored as JSON and its balances in columns of their own too, both
    // from the same object, so they agree. This needs a `TestServer`, whose database it writes.
    server_->sql(fmt::format(
        "UPDATE user_data SET user_coins = {}, user_exp = {}, user_science = {}, user_premium = {}, user_basic = {}, "
        "user_userGeneral = {}, user_versus = {}, versus_score = {}, user_versus_energy = {} WHERE user_id = {}",
        basic.coins, basic.exp, basic.science, basic.premium, sqlText(json::dump(basic)),
        sqlText(json::dump(player.userGeneral)), sqlText(json::dump(player.versus)), player.versusScore,
        player.versusEnergy, sqlText(app_->session.USERID)));
}

void Playthrough::grantStars(const std::string& scenario, const std::string& map, int stars) {
    awaitServer();
    // The patch has the form {"SCENARIO": {"MAP": 3}}. `json_patch` merges it member by member, so
    // results of other maps stay, while an earlier one for this map is replaced even if it was
    // higher.
    const api::CampaignProgress result = {{scenario, {{map, stars}}}};
    server_->sql(fmt::format("UPDATE user_data SET user_scenario = json_patch(user_scenario, {}) WHERE user_id = {}",
                             sqlText(json::dump(result)), sqlText(app_->session.USERID)));
}

void Playthrough::picture(std::string_view name, const std::vector<Group>& leftOut) {
    std::string file(name);
    if (app_->loca.language() != Language::english) file += fmt::format("_{}", languageCode(app_->loca.language()));
    if (options_.pixels == kNarrowScreen) file += "_4x3";
    // Faults are added without ending the test, so the picture is still written and can be looked
    // at.
    for (const std::string& fault : layoutFaults(leftOut)) ADD_FAILURE() << file << ": " << fault;
    screenshot(file);
}

std::vector<std::string> Playthrough::takeErrors() {
    takeProblems();  // The stage has logged them too.
    return ConsoleErrors::instance().take();
}

}  // namespace tarkon::test
