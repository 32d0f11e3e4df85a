#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "base/numbers.hpp"
#include "game/app/screen.hpp"
#include "platform/inspection.hpp"
#include "support/playthrough.hpp"

// A monkey plays the whole game with random taps, drags, wheel turns and keys, while its server fails, stalls and
// comes back. TARKON_MONKEY_EVENTS sets how many events (a few thousand by default), TARKON_MONKEY_SEED the seed.

namespace tarkon::test {
namespace {

constexpr int kDefaultEvents = 5000;
constexpr std::uint64_t kDefaultSeed = 14;

/// How many ways on the player may take, from the end of a burst to the main menu: taps on buttons and waits of
/// `kStepWait`. A hint that is tapped away does not count, up to `kMostHints` of them.
constexpr int kMostStepsHome = 8;
constexpr int kMostHints = 40;
constexpr Millis kStepWait = 1500;
constexpr Millis kLongestOpponentTurn = 600'000;
constexpr std::size_t kRecent = 25;

/// A player only ever sees the balances of the last login.
constexpr std::array kBalances = {std::pair("coin_bar", "user_coins"), std::pair("exp_bar", "user_exp"),
                                  std::pair("science_bar", "user_science"), std::pair("premium_bar", "user_premium")};

const std::array kKeys = {"enter", "escape", "space", "backspace", "tab", "left", "right",
                          "up",    "down",   "w",     "a",         "s",   "d",    "1"};

long environmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text == nullptr || *text == '\0' ? fallback : std::strtol(text, nullptr, 10);
}

PlayOptions withBattleMaps() {
    return {.server = {.extraContent = TARKON_BATTLE_CONTENT}};
}

enum class ServerState { up, down, stalled };
constexpr std::array kStateNames = {"up", "down", "stalled"};

class Monkey {
public:
    Monkey(Playthrough& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// One burst of `events` events, begun somewhere at random.
    void burst(int events) {
        jumpSomewhere();
        for (int event = 0; event < events && !::testing::Test::HasFatalFailure(); ++event) {
            if (chance(0.004)) {
                upsetServer();
                remember(fmt::format("the server is {}", kStateNames.at(static_cast<int>(state_))));
            }
            act();
            remember(fmt::format("{}:{}{}", game_.screenName(), game_.overlayName(), lastAct_));
            ++events_;
            ++visits_[game_.screenName() + (game_.overlayName().empty() ? "" : " + " + game_.overlayName())];
        }
    }

    /// The server comes back and every answer arrives.
    void calmServer() {
        if (state_ == ServerState::stalled) resume();
        if (!game_.server().running()) game_.server().start();
        state_ = ServerState::up;
        game_.holdAnswers(false);
        game_.awaitServer();
    }

    /// Counts the faults of the server that the game has logged, which are expected.
    void forgiveServerErrors() {
        for (const std::string& problem : game_.takeProblems()) ADD_FAILURE() << problem << ". " << game_.describe();
        for (std::string& error : game_.takeErrors()) ++errors_[error.substr(0, 100)];
    }

    /// Back to the main menu by the screens' own buttons; false if the way is longer or there is none.
    bool findWayHome(std::string& path) {
        int steps = 0;
        for (int hints = 0; hints <= kMostHints;) {
            game_.advance(kStepWait);
            path += game_.screenName() + '/' + game_.overlayName() + ' ';
            if (atHome()) return true;
            if (game_.standsIn(game_.screenName())) {
                // Not built yet: its way back is not the game's.
                game_.app().gotoScene(viewWelcome);
                ++hints;
                continue;
            }
            if (game_.seesTheOpponentPlay()) {
                // The opponent's turn ends by itself, however long the map and the speed make it.
                if (!game_.advanceUntil([&] { return !game_.seesTheOpponentPlay(); }, kLongestOpponentTurn))
                    return false;
                ++hints;
                continue;
            }
            if (game_.sees("infoPanel")) {
                game_.tap("infoPanel");
                ++hints;
                continue;
            }
            if (steps++ == kMostStepsHome || !takeWayOn()) return false;
        }
        return false;
    }

    [[nodiscard]] long events() const { return events_; }
    [[nodiscard]] const std::map<std::string, int>& errors() const { return errors_; }
    [[nodiscard]] int serverUpsets() const { return upsets_; }
    /// The last events, for a fault's report.
    [[nodiscard]] std::string recent() const {
        std::string all;
        for (const std::string& each : recent_) all += "\n  " + each;
        return all;
    }
    /// Events on each screen and overlay.
    [[nodiscard]] const std::map<std::string, int>& visits() const { return visits_; }

private:
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    double anywhere(double size) { return std::uniform_real_distribution(-20.0, size + 20)(random_); }
    platform::Point somePoint() { return {anywhere(game_.stage.width()), anywhere(game_.stage.height())}; }

    void remember(std::string event) {
        recent_.push_back(std::move(event));
        if (recent_.size() > kRecent) recent_.pop_front();
    }

    void jumpSomewhere() {
        switch (between(0, 6)) {
            case 0: {
                const auto screen = kMenuScreens.at(between(1, static_cast<int>(kMenuScreens.size()) - 1));
                if (!game_.standsIn(screen)) game_.app().gotoScene(ScreenName<>{screen});
                break;
            }
            case 1:
                game_.playerData().basic.activeMap = chance(0.5) ? "estuary" : "hamlet";
                game_.playerData().basic.loadState = LoadState::data;
                game_.playerData().choosenNation.reset();
                game_.app().gotoScene(viewLoad);
                break;
            case 2:
                if (game_.overlayName().empty()) game_.app().showOverlay(popupSetup, {});
                break;
            case 3:
                // The two screens that talk most with the server, more often than the rest.
                game_.app().gotoScene(chance(0.5) ? viewVersus : viewConquest);
                break;
            default: break;  // Carry on from where the last burst left.
        }
        game_.advance(between(0, 3000));
    }

    void upsetServer() {
        ++upsets_;
        TestServer& server = game_.server();
        if (state_ == ServerState::stalled) {
            resume();
            state_ = ServerState::up;
            return;
        }
        if (state_ == ServerState::down) {
            server.start();
            state_ = ServerState::up;
            return;
        }
        switch (between(0, 2)) {
            case 0:
                server.stop();
                state_ = ServerState::down;
                break;
            case 1:
                server.kill();
                state_ = ServerState::down;
                break;
            default:
                // Its answers wait, while the game's time runs on.
                ::kill(server.processId(), SIGSTOP);
                game_.holdAnswers(true);
                state_ = ServerState::stalled;
                break;
        }
    }

    void resume() {
        ::kill(game_.server().processId(), SIGCONT);
        game_.holdAnswers(false);
    }

    void act() {
        const int roll = between(0, 99);
        lastAct_ = fmt::format(" roll {}", roll);
        if (roll < 45) {
            tapSomething();
        } else if (roll < 60) {
            const platform::Point from = somePoint();
            game_.drag(from, chance(0.5) ? somePoint() : from + platform::Point{anywhere(200) - 100, 0},
                       between(30, 800));
        } else if (roll < 70) {
            game_.wheel(somePoint(), between(-6, 6) / 2.0);
            game_.advance(between(0, 200));
        } else if (roll < 80) {
            game_.press(kKeys.at(between(0, static_cast<int>(kKeys.size()) - 1)));
        } else if (roll < 83) {
            game_.type(chance(0.5) ? "Anna" : "ß 12 €");
        } else if (roll < 88) {
            game_.moveMouse(somePoint());
            game_.advance(between(0, 500));
        } else if (roll < 90) {
            game_.pinch(somePoint(), between(20, 300), between(20, 300));
        } else {
            game_.advance(between(50, 4000));
        }
    }

    /// Mostly what a player would aim at: something with a name, a text or a picture.
    void tapSomething() {
        if (chance(0.3)) return game_.tapAt(somePoint());
        std::vector<platform::Sighting> targets = platform::inspect(game_.stage);
        std::erase_if(targets, [](const platform::Sighting& each) {
            return each.shown.empty() || platform::covered(each.object, each.shown.center());
        });
        if (targets.empty()) return game_.tapAt(somePoint());
        const platform::Sighting& target = targets.at(between(0, static_cast<int>(targets.size()) - 1));
        lastAct_ = fmt::format(" tap <{}> \"{}\" {}", target.name, target.text, target.file);
        game_.tapAt(target.shown.center());
        game_.advance(between(0, 400));
    }

    bool atHome() const {
        return game_.screenName() == viewWelcome.name && game_.overlayName().empty() && !game_.sees("close");
    }

    bool nothingInReach() const {
        const std::vector<platform::Sighting> all = platform::inspect(game_.stage);
        return std::ranges::none_of(all, [](const platform::Sighting& each) {
            return !each.shown.empty() && !platform::covered(each.object, each.shown.center());
        });
    }

    /// The nearest way on that the screen itself offers.
    bool takeWayOn() {
        if (game_.overlayName() == popupSetup.name && game_.sees(game_.loca("setupGameQuit_key"))) {
            game_.tapText("setupGameQuit_key");
            return game_.tapText("confirm_button_2");
        }
        // Of two, the one that gives up.
        for (const char* button : {"confirm_button_1", "confirm_button_2", "confirm_button_4", "info_text_reconnect",
                                   "menu_main_button_key"}) {
            if (game_.sees(game_.loca(button))) return game_.tapText(button);
        }
        if (game_.sees("celebration")) {
            // A tap anywhere beside the reward.
            game_.tapAt({20, 100});
            return true;
        }
        // The system's own alert.
        if (game_.sees("alert") && game_.sees("OK")) return game_.tap("OK");
        // The pages of versus and conquest, their boxes and the box of a card close by "close".
        for (const char* button : {"close", "result", "briefingPanel", "setup"}) {
            if (game_.sees(button)) return game_.tap(button);
        }
        // The intro, the loading screen and a screen in its opening go on by themselves.
        return game_.screenName() == viewIntro.name || game_.screenName() == viewLoad.name || nothingInReach();
    }

    Playthrough& game_;
    std::mt19937_64 random_;
    ServerState state_ = ServerState::up;
    long events_ = 0;
    int upsets_ = 0;
    std::map<std::string, int> errors_;
    std::map<std::string, int> visits_;
    std::deque<std::string> recent_;
    std::string lastAct_;
};

void expectBalancesOfTheServer(Playthrough& game) {
    for (const auto& [bar, column] : kBalances) {
        const std::vector<std::string> stored = game.server().sql(
            fmt::format("SELECT {} FROM user_data WHERE user_id = '{}'", column, game.app().session.USERID));
        ASSERT_EQ(stored.size(), 1U);
        const auto shown = game.find(bar);
        ASSERT_TRUE(shown) << bar << ". " << game.describe();
        EXPECT_EQ(shown->text, showSeperator(std::stoll(stored.front()))) << bar;
    }
}

TEST(Monkey, NoCrashAlwaysAWayHomeAndTheServersBalancesAfterALogin) {
    const long events = environmentNumber("TARKON_MONKEY_EVENTS", kDefaultEvents);
    const auto seed = static_cast<std::uint64_t>(environmentNumber("TARKON_MONKEY_SEED", kDefaultSeed));
    Playthrough game(withBattleMaps());
    // So that the first card of the conquest opens, and with it its dialog and its battle.
    game.grantStars("tutorial", "spain_3", 6);
    Monkey monkey(game, seed);
    std::mt19937_64 lengths(seed + 1);
    for (int burst = 0; monkey.events() < events && !HasFatalFailure(); ++burst) {
        monkey.burst(std::uniform_int_distribution(20, 300)(lengths));
        monkey.calmServer();
        std::string path;
        if (!monkey.findWayHome(path)) {
            ADD_FAILURE() << "No way home after event " << monkey.events() << " (seed " << seed << "): " << path
                          << game.describe() << "\nThe last events:" << monkey.recent();
            game.screenshot("monkey_stuck");
            game.app().gotoScene(viewWelcome);
        }
        if (burst % 5 == 4) {
            if (burst % 10 == 9) {
                // As a purchase on another device would.
                std::uniform_int_distribution amount(0, 2'000'000);
                game.server().setFunds(game.app().session.USERID, {.coins = amount(lengths),
                                                                   .exp = amount(lengths),
                                                                   .science = amount(lengths),
                                                                   .premium = amount(lengths) / 1000});
            }
            ASSERT_TRUE(game.logInAgain()) << "after event " << monkey.events();
            game.stage.scenes().hideOverlay();
            game.advance(1000);
            expectBalancesOfTheServer(game);
        }
        monkey.forgiveServerErrors();
    }
    std::string errors;
    for (const auto& [error, count] : monkey.errors()) errors += fmt::format("\n  {} x {}", count, error);
    std::string visits;
    for (const auto& [screen, count] : monkey.visits()) visits += fmt::format("\n  {} x {}", count, screen);
    std::printf("%ld events from seed %llu, %d server faults.\nEvents on each screen:%s\nErrors the game logged:%s\n",
                monkey.events(), static_cast<unsigned long long>(seed), monkey.serverUpsets(), visits.c_str(),
                errors.c_str());
}

}  // namespace
}  // namespace tarkon::test
