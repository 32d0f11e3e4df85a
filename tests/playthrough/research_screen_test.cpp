/*
 * Plays the research screen through taps on the shared `Playthrough` and compares pictures,
 * balances and profile with what should follow. Each test prepares a player with `editProfile`,
 * directly or through `beRich`, and then opens the screen, mostly by `enter`, so that it is built
 * from the edited profile. Taps that spend something are followed by a wait for the server or for
 * a message before the results are read. The last test instead changes the device's own copy of
 * the balances, to provoke a refusal.
 */
#include <gmock/gmock.h>

#include "base/numbers.hpp"
#include "game/app/screen.hpp"
#include "game/ui/theme.hpp"
#include "game/ui/unit_pictures.hpp"
#include "profile/research.hpp"
#include "support/campaign_content.hpp"
#include "support/purchases.hpp"

namespace tarkon::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr ArtId kRifles = 1;  // Researched by a new player; its next model needs no other type.
constexpr ArtId kNextRifles = 111;
constexpr ArtId kMortars = 3;  // Needs type 2, which a new player has.
constexpr ArtId kElite = 5001;

/// The research screen's name for the entry of a type.
std::string entryOf(ArtId artId) {
    // For example, `kMortars` gives "entry_3".
    return fmt::format("entry_{}", artId);
}

// Opens the screen afresh and hides its overlay, which would otherwise lie over the entries. A
// failed `ASSERT_TRUE` here ends only this helper; the calling test records the failure and runs
// on.
void enter(Playthrough& game) {
    ASSERT_TRUE(game.open(viewResearch));
    game.stage.scenes().hideOverlay();
    game.advance(500);
}

// Coins and science are enough for the purchases made here and still leave four digits, which the
// checks of digit grouping need. `freeTrain` is the number of trainings that cost nothing.
void beRich(Playthrough& game, int freeTrain) {
    game.editProfile([freeTrain](PlayerData& rich) {
        rich.basic.coins = 5'000;
        rich.basic.science = 5'000;
        rich.basic.freeTrain = freeTrain;
    });
}

TEST(ResearchScreen, LooksRightLockedAndOpen) {
    // A new game for each viewing, so that no profile or open tab carries over from the one
    // before.
    for (const PlayOptions& viewing : kViewings) {
        Playthrough game(viewing);
        ASSERT_TRUE(game.open(viewResearch));
        game.advance(1000);
        game.picture("research_hint");
        game.stage.scenes().hideOverlay();
        game.advance(500);
        game.picture("research_locked");

        beRich(game, 1);
        // At level 3 the rifles offer their next model, which the tap on "research" further down
        // then buys.
        game.editProfile([](PlayerData& player) { player.basic.research[kRifles] = 3; });
        enter(game);
        game.picture("research_open");
        game.tap(entryOf(kMortars));
        game.advance(300);
        game.picture("research_requirements");
        game.tap("tab_factory");
        game.advance(300);
        game.picture("research_factory");
        enter(game);
        game.tap("research");
        EXPECT_TRUE(game.waitFor(game.loca("info_text_researchDone"), 1000));
        game.picture("research_done");
        game.advance(3000);
        // A tap beside the message closes it, so that it does not cover the next step.
        game.tapAt({20, 100});
        game.advance(1000);

        // An elite type that this catalogue lacks opens the tab, which then lists nothing.
        game.editProfile([](PlayerData& player) { player.basic.research[9999] = 1; });
        enter(game);
        game.tap("tab_elite");
        EXPECT_TRUE(game.sees("nothingToResearch"));
        game.picture("research_elite_empty");
    }
}

