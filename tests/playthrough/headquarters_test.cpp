/*
 * Buys things for generals in the three rooms, headquarters, wardroom and academy, by tapping
 * their buttons, and compares the profile, the bars and the recorded transactions afterwards.
 * Purchases go through the server, so a test waits for the answer before it looks at the result.
 * editProfile prepares balances that the server honours, while writing to playerData directly
 * changes the device alone, a difference the refusal test rests on. Copies of a general or profile
 * are taken before a purchase, because the originals change with it.
 */
#include "profile/headquarters.hpp"

#include <gmock/gmock.h>

#include "game/app/screen.hpp"
#include "platform/widgets.hpp"
#include "support/campaign_content.hpp"
#include "support/purchases.hpp"

namespace tarkon::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr Millis kCelebration = 3000;

// Adds 50,000 of every currency, enough for the purchases of these tests. The number of free
// trainings is set after the loop, so the given value holds whatever the loop has done. With the
// default of 0, training has to be paid for.
void beRich(Playthrough& game, int freeTrain = 0) {
    game.editProfile([freeTrain](PlayerData& rich) {
        for (const PlayerCurrency currency : allOf<PlayerCurrency>()) rich.basic.earn(currency, 50'000);
        rich.basic.freeTrain = freeTrain;
    });
}

/// Closes a celebration.
void tapAway(Playthrough& game) {
    game.advance(kCelebration);
    game.tapAt({20, 100});
    game.advance(1000);
}

// Adds up the attributes through pointers to members. The tests compare sums because they do not
// know in advance which attribute a training raises.
int attributeSum(const GeneralRecord& general) {
    int sum = 0;
    for (const auto attribute : kGeneralAttributes) sum += general.*attribute;
    return sum;
}

TEST(Headquarters, LooksRightLockedAndOpen) {
    for (const PlayOptions& viewing : kViewings) {
        Playthrough game(viewing);
        ASSERT_TRUE(game.open(viewHeadquarter));
        game.advance(1000);
        // The hint is pictured first and then hidden, so that the locked room can be pictured
        // without it.
        game.picture("headquarters_hint");
        game.stage.scenes().hideOverlay();
        game.advance(500);
        game.picture("headquarters_locked");
        for (const ScreenName<> room : {viewGeneral, viewAcademy}) {
            ASSERT_TRUE(game.open(room));
            game.stage.scenes().hideOverlay();
            game.advance(500);
            game.picture(std::string(room.name) + "_locked");
        }

        beRich(game);
        for (const ScreenName<> room : {viewHeadquarter, viewGeneral, viewAcademy}) {
            ASSERT_TRUE(game.open(room));
            game.advance(500);
            game.picture(std::string(room.name) + "_open");
        }
        ASSERT_TRUE(game.open(viewGeneral));
        game.tap("hire");
        game.advance(1000);
        game.picture("wardroom_hired");
        tapAway(game);
        ASSERT_TRUE(game.open(viewHeadquarter));
        // A new profile owns one general, so the one just hired has number 2. Pins are named after
        // the general they stand for.
        game.tap("pin_" + game.playerData().general(2)->name);
        game.tap("buySkill");
        game.awaitServer();
        game.picture("headquarters_taught");
        // Owning no generals at all is a state of its own, with a notice in place of the pins.
        game.editProfile([](PlayerData& player) { player.userGeneral.clear(); });
        ASSERT_TRUE(game.open(viewHeadquarter));
        EXPECT_TRUE(game.sees("noGenerals"));
        game.picture("headquarters_no_generals");
    }
}

TEST(Headquarters, AGeneralIsHiredPromotedTrainedTaughtAndGraduatedByTaps) {
    Playthrough game;
    beRich(game);
    ASSERT_TRUE(game.open(viewWelcome));
    game.tap("hq");
    ASSERT_TRUE(game.reach(viewHeadquarter));
    game.stage.scenes().hideOverlay();
    game.tap("room_viewGeneral");
    ASSERT_TRUE(game.reach(viewGeneral));
    game.stage.scenes().hideOverlay();

    // A reference to the live profile: the checks below read its current state after each purchase
    // without fetching it again.
    PlayerData& player = game.playerData();
    const std::vector<GeneralId> offer = generalsOnOffer(player, player.npcGeneral);
    const platform::ScrollView strip(game.find("generalStrip")->object.node());
    // Checked first, because a strip that fits on the screen could not scroll, and the wheel test
    // would fail for the wrong reason.
    ASSERT_GT(strip.maxOffset(), 0) << "the strip is longer than the screen";
    game.wheel({100, 70}, -10);
    game.advance(1000);
    EXPECT_GT(strip.offset(), 0) << "the wheel scrolls it";
    const GeneralId catalogueId = offer.at(0);
    // Copied before hiring, since the general then leaves the offer. The price, the name and the
    // edition are later compared with this copy.
    const GeneralRecord hired = player.npcGeneral.at(catalogueId);
    const int coins = player.basic.coins;
    game.tap("hire");
    EXPECT_TRUE(game.waitFor("General angeworben", 1000));
    tapAway(game);
    ASSERT_THAT(player.userGeneral, SizeIs(2));
    EXPECT_EQ(player.basic.coins, coins - calculateGeneralCost(hired));
    EXPECT_FALSE(game.sees("pin_" + hired.name)) << "he is no longer on offer";
    expectKept(game, viewGeneral, {"coin_bar"});

    ASSERT_TRUE(game.open(viewHeadquarter));
    game.tap("pin_" + hired.name);
    const int level = player.general(2)->level;
    // Five taps follow each other without waiting for the server, and none may get lost: the level
    // rises by 5, the count of promotions reads 5, and the transactions below list five entries.
    for (int step = 0; step < 5; ++step) game.tap("promote");
    game.awaitServer();
    EXPECT_EQ(player.general(2)->level, level + 5);
    EXPECT_EQ(player.general(2)->maxLevelUp, 5);
    expectKept(game, viewHeadquarter, {"coin_bar", "exp_bar"});

    game.tap("pin_" + hired.name);
    // A copy of the state before training. A pointer into the profile would show the new values on
    // both sides of the comparison.
    const GeneralRecord beforeTraining = *player.general(2);
    game.tap("train");
    game.awaitServer();
    EXPECT_EQ(player.general(2)->maxTraining, 1);
    EXPECT_GT(attributeSum(*player.general(2)), attributeSum(beforeTraining)) << "a training always raises something";
    EXPECT_TRUE(
        game.sees(fmt::format("{}\n(1/{})", game.loca("menu_headquarter_button_train"), trainingCap(beforeTraining))));
    expectKept(game, viewHeadquarter, {"coin_bar", "exp_bar"});

    game.tap("pin_" + hired.name);
    const int skills = player.general(2)->skills.count();
    game.tap("buySkill");
    game.awaitServer();
    EXPECT_EQ(player.general(2)->skills.count(), skills + 1);
    expectKept(game, viewHeadquarter, {"coin_bar", "exp_bar"});

    game.tap("room_viewAcademy");
    ASSERT_TRUE(game.reach(viewAcademy));
    game.stage.scenes().hideOverlay();
    game.tap("pin_" + hired.name);
    game.tap("graduate");
    EXPECT_TRUE(game.waitFor("General aufgewertet", 1000));
    tapAway(game);
    // Measured against the copy made before hiring: promotions, training and the new skill must
    // have left the edition alone, and graduation raises it by one.
    EXPECT_EQ(player.general(2)->edition, hired.edition + 1);
    expectKept(game, viewAcademy, {"coin_bar", "medal_bar"});

    const std::string name = hired.name;
    // The full list in order: one hiring, five promotions, one training, one skill and one
    // graduation. ElementsAre allows nothing extra, so a purchase booked twice would fail here.
    EXPECT_THAT(transactions(game),
                ElementsAre(HasSubstr("Hire general: " + name), HasSubstr("level from"), HasSubstr("level from"),
                            HasSubstr("level from"), HasSubstr("level from"), HasSubstr("level from"),
                            HasSubstr("Increase general rank: " + name), HasSubstr("AddNewSkill to General: 2"),
                            HasSubstr("Increase general edition: " + name + " current edition: 1")));
    game.tap("close");
    EXPECT_TRUE(game.reach(viewWelcome));
}

TEST(Headquarters, AnUnaffordableButtonDoesNothingAndARefusalChangesNothingButIsTold) {
    Playthrough game;
    // Here the device and the server agree that there are no coins, so the tap must not even lead
    // to a transaction.
    game.editProfile([](PlayerData& poor) { poor.basic.coins = 0; });
    ASSERT_TRUE(game.open(viewGeneral));
    game.stage.scenes().hideOverlay();
    game.tap("hire");
    game.awaitServer();
    EXPECT_THAT(game.playerData().userGeneral, SizeIs(1));
    EXPECT_THAT(transactions(game), SizeIs(0));

    // The device believes in balances that the server does not know of.
    game.editProfile([](PlayerData& player) { player.userGeneral.at(0).level = 5; });
    // Written straight into the device's profile and not through editProfile. The buttons become
    // affordable on the screen, while the server still refuses.
    for (const PlayerCurrency currency : {PlayerCurrency::coins, PlayerCurrency::exp, PlayerCurrency::medals}) {
        game.playerData().basic[currency] = 50'000;
    }
    // The order matters, as the errors at the end are expected in the same one. Promoting and
    // training use the same request, so its name appears twice there.
    const std::pair<ScreenName<>, const char*> purchases[] = {
        {viewGeneral, "hire"},         {viewHeadquarter, "promote"}, {viewHeadquarter, "train"},
        {viewHeadquarter, "buySkill"}, {viewAcademy, "graduate"},
    };
    for (const auto& [screen, button] : purchases) {
        ASSERT_TRUE(game.open(screen));
        game.stage.scenes().hideOverlay();
        // The whole profile is copied, so that a change to any field is noticed after the refusal,
        // not just one to the balance.
        const PlayerData before = game.playerData();
        const std::string shown = barOf(game, "coin_bar");
        game.tap(button);
        EXPECT_TRUE(game.waitFor(game.loca("notice_no_funds"), 1000)) << button;
        EXPECT_EQ(game.playerData(), before) << button;
        EXPECT_EQ(barOf(game, "coin_bar"), shown) << button;
        EXPECT_FALSE(game.sees("General angeworben") || game.sees("General aufgewertet")) << button;
        // Lets the message disappear. Otherwise the next button could pass on the message left by
        // the one before it.
        game.advance(5000);
    }
    EXPECT_THAT(transactions(game), SizeIs(0));
    // One error for each of the five refused purchases. Together with the empty list of
    // transactions it shows that each request was sent and none was booked.
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("hireUserGeneral"), HasSubstr("updateUserGeneral"),
                                               HasSubstr("updateUserGeneral"), HasSubstr("addNewSkill"),
                                               HasSubstr("graduateUserGeneral")));
}

