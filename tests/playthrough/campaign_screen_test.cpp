/*
 * Drives the campaign screen by taps on named nodes and checks both what is drawn and what the
 * player profile holds afterwards. The tests build on CampaignContent, which supplies the play
 * options and can take an extra campaign graph written to it before the game starts. The usual
 * path is to prepare the profile, enter the screen, open a node's dialog and act on it, and the
 * order matters because the screen is opened again to show a changed profile. Time moves by
 * explicit advances, so a check made too early sees the state before an animation has ended.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/ui/theme.hpp"
#include "platform/inspection.hpp"
#include "support/campaign_content.hpp"

namespace tarkon::test {
namespace {

using ::testing::HasSubstr;

// A generous wait for animations to run out, not the exact length of one. A video is given twice
// this time.
constexpr Millis kAnimations = 7000;

// The nodes of the fixture's "poland".
constexpr const char* kFirstMap = "node_1";
constexpr const char* kSecondMap = "node_2";
constexpr const char* kScienceOffer = "node_3";
constexpr const char* kUnitOffer = "node_4";
constexpr const char* kVideo = "node_5";
constexpr const char* kReset = "node_6";
constexpr const char* kShop = "node_7";
constexpr const char* kInfo = "node_8";

// Tests call this again after changing the profile, so that the screen is opened with the new
// values. The overlay has to go first, since the taps that follow are meant for the nodes beneath
// it.
void enter(Playthrough& game, CampaignSceneParams params = {.choosenCampaign = "poland"}) {
    game.open(viewEvent, std::move(params));
    game.stage.scenes().hideOverlay();  // The campaign's hint.
    game.advance(500);
}

void openDialog(Playthrough& game, const char* node) {
    // The close button is tapped only when a dialog is open. Without one, the same name belongs to
    // the screen itself, and the tap would leave the campaign.
    if (game.sees("nodeDialog")) game.tap("close");
    game.tap(node);
    game.advance(1500);
}

/// Takes the offer of the open dialog, and taps its celebrations away.
void takeOffer(Playthrough& game) {
    game.tap("nodeAction");
    // One offer can bring several celebrations in a row, so the loop runs until none is in sight.
    // An offer without any skips it and just waits out the animations.
    while (game.sees("celebration")) {
        game.advance(1500);
        game.tapAt({20, 100});
        game.advance(500);
    }
    game.advance(kAnimations);
}

// Gives the profile a won first map and known balances, which later checks count down from: 55
// coins and 9 premium. It must run before enter. The year 1939.08 is the one the second map asks
// for, so that map is open as well.
void winFirstMap(Playthrough& game) {
    game.grantStars("poland", "polen_1", 4);
    game.editProfile([](PlayerData& player) {
        player.basic.polandCoins = 55;
        player.basic.premium = 9;
        player.basic.year = player.basic.promotionYear = 1939.08;
    });
}

// Reads the number as drawn on the current screen, not from the profile, so a bar that was not
// refreshed makes the check fail.
std::string barOf(Playthrough& game, const char* bar) {
    return Text(game.stage.scenes().current()->view().find(bar).node()).text();
}

TEST(CampaignScreen, LooksRightLockedAndOpen) {
    const CampaignContent content;
    // A new game for each viewing, so that the locked pictures start from an untouched profile.
    for (const PlayOptions& viewing : kViewings) {
        Playthrough game(content.with(viewing));
        enter(game);
        game.picture("campaign_locked");
        for (const auto& [node, name] :
             {std::pair(kFirstMap, "campaign_map"), std::pair(kUnitOffer, "campaign_offer_locked"),
              std::pair(kInfo, "campaign_info")}) {
            openDialog(game, node);
            game.picture(name);
        }
        winFirstMap(game);
        enter(game);
        openDialog(game, kScienceOffer);
        game.picture("campaign_offer");
        takeOffer(game);
        game.picture("campaign_open");
        openDialog(game, kSecondMap);
        // On a map node the action does not start the battle yet, it opens the choice of nations.
        game.tap("nodeAction");
        game.picture("campaign_nations");

        game.playerData().basic.year = 1940.05;
        enter(game);
        game.picture("campaign_new_units");
        // The announcement of new units is still open after enter has hidden the hint, so it needs
        // its own tap before a node can be reached.
        game.tap("close");
        game.advance(500);
        openDialog(game, kUnitOffer);
        game.tap("nodeAction");
        // Asserted rather than expected, because a picture taken without the celebration would
        // show the wrong thing.
        ASSERT_TRUE(game.waitFor(game.loca("showGeneral_new_general"), 2000));
        game.picture("campaign_celebration");
    }
}

TEST(CampaignScreen, OffersArePaidCountedAndKeptByTheServer) {
    const CampaignContent content;
    Playthrough game(content.with());
    winFirstMap(game);
    enter(game);
    // A locked offer still opens its dialog, but its action must take nothing: the coins stay at
    // exactly 55. Taking the science offer once is what unlocks it further down.
    openDialog(game, kUnitOffer);
    game.tap("nodeAction");
    EXPECT_EQ(game.playerData().basic.polandCoins, 55) << "it is locked";

    openDialog(game, kScienceOffer);
    // The offer can be taken twice. The count goes from 0/2 to 1/2 with a reload mark, and the
    // second taking turns the mark into a green check. The digit at the end of these names is the
    // node's number.
    EXPECT_TRUE(game.sees("Get offer (0/2)"));
    takeOffer(game);
    EXPECT_TRUE(game.sees("1/2") && game.sees("black_reload_3"));

    openDialog(game, kUnitOffer);
    game.tap("nodeAction");
    // The celebration is awaited and tapped away by hand here, since takeOffer would dismiss it
    // without looking at what it shows.
    ASSERT_TRUE(game.waitFor(game.loca("showGeneral_new_general"), 2000));
    game.tapAt({20, 100});
    game.advance(kAnimations);

    openDialog(game, kScienceOffer);
    takeOffer(game);
    EXPECT_TRUE(game.sees("green_check_3"));
    game.tap(kScienceOffer);
    EXPECT_FALSE(game.sees("nodeDialog")) << "it is used up";

    openDialog(game, kShop);
    EXPECT_TRUE(game.sees("Exchange"));
    takeOffer(game);
    // The balances after two science offers, the unit offer and the exchange: 55 coins have become
    // 5, and 9 premium have become 8.
    EXPECT_EQ(barOf(game, "polandEvent_bar"), "5");
    EXPECT_EQ(barOf(game, "premium_bar"), "8");

    // A copy, not a reference, because it has to outlive the restart. Comparing the whole
    // structure afterwards shows that the server kept every field of it, not just the ones checked
    // by name.
    const PlayerBasic shown = game.playerData().basic;
    EXPECT_EQ(shown.science, 200);
    EXPECT_EQ(shown.researchLevel(5001), 1);
    game.restart();
    ASSERT_TRUE(game.reach(viewWelcome));
    EXPECT_EQ(game.playerData().basic, shown);
    EXPECT_EQ(barOf(game, "science_bar"), "200");
    EXPECT_EQ(barOf(game, "coin_bar"), "50");
}

TEST(CampaignScreen, OnlyAVideoThatIsSeenOutPaysAndTheResetStartsItsCountAgain) {
    const CampaignContent content;
    Playthrough game(content.with());
    enter(game);
    openDialog(game, kVideo);
    game.tap("Show Advertisment (0/2)");
    // Closing the video before its end must pay nothing. The profile of this test starts without
    // premium, so the expected balance is 0.
    game.tap("assets/buttons/close_red.png");
    game.advance(kAnimations);
    EXPECT_EQ(game.playerData().basic.premium, 0);

    // Two full views are still possible, so the abandoned one was not counted. Each gets a double
    // wait, for the video and for what follows it. Together they raise the premium from 0 to 10
    // and use the node up.
    for (int seen = 0; seen < 2; ++seen) {
        openDialog(game, kVideo);
        game.tap("nodeAction");
        game.advance(2 * kAnimations);
    }
    EXPECT_EQ(barOf(game, "premium_bar"), "10");
    EXPECT_TRUE(game.sees("green_check_5"));

    openDialog(game, kReset);
    takeOffer(game);
    // The reset is paid from the video's earnings: 10 premium become 2. In return the video's
    // count stands at 0/2 again.
    EXPECT_EQ(barOf(game, "premium_bar"), "2");
    openDialog(game, kVideo);
    EXPECT_TRUE(game.sees("Show Advertisment (0/2)"));
}

TEST(CampaignScreen, AWonMapOpensTheNextWhichStartsWithTheChosenNation) {
    const CampaignContent content;
    Playthrough game(content.with());
    winFirstMap(game);
    // nodeDone tells the screen which node has just been won. It first shows the old state, with
    // the lock on node 2 and no check on node 1, and changes both during the animation, which is
    // why the same names are checked before and after the wait.
    enter(game, {.choosenCampaign = "poland", .nodeDone = 1});
    EXPECT_TRUE(game.sees("lock_2"));
    EXPECT_FALSE(game.sees("green_check_1"));
    game.advance(kAnimations);
    EXPECT_FALSE(game.sees("lock_2"));
    EXPECT_TRUE(game.sees("green_check_1"));
    // The picture's frame is the number of stars plus one, so the 4 stars from winFirstMap give
    // frame 5.
    EXPECT_EQ(Image(game.find("stars_1").value().object.node()).frame(), 5);

    openDialog(game, kSecondMap);
    game.tap("nodeAction");
    // Choosing the nation is what starts the map. The map's name comes from the graph and not from
    // the node's number: node_2 leads to polen_4.
    game.tap("nation_26");
    EXPECT_EQ(game.screenName(), "viewLoad");
    EXPECT_EQ(game.playerData().basic.activeMap, "polen_4");
    EXPECT_EQ(game.playerData().basic.loadState, LoadState::data);
    EXPECT_EQ(game.playerData().choosenNation, 26);
}

TEST(CampaignScreen, AMapWaitsForItsYearWhichAnnouncesItsUnitsOnce) {
    const CampaignContent content;
    Playthrough game(content.with());
    // The stars are there but the year is not, so the year alone holds the map back. Tapping the
    // node shows 1939.08 instead of a dialog.
    game.grantStars("poland", "polen_1", 2);
    enter(game);
    game.tap(kSecondMap);
    EXPECT_TRUE(game.sees("1939.08"));
    EXPECT_FALSE(game.sees("nodeDialog"));

    game.editProfile([](PlayerData& player) { player.basic.year = 1940.05; });
    enter(game);
    EXPECT_TRUE(game.sees(game.loca("info_text_newUpgrades")));
    // Logging in again must not bring the announcement back, so having seen it has to outlast the
    // session.
    ASSERT_TRUE(game.logInAgain());
    enter(game);
    EXPECT_FALSE(game.sees(game.loca("info_text_newUpgrades")));
    openDialog(game, kSecondMap);
    EXPECT_TRUE(game.sees("nodeAction"));
}

TEST(CampaignScreen, AnInformationNodeLeadsToTheSupportAndClosingToTheCampaignsScreen) {
    const CampaignContent content;
    Playthrough game(content.with({.settings = R"("links": {"supportMail": "help@example.org"})"}));
    enter(game);
    openDialog(game, kInfo);
    EXPECT_FALSE(game.sees("nodeAction"));
    game.tap("Write to us");
    ASSERT_EQ(game.openedUrls().size(), 1U);
    // The link carries the first eight characters of the user's id. Its other parts are left open
    // by the substring match.
    EXPECT_THAT(game.openedUrls().front(), HasSubstr(game.app().session.USERID.substr(0, 8)));

    enter(game, {.choosenCampaign = "versus"});
    game.tap("close");
    EXPECT_EQ(game.screenName(), "viewVersus");
}

TEST(CampaignScreen, CelebratesTheLastCurrencyAboveTheGeneralAndScrollsToAFarNode) {
    const CampaignContent content;
    // Node 1 gives a different amount of each currency, 1 to 9, so that the picture shows which
    // number belongs to which. Node 2 lies far to the right at x 1500 and has to be scrolled to
    // before it can be tapped. Both cost 0, so a new profile can take them.
    content.write("campaign/norway.json", R"({"config": {"eventName": "norway", "eventCoins": "norwayCoins"}, "node": [
        {"id": 1, "image": "node_reward", "status": "visible", "rewardModi": "offer", "offerCost": 0,
         "extraReward": {"coins": 1, "exp": 2, "science": 3, "premium": 4, "medals": 5, "prestige": 6, "freeTrain": 7,
                         "polandCoins": 8, "campaign": "FR", "campaignText": "scenario_3", "position": "top"},
         "reward": {"eventCoins": 9}},
        {"id": 2, "image": "node_general", "status": "visible", "x": 1500, "y": 150, "rewardModi": "offer",
         "offerCost": 0, "reward": {"exp": 11}, "extraReward": {"general": 152, "coins": 22, "medals": 33}}]})");
    for (const PlayOptions& viewing : kViewings) {
        Playthrough game(content.with(viewing));
        enter(game, {.choosenCampaign = "norway"});
        openDialog(game, "node_1");
        game.picture("campaign_many_rewards");
        openDialog(game, "node_2");
        game.tap("nodeAction");
        // Node 2 pays 11 exp, 22 coins and 33 medals besides the general. The medals are
        // celebrated first, and the general must not appear until that celebration is tapped away.
        ASSERT_TRUE(game.waitFor("33", 2000));
        EXPECT_FALSE(game.sees(game.loca("showGeneral_new_general")));
        game.tapAt({20, 100});
        ASSERT_TRUE(game.waitFor(game.loca("showGeneral_new_general"), 2000));
        // A later edition of a general wears the portrait of the person.
        const auto celebrated = [](const platform::Sighting& seen) {
            // Walks up from the picture to its parents, so that a portrait counts only when it is
            // part of the celebration and not when it is drawn elsewhere on the screen.
            for (platform::Object up = seen.object; up; up = up.parent()) {
                if (up.name() == "celebration") return seen.file == theme::kPortraitSheet && seen.frame == 73;
            }
            return false;
        };
        EXPECT_TRUE(std::ranges::any_of(platform::inspect(game.stage), celebrated));
        game.tapAt({20, 100});
        game.advance(kAnimations);
        EXPECT_FALSE(game.sees("celebration"));
        EXPECT_TRUE(game.sees("green_check_2"));
    }
}

TEST(CampaignScreen, ABrokenGraphOrASilentServerLeavesAMessageAndTheWayBack) {
    const CampaignContent content;
    // oldNode points to node 7, which this graph does not have, so the whole graph is refused.
    content.write("campaign/norway.json", R"({"config": {"eventName": "norway"},
        "node": [{"id": 1, "image": "node_battle", "oldNode": 7}]})");
    for (const PlayOptions& viewing : kViewings) {
        Playthrough game(content.with(viewing));
        enter(game, {.choosenCampaign = "norway"});
        EXPECT_TRUE(game.sees(game.loca("notice_refused")));
        game.picture("campaign_refused");
        game.tapText("menu_main_button_key");
        EXPECT_EQ(game.screenName(), "viewWelcome");

        winFirstMap(game);
        enter(game);
        openDialog(game, kScienceOffer);
        // Stopped only after the dialog is open, so that the purchase is the one request that
        // fails. The dialog must keep its action and the 55 coins must stay.
        game.server().stop();
        game.tap("nodeAction");
        EXPECT_TRUE(game.sees("notice") && game.sees("nodeAction"));
        // The notice is drawn over the dialog for a moment, as it is over any screen.
        game.picture("campaign_offer_failure", {Group(game.find("notice").value().object.node())});
        EXPECT_EQ(barOf(game, "polandEvent_bar"), "55");

        game.advance(kAnimations);
        // The server is still silent, so this time loading the campaign itself fails, with a
        // different message from the refused graph.
        enter(game);
        EXPECT_TRUE(game.sees(game.loca("notice_no_answer")));
        game.picture("campaign_failure");
        game.tapText("menu_main_button_key");
        EXPECT_EQ(game.screenName(), "viewWelcome");
        game.takeErrors();
    }
}

}  // namespace
}  // namespace tarkon::test