TEST(ResearchScreen, AUnitTypeIsTrainedAndResearchedByTapsAndTheServerKeepsIt) {
    Playthrough game;
    beRich(game, 1);
    ASSERT_TRUE(game.open(viewWelcome));
    game.tap("research");
    ASSERT_TRUE(game.reach(viewResearch));
    game.stage.scenes().hideOverlay();
    // A reference, so the checks below read the live profile after each purchase; `coins` is a
    // copy from before the first training.
    PlayerBasic& basic = game.playerData().basic;
    EXPECT_TRUE(game.sees(game.loca("info_text_research_twoStars")));
    const int coins = basic.coins;
    game.tap("train");
    game.awaitServer();
    EXPECT_EQ(basic.researchLevel(kRifles), 2);
    EXPECT_EQ(basic.freeTrain, 0);
    EXPECT_EQ(basic.coins, coins) << "the first was free";
    game.tap("train");
    game.awaitServer();
    EXPECT_EQ(basic.researchLevel(kRifles), 3);
    // After a training the bars group the digits of the new balances, after a research they do not.
    EXPECT_EQ(barOf(game, "coin_bar"), showSeperator(basic.coins));
    EXPECT_EQ(barOf(game, "science_bar"), showSeperator(basic.science));
    // Proves that the balance still has a thousands group; below 1000 both ways of writing it
    // would look the same.
    EXPECT_THAT(barOf(game, "coin_bar"), HasSubstr("."));
    EXPECT_FALSE(game.sees(game.loca("info_text_research_twoStars")));
    expectKept(game, viewResearch, {"coin_bar", "science_bar"});

    ASSERT_TRUE(game.sees("nextModel"));
    game.tap("research");
    EXPECT_TRUE(game.waitFor(game.loca("info_text_researchDone"), 1000));
    game.advance(3000);
    game.tapAt({20, 100});
    game.advance(1000);
    EXPECT_EQ(basic.researchLevel(kNextRifles), 1);

    game.tap(entryOf(kMortars));
    game.tap("research");
    game.awaitServer();
    EXPECT_EQ(basic.researchLevel(kMortars), 1);
    EXPECT_EQ(barOf(game, "coin_bar"), std::to_string(basic.coins));
    EXPECT_EQ(barOf(game, "science_bar"), std::to_string(basic.science));
    // Keeps the check above meaningful: 4200 reads "4200" without grouping and "4.200" with it,
    // but 900 reads the same either way.
    EXPECT_GE(basic.science, 1000);
    game.advance(3000);
    game.tapAt({20, 100});
    game.advance(1000);

    expectKept(game, viewResearch, {"coin_bar", "science_bar"});
    // Two trainings and two researches in the order of the taps; a training is logged as
    // "Research" too. Only the free one has its whole text checked, the others are matched up to
    // the price.
    EXPECT_THAT(transactions(game),
                ElementsAre(fmt::format("Research artId: {} - {} for 0", kRifles, game.loca("info_text_paymentFree")),
                            HasSubstr(fmt::format("Research artId: {} for", kRifles)),
                            HasSubstr(fmt::format("Research artId: {} for", kNextRifles)),
                            HasSubstr(fmt::format("Research artId: {} for", kMortars))));
    game.tap("close");
    EXPECT_TRUE(game.reach(viewWelcome));
}

TEST(ResearchScreen, ALaterModelIsShownInRedWithoutButtonAndTheLastLevelHasNone) {
    for (const PlayOptions& viewing : kViewings) {
        Playthrough game(viewing);
        // With full balances, a lack of funds cannot be why the buttons are missing.
        beRich(game, 0);
        game.editProfile([](PlayerData& player) {
            // With type 112 at its last level, the model on offer is 113, whose name carries a
            // date.
            player.basic.research[kNextRifles] = 3;
            player.basic.research[112] = kHighestResearchLevel;
        });
        enter(game);
        const auto nextName = game.find(UI::showUnitName(game.app(), 113) + " [1940.04]");
        ASSERT_TRUE(nextName);
        EXPECT_EQ(Text(nextName->object.node()).color(), theme::kWorse);
        EXPECT_FALSE(game.sees("research"));
        EXPECT_FALSE(game.sees("train")) << "level 11 is the last";
        game.picture("research_later_model");
    }
}

TEST(ResearchScreen, TheEliteTabOpensWithAnEliteTypeAndARefusalIsUndoneAndTold) {
    for (const PlayOptions& viewing : kViewings) {
        Playthrough elite(viewing);
        elite.editProfile([](PlayerData& player) { player.basic.research[kElite] = 1; });
        enter(elite);
        elite.tap("tab_elite");
        elite.picture("research_elite");
    }

    Playthrough game;
    enter(game);
    game.tap("tab_elite");
    // The tap on the closed tab changes nothing: the list with the rifles stays.
    EXPECT_TRUE(game.sees(entryOf(kRifles))) << "it is closed";
    game.editProfile([](PlayerData& player) { player.basic.research[kElite] = 1; });
    enter(game);
    game.tap("tab_elite");
    EXPECT_TRUE(game.sees(entryOf(kElite)));
    EXPECT_FALSE(game.sees(entryOf(kRifles)));

    // The device believes in coins that the server does not know of.
    game.playerData().basic.coins = 5'000;
    // Written straight into the device's data, not through `editProfile` as in `beRich`, so the
    // server keeps its own lower balances and refuses the purchase.
    game.playerData().basic.science = 5'000;
    enter(game);
    // A copy, since a reference would only be compared with itself. It covers the whole profile,
    // so the type's level must be back as well as the balances.
    const PlayerBasic before = game.playerData().basic;
    game.tap(entryOf(kMortars));
    game.tap("research");
    EXPECT_TRUE(game.waitFor(game.loca("notice_no_funds"), 1000));
    EXPECT_EQ(game.playerData().basic, before);
    EXPECT_FALSE(game.sees(game.loca("info_text_researchDone")));
    // Exactly one error may be logged, the one for the refused purchase.
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("updateUserScience")));
}

}  // namespace
}  // namespace tarkon::test