TEST(Headquarters, TheCapsLockTheButtonsAndGraduationRaisesThem) {
    Playthrough game;
    beRich(game);
    // Puts the general at both limits: 6 promotions, which fit level 7 when counting from 1, and
    // 20 trainings.
    game.editProfile([](PlayerData& player) {
        GeneralRecord& general = player.userGeneral.at(0);
        general.level = 7;
        general.maxLevelUp = 6;
        general.maxTraining = 20;
    });
    ASSERT_TRUE(game.open(viewHeadquarter));
    game.stage.scenes().hideOverlay();
    EXPECT_TRUE(game.sees(game.loca("menu_headquarter_button_max")));
    // At the limit both buttons are tapped in vain. There is money enough, so only the caps can be
    // what holds the level at 7.
    game.tap("promote");
    game.tap("train");
    game.awaitServer();
    EXPECT_EQ(game.playerData().userGeneral.at(0).level, 7);

    game.tap("room_viewAcademy");
    ASSERT_TRUE(game.reach(viewAcademy));
    game.stage.scenes().hideOverlay();
    game.tap("graduate");
    tapAway(game);
    game.tap("room_viewHeadquarter");
    ASSERT_TRUE(game.reach(viewHeadquarter));
    // Graduation keeps the counts and raises the caps: 6 promotions are now out of 12, and 20
    // trainings out of 40.
    EXPECT_TRUE(game.sees(fmt::format("{}\n(6/12)", game.loca("menu_headquarter_button_promote"))));
    EXPECT_TRUE(game.sees(fmt::format("{}\n(20/40)", game.loca("menu_headquarter_button_train"))));
}

}  // namespace
}  // namespace tarkon::test
