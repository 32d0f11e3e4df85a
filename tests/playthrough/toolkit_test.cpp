/*
 * Exercises the shared interface pieces and the unit and general panels one by one on a blank
 * screen instead of inside the real screens. A test writes balances, settings or catalogue entries
 * straight into the app, draws one piece into the fixture's view, then taps, moves the pointer or
 * advances the clock and compares texts, bounds, colours and balances. Nothing redraws by itself
 * in most of these steps, so the state has to be set before the piece is drawn, unless the test is
 * about refreshing. Cases that run in a loop remove or clear their drawing before the next one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/numbers.hpp"
#include "game/ui/celebration.hpp"
#include "game/ui/cost_button.hpp"
#include "game/ui/currency_bar.hpp"
#include "game/ui/dialog.hpp"
#include "game/ui/links.hpp"
#include "game/ui/popup_info.hpp"
#include "game/ui/rating_prompt.hpp"
#include "game/ui/tiles.hpp"
#include "game/ui/unit_pictures.hpp"
#include "game/units/general_card.hpp"
#include "game/units/general_detail.hpp"
#include "game/units/skill_list.hpp"
#include "game/units/stat_block.hpp"
#include "support/blank_screen.hpp"

namespace tarkon::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// The members depend on each other in the order of their declaration: app refers into game, screen
// is entered through game, and view comes from screen. Reordering them would initialise one from
// another that does not exist yet.
class Toolkit : public testing::Test {
protected:
    // The node is looked up anew at each call, so the text read is that of the current drawing,
    // even after view.clear() and a redraw.
    Text textNamed(std::string_view name) const { return Text(view.find(name).node()); }

    Playthrough game;
    App& app = game.app();
    BlankScreen& screen = enterBlankScreen(game);
    Group view = screen.view();
    int taps = 0;
    // Copies of this action share the one counter through the captured fixture. A test can
    // therefore set taps back to 0 between cases without handing out a new action.
    UI::Action countTap = [this] { ++taps; };
};

// The balances sit exactly on the limits: 100 coins and 50 exp cover a price of 100 and 50, while
// 51 exp is one too many. Stock is compared entry by entry, so {10, 5, 3} fails against {10, 5, 2}
// by its last figure alone. The 6 asked for an event blocks only if its currency is named, as the
// last two cases show.
TEST_F(Toolkit, ACostButtonActsOnlyWhenEveryCostIsCovered) {
    app.playerData.basic.coins = 100;
    app.playerData.basic.exp = 50;
    app.playerData.basic.polandCoins = 5;
    app.playerData.versusScore = 7;
    const std::vector<std::pair<UI::CostButtonOptions, bool>> cases = {
        {{.price = {.coins = 100, .exp = 50}}, true},
        {{.price = {.coins = 100, .exp = 51}}, false},
        {{.locked = true}, false},
        {{.stockPrice = {10, 5, 2}, .stock = {10, 5, 2}}, true},
        {{.stockPrice = {10, 5, 3}, .stock = {10, 5, 2}}, false},
        {{.showVersus = 8}, false},
        {{.showEvent = {6, "poland", PlayerCurrency::polandCoins}}, false},
        {{.showEvent = {6, "poland"}}, true},
    };
    // The options are taken by value because each case gets its own onTap below.
    for (auto [options, acts] : cases) {
        taps = 0;
        options.onTap = countTap;
        const UI::Button button = UI::createPremiumButton(app, view, options);
        game.tap(button);
        EXPECT_EQ(taps, acts ? 1 : 0);

        // Activating overrides what the costs decided, so even the unaffordable cases must act
        // here. Two activations in a row must still give one action per tap, and the tap after
        // deactivate() adds nothing, which leaves 1 in every case.
        taps = 0;
        button.activate();
        button.activate();
        game.tap(button);
        button.deactivate();
        game.tap(button);
        EXPECT_EQ(taps, 1);
        button.remove();
    }
}

// The same spot is measured twice, first free and then under the screen's blocker, with the
// pointer moved away in between. The scale has to return to exactly 1 each time the picture is not
// hovered.
TEST_F(Toolkit, TheHoveredPictureSwellsUnlessSomethingCoversIt) {
    const Image icon = view.newImage({.file = theme::kTutor, .at = {100, 100}});
    UI::makePressable(icon, countTap);
    // The 200 ms let the change of size run before the scale is read.
    const auto scaleWithPointerAt = [&](Point at) {
        game.moveMouse(at);
        game.advance(200);
        return icon.xScale();
    };
    EXPECT_GT(scaleWithPointerAt({100, 100}), 1);
    EXPECT_EQ(scaleWithPointerAt({300, 100}), 1);
    screen.blockContext().block();
    EXPECT_EQ(scaleWithPointerAt({100, 100}), 1);
}

// The balance is written after the bar is drawn, so only refresh() can bring the new figure onto
// the screen.
TEST_F(Toolkit, EveryCurrencyHasABarThatShowsItsBalanceWhenRefreshed) {
    for (const PlayerCurrency currency : allOf<PlayerCurrency>()) {
        if (currency == PlayerCurrency::freeTrain) continue;
        const UI::PremiumBars bars = UI::showPremiumBars(app, view, {currency});
        app.playerData.basic[currency] = 12'345;
        app.playerData.versusScore = 54'321;
        bars.refresh();
        // Both balances are set for each currency and differ, which shows the source of the
        // figure: the versusCoins bar has to take versusScore, not its own entry in basic.
        EXPECT_TRUE(game.sees(currency == PlayerCurrency::versusCoins ? "54.321" : "12.345")) << wordOf(currency);
        bars.group().remove();
    }
}

// Each bar returns the x to hand to the one after it. On a tablet the first bar returns -3, and a
// bar given x = -3 starts its picture at 52, which is x + 55. On a phone the offset is 58, so the
// returned 9 leads to 67.
TEST_F(Toolkit, ABarIsLaidOutByTheDeviceAndChainsFromTheBarBefore) {
    struct Case {
        Device device;
        UI::PremiumBarOptions options;
        Rect picture;
        Point amount;  // the middle of the right edge of its box
        double fontSize;
        // Expected value of the returned x, which goes into the options of the following bar and
        // is not itself the left edge of a picture.
        double next;
    };
    const UI::PremiumTyp versus = UI::PremiumTyp::versusScore();
    const Case cases[] = {
        {Device::tablet, {.firstElement = true}, {0, 0, 48, 19}, {34.5, 9.5}, 5, -3},
        {Device::tablet, {.x = -3, .y = 4}, {52, 4, 100, 23}, {86.5, 13.5}, 5, 49},
        {Device::tablet, {.premiumTyp = versus, .x = 10, .size = {10, 10}}, {65, 0, 133, 19}, {127, 9.5}, 5, 77},
        {Device::pc, {.x = 30, .fontSize = 9, .spaceText = 10}, {85, 0, 133, 19}, {136.5, 9.5}, 9, 99},
        {Device::pc, {.firstElement = true}, {0, 0, 48, 19}, {34.5, 9.5}, 4, -3},
        {Device::phone, {.firstElement = true}, {0, 0, 64, 25}, {46.5, 12.5}, 7, 9},
        {Device::phone, {.x = 9}, {67, 0, 131, 25}, {113.5, 12.5}, 7, 76},
        {Device::phone, {.premiumTyp = versus}, {58, 0, 150, 25}, {141, 12.5}, 7, 91},
    };
    for (const Case& each : cases) {
        app.settings.DEVICE = each.device;
        // The amount's size depends on the device as well as on this setting: 8 gives 5 on a
        // tablet and 7 on a phone, and 7 gives 4 on a pc. A fontSize in the options, such as the 9
        // above, takes precedence.
        app.settings.FONTSIZE = each.device == Device::pc ? 7 : 8;
        const Group bar = view.newGroup();
        const UI::PremiumBar shown = UI::showPremiumBar(app, bar, each.options);
        const std::string label = fmt::format("{} at {}", wordOf(each.device), each.options.x);
        EXPECT_EQ(bar.children().front().bounds(), each.picture) << label;
        EXPECT_EQ(shown.amount.position(), each.amount) << label;
        EXPECT_EQ(shown.amount.fontSize(), each.fontSize) << label;
        EXPECT_EQ(shown.x, each.next) << label;
        bar.remove();
    }

    // A row on a tablet: 52 from one picture's middle to the next.
    app.settings.DEVICE = Device::tablet;
    app.settings.FONTSIZE = 8;
    const UI::PremiumBars row = UI::showPremiumBars(app, view, {PlayerCurrency::coins, PlayerCurrency::exp});
    const std::vector<Object> parts = row.group().children();
    ASSERT_EQ(parts.size(), 4U);
    // Each bar adds its picture and then its amount to the group, so the pictures are children 0
    // and 2.
    EXPECT_EQ(parts[2].bounds().center().x - parts[0].bounds().center().x, 52);
}

// This test needs a Playthrough with a safe area, so it builds its own instead of using the
// fixture. A tablet moves the first picture by the whole left inset of 30 and leaves its height
// alone; a phone moves it by half of both insets, to 15 and 5.
TEST(CurrencyBar, TheFirstOfARowKeepsClearOfTheSafeAreaAndTheOthersFollowIt) {
    Playthrough game({.system = {.safeArea = {.top = 10, .left = 30}}});
    App& app = game.app();
    const Group view = enterBlankScreen(game).view();
    struct Case {
        Device device;
        Rect first;
        Rect second;
    };
    const Case cases[] = {
        {Device::tablet, {30, 0, 78, 19}, {82, 0, 130, 19}},
        {Device::phone, {15, 5, 79, 30}, {82, 0, 146, 25}},
    };
    for (const Case& each : cases) {
        app.settings.DEVICE = each.device;
        const Group bar = view.newGroup();
        const UI::PremiumBar first = UI::showPremiumBar(app, bar, {.firstElement = true});
        // Only the first bar's x is handed on, so the second keeps y = 0 even on a phone. There
        // the returned 24 plus the offset of 58 puts the second picture at 82.
        UI::showPremiumBar(app, bar, {.premiumTyp = PlayerCurrency::exp, .x = first.x});
        const std::vector<Object> parts = bar.children();
        ASSERT_EQ(parts.size(), 4U);
        EXPECT_EQ(parts[0].bounds(), each.first) << wordOf(each.device);
        EXPECT_EQ(parts[2].bounds(), each.second) << wordOf(each.device);
        bar.remove();
    }
}

// A button lies under the dialogs to show whether taps get through. Without blockScreen the tap at
// {60, 300} counts; with it the count stays at 1 until the close button runs onClose.
TEST_F(Toolkit, ADialogBlocksAsAskedAndItsCloseButtonFollowsTheRoute) {
    UI::createButton(view, {.at = {60, 300}, .onTap = countTap});
    UI::PopupBox box = UI::showPopupBox(app, view, {.returnScreen = route::Close{}});
    game.tapAt({60, 300});
    game.tap("close");
    EXPECT_EQ(taps, 1);
    // The handle turns false once its layer is removed, which is how the tests see that something
    // has closed.
    EXPECT_FALSE(box.layer);

    // A ToScreen route without a named screen leads to viewWelcome, and onClose still runs before
    // the check.
    box = UI::showPopupBox(app, view, {.blockScreen = 0.4, .onClose = countTap, .returnScreen = route::ToScreen{}});
    game.tapAt({60, 300});
    EXPECT_EQ(taps, 1);
    game.tap("close");
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(game.screenName(), "viewWelcome");
}

// Either answer has to close the box, but only the second button carries an action, so two rounds
// give one tap. The blocker was dimmed before the box came up and must stay so, because the
// dimming belongs to the screen below.
TEST_F(Toolkit, AConfirmBoxLeavesTheScreensBlockerAsItWas) {
    screen.blockContext().dim();
    for (const char* choice : {"no", "yes"}) {
        const Group box = UI::showConfirmBox(app, game.stage.top(),
                                             {.buttonName1 = "no", .buttonName2 = "yes", .onButton2 = countTap});
        game.tap(choice);
        EXPECT_FALSE(box);
    }
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(screen.blockContext().alpha(), BlockContext::kDimmed);
}

// Unlike the confirm box, the panel clears the blocker when it closes: the 0.5 set beforehand must
// end at 0.
TEST_F(Toolkit, AnInfoPanelTellsOfItsClosingOnceAndReleasesTheBlocker) {
    screen.blockContext().setAlpha(0.5);
    game.open(popupInfo, {.value = {.text = "Advance!"}, .onClose = countTap});
    game.tap("Advance!");
    game.advance(1000);
    EXPECT_EQ(game.overlayName(), "");
    EXPECT_EQ(screen.blockContext().alpha(), 0);
    EXPECT_EQ(taps, 1);
}

// A tile opens when its unlockMap is among the results, so spain_1 opens it and spain_3 does not.
// The stars shown are the sum of the last column over the tile's own event, 2 + 3 = 5, without the
// 6 of the tutorial. A closed tile shows the lock only if no showUnlock is given, and debug mode
// opens even an announced one.
TEST_F(Toolkit, TilesOpenByThePlayersResults) {
    const ProgressList results = {
        {"tutorial", "spain_1", 14, 6}, {"poland", "polen_1", 2, 2}, {"poland", "polen_2", 2, 3}};
    struct Case {
        GameEventConfig config;
        bool commingSoon, debug, opens, explains;
    };
    for (const Case& each : std::vector<Case>{
             {{.eventName = "poland", .unlockMap = "spain_1"}, false, false, true, false},
             {{.eventName = "poland", .unlockMap = "spain_3"}, false, false, false, true},
             {{.eventName = "poland", .unlockMap = "spain_3", .showUnlock = "spain_2"}, false, false, false, false},
             {{.eventName = "poland"}, true, false, false, false},
             {{.eventName = "poland", .unlockMap = "spain_3"}, true, true, true, false},
         }) {
        taps = 0;
        // Of these two levels only DebugLevel::on opens a closed tile; all serves here as the
        // ordinary case.
        app.settings.DEBUG = each.debug ? DebugLevel::on : DebugLevel::all;
        // The tile options keep the address of this table. It lives until the end of the round,
        // after the view has been cleared.
        const GameEventTable table{each.config};
        const auto tile = UI::createCampaignTile(
            app, view, results, {.eventTable = &table, .commingSoon = each.commingSoon, .onTap = countTap});
        game.tap(tile.tile);
        EXPECT_EQ(taps, each.opens ? 1 : 0);
        EXPECT_EQ(textNamed("stars").text(), each.opens ? "5" : "");
        EXPECT_EQ(game.sees("assets/icons/icon_lock.png"), each.explains);
        view.clear();
    }
    // The tile also tells where its successor belongs, here 185 further right and 133 higher.
    EXPECT_EQ(UI::createCampaignTile(app, view, results, {.at = {225, 336}}).next, Point(410, 203));
}

// The pairs cover a short count up, a count down and a long count up. The step must not overshoot
// in either direction: going from 1203 to 1200, a reading of 1199 would already fail.
TEST_F(Toolkit, ACountNeverPassesItsEndValue) {
    for (const auto& [start, end] : {std::pair(0, 7), {1203, 1200}, {0, 3000}}) {
        const Text text = view.newText({.text = showSeperator(start)});
        UI::showCounterAnimation(text, {start, end, 30, 20});
        for (int frame = 0; frame < 40; ++frame) {
            game.advance(30);
            std::string digits = text.text();
            // std::stoi stops at the first character that is not a digit, so "1.203" would be read
            // as 1 if the separators stayed in.
            std::erase(digits, '.');
            // A value equals its own clamped value only if it lies within the range, and min and
            // max let the same check serve a falling count.
            EXPECT_EQ(std::stoi(digits), std::clamp(std::stoi(digits), std::min(start, end), std::max(start, end)));
        }
        EXPECT_EQ(text.text(), showSeperator(end));
        game.advance(2100);
        EXPECT_EQ(text.fontSize(), 20);
    }
}

// The header must be absent after 900 ms and appear within the next 300. A tap in the corner then
// merely dismisses the celebration and leaves the blank screen, while a tap on the reward moves on
// to viewVersus.
TEST_F(Toolkit, ACelebrationLeadsToTheVersusScreenOnlyByItsPicture) {
    const UI::SuccessEffectOptions options{.showCurrency = "versus", .showVersus = true, .headerText = "Victory"};
    const Group celebration = UI::showSuccessEffect(app, view, options);
    game.advance(900);
    EXPECT_FALSE(game.sees("Victory"));
    game.waitFor("Victory", 300);
    game.tapAt({10, 10});
    game.advance(300);
    EXPECT_FALSE(celebration);
    EXPECT_EQ(game.screenName(), "blank");

    UI::showSuccessEffect(app, view, options);
    game.waitFor("Victory");
    game.tap("reward");
    game.reach(viewVersus);
}

// Feedback stores its answer but leaves the box open, so Rate Game can be tapped in the same box,
// and that closes it. The addresses opened are checked in this order.
TEST_F(Toolkit, TheRatingPromptStoresTheAnswer) {
    app.settings.links.supportMail = "support@example.org";
    app.settings.links.storeReview = "https://example.org/review";
    UI::showRateBox(app, view);
    game.tap("Feedback");
    EXPECT_EQ(app.playerData.basic.showRate, 10'000);
    game.tap("Rate Game");
    EXPECT_FALSE(view.find("rateBox"));
    EXPECT_THAT(game.openedUrls(), ElementsAre(HasSubstr(app.session.USERID.substr(0, 8)), EndsWith("/review")));

    // A refusal replaces the 10'000 stored before. The value is read after a new login, where it
    // has to be 4.
    UI::showRateBox(app, view);
    game.tap("Jetzt nicht");
    game.logInAgain();
    EXPECT_EQ(app.playerData.basic.showRate, 4);
}

TEST_F(Toolkit, ALinkThatCannotBeOpenedShowsAnAlert) {
    game.tap(UI::showSocialIcon(app, view, {.image = theme::kTutor, .url = "file:///etc", .at = {50, 50}}));
    EXPECT_TRUE(game.sees("Application or URL can't be reached."));
    EXPECT_THAT(game.openedUrls(), testing::IsEmpty());
}

// Each army key gets a different frame, so a wrong choice of key shows in the number. Belgium has
// no entry of its own and falls back to the allied frame 2.
TEST_F(Toolkit, ArmiesHaveTheirOwnPicturesAndNames) {
    constexpr NationId kBelgium = 3, kFrance = 4, kItaly = 6, kBritain = 15, kUsa = 20;
    app.catalogue.unitSpecs.at(1).pic = {{"axis", 1}, {"allied", 2}, {"france", 3}, {"italy", 4}, {"usa", 5}};
    app.catalogue.unitSpecs.at(111).pic.erase("usa");
    for (const auto& [owner, frame] :
         {std::pair<NationId, int>(0, 1), {kBelgium, 2}, {kFrance, 3}, {kItaly, 4}, {kUsa, 5}}) {
        EXPECT_EQ(UI::showUnitPic(app.catalogue, 1, owner), frame) << owner;
    }
    // With its own usa entry erased above, this type must still find a frame for the nation.
    EXPECT_EQ(UI::showUnitPic(app.catalogue, 111, kUsa), 5);
    // France has its own frame but shares the allied sheet.
    EXPECT_EQ(UI::unitSheet(app.catalogue, kFrance), "assets/units/allied/unit_sprite.png");

    // The fraction of the year must not reach the name: 1940.05 becomes '40, or [1940] with the
    // third field set. Without a nation the axis name is used and no year is added.
    app.catalogue.unitSpecs.at(14).year = 1940.05;
    const std::string common = app.loca("unit_name.14");
    EXPECT_EQ(UI::showUnitName(app, 14, {Alliance::allied, kBelgium}), common + " '40");
    EXPECT_EQ(UI::showUnitName(app, 14, {Alliance::allied, kBelgium, true}), common + " [1940]");
    EXPECT_EQ(UI::showUnitName(app, 14), app.loca("unit_name.axis.14"));
    // The nation's own name wins even though the alliance passed with it is the axis.
    EXPECT_EQ(UI::showUnitName(app, 19, {Alliance::axis, kBritain}), app.loca("unit_name.Great Britain.19"));
}

TEST_F(Toolkit, AStatBlockValuesTheTypeAtItsResearchLevelAgainstTheOldModel) {
    UnitSpec& type = app.catalogue.unitSpecs.at(111);
    // Copying the old model's values makes the two types equal, so only the fields changed below
    // can be coloured as better or worse. The copy also brings artId 1 along, which is why 111 is
    // put back next.
    type = app.catalogue.unitSpecs.at(1);
    type.artId = 111;
    type.damageSoldier = {110, 120};
    type.damageAir = {10, 20};
    type.damageNaval = {};
    type.airAttack = false;
    type.attackRadius = {2, 3, 4};
    type.visibilityRange = 2;
    ++type.fuel.cost;
    // Level 5 raises both ends of a damage range by 1, so 110 and 120 are shown as 111 and 121.
    // Damage that is absent stays 0, and the air values stand in brackets because the type has no
    // air attack.
    app.playerData.basic.research[111] = 5;
    unitHelper::unitAttributes(app, view, {.artId = 111, .at = {20, 20}, .oldartId = 1});

    EXPECT_EQ(textNamed("unit_damage_soldier_value").text(), "111 - 121");
    EXPECT_EQ(textNamed("unit_damage_air_value").text(), "[11 - 21]");
    EXPECT_EQ(textNamed("unit_damage_naval_value").text(), "0");
    EXPECT_EQ(textNamed("unit_range_value").text(), "2-4 (2)");
    EXPECT_EQ(textNamed("unit_damage_soldier_value").color(), theme::kBetter);
    EXPECT_EQ(textNamed("unit_hp_value").color(), theme::kText);
    EXPECT_EQ(textNamed("unit_supply_value").color(), theme::kWorse);
}

// Tapping a second icon has to replace the first explanation, and removing the block has to take
// the open one with it. The block sits at x = 400, where the explanation must end to the left of
// its icon.
TEST_F(Toolkit, OneIconAtATimeIsExplainedAndOnlyWhileItIsThere) {
    const Group block = unitHelper::unitAttributes(app, view, {.artId = 1, .at = {400, 20}});
    game.tap("unit_hp");
    game.waitFor(app.loca("unit_hp"), 200);
    game.tap("unit_supply");
    game.advance(200);
    EXPECT_FALSE(game.sees(app.loca("unit_hp")));
    ASSERT_TRUE(game.sees(app.loca("unit_supply")));
    EXPECT_LT(game.find("tooltip")->bounds.right, game.find("unit_supply")->bounds.left);

    block.remove();
    game.advance(200);
    EXPECT_FALSE(game.sees("tooltip"));
}

// The order of the list is fixed by listSkills, not by the record: scoutMove is stored first but
// comes out last, and observation gives no line.
TEST_F(Toolkit, SkillsAreListedInTheirOrderWithTheirFigures) {
    const auto lines = [&](const auto& holder) {
        std::vector<std::string> listed;
        for (const auto& skill : generalHelper::listSkills(app.loca, holder)) {
            listed.push_back(std::to_string(skill.frame) + " " + skill.header);
        }
        return listed;
    };
    // The frame and the number of the header are passed separately because they can differ, as in
    // frame 56 with header 57.
    const auto line = [&](int frame, int text, const std::string& suffix = "") {
        return std::to_string(frame) + " " + app.loca("general_skill_header_" + std::to_string(text)) + suffix;
    };
    const GeneralRecord general{
        .generalArt = {GeneralArt::fortressGeneral, GeneralArt::fleetAdmiral},
        .skills = {{{Skill::scoutMove, 4}, {Skill::preferedUnitTyp, 12}, {Skill::observation, 1}}}};
    EXPECT_THAT(lines(general), ElementsAre("65 " + app.loca("general_fortress"), "64 " + app.loca("general_fleet"),
                                            line(12, 12, " : " + app.loca("unit_name.12")), line(40, 40, " (4)")));
    // With two kinds set, the fortress frame 65 is taken; an empty record gives 61.
    EXPECT_EQ(generalHelper::kindOf(app.loca, general).frame, 65);
    EXPECT_EQ(generalHelper::kindOf(app.loca, {}).frame, 61);

    UnitRecord unit;
    unit.eliteTyp = 47;
    // The factor is shown as a gain in percent, so 1.1 reads (+10%).
    unit.depthCharge = 1.1;
    unit.airProtected = true;
    unit.marks = {Skill::leader};
    unit.secondMove = 3;
    EXPECT_THAT(lines(unit), ElementsAre("47 " + app.loca("elite1_header"), line(6, 6), line(36, 36, " (+10%)"),
                                         line(56, 57), line(40, 40, " (3)")));
}

TEST_F(Toolkit, TheFreeSlotSellsASkillFromTheRankThatItNames) {
    // Redraws the page from the profile as it stands after the edit. Without clearing the view,
    // the page of the former level would stay and its texts would still be found.
    const auto drawAtLevel = [&](int level) {
        game.editProfile([&](PlayerData& player) {
            player.basic.coins = 200;
            player.basic.exp = 540;
            player.userGeneral.at(0).level = level;
        });
        view.clear();
        generalHelper::showGeneralDetail(app, view, app.playerData.userGeneral.at(0),
                                         {.shop = generalHelper::SkillShop{&screen, 1, countTap}});
    };
    // At level 4 the slot only names the rank that opens it, 5, and has no button. At level 5 the
    // purchase uses up the 540 exp exactly.
    drawAtLevel(4);
    EXPECT_TRUE(game.seesText(app.loca("general_rank.axis.5") + " (5)"));
    EXPECT_FALSE(game.sees("buySkill"));

    drawAtLevel(5);
    game.tap("buySkill");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(app.playerData.userGeneral.at(0).skills.count(), 2);
    EXPECT_EQ(app.playerData.basic.exp, 0);
}

TEST_F(Toolkit, APinOpensAPageThatSellsNothing) {
    // This is a copy, so the level below does not touch the player's own general.
    GeneralRecord general = app.playerData.userGeneral.at(0);
    general.level = 25;
    general.tank = 300;
    game.tap(generalHelper::showGeneralPin(app, view, general, {.at = {100, 100}}));
    // The rank names end at 20 while the number in brackets goes on, so level 25 carries the name
    // of rank 20. No shop was passed, hence no button to buy a skill.
    EXPECT_TRUE(game.sees(app.loca("general_rank.axis.20") + " (25)"));
    EXPECT_FALSE(game.sees("buySkill"));
    game.tap("close");
    EXPECT_FALSE(game.sees("generalCard"));
}

}  // namespace
}  // namespace tarkon::test
