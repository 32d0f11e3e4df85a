/*
 * Sets up the toolkit's widgets, dialogs, tiles and panels with real content and pictures them in
 * three languages on a wide and a narrow screen. The tests build on a fresh blank screen, mostly
 * through page() or poster(), and picture() lets movements settle before it takes the image. Most
 * texts come from the translations, so their length changes with the language and puts the layout
 * to the test. One test often takes several pictures, each building on or replacing what was shown
 * before.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "game/ads/ad_helper.hpp"
#include "game/app/screen.hpp"
#include "game/ui/background.hpp"
#include "game/ui/celebration.hpp"
#include "game/ui/cost_button.hpp"
#include "game/ui/currency_bar.hpp"
#include "game/ui/dialog.hpp"
#include "game/ui/links.hpp"
#include "game/ui/popup_info.hpp"
#include "game/ui/rating_prompt.hpp"
#include "game/ui/tiles.hpp"
#include "game/ui/tooltip.hpp"
#include "game/ui/unit_pictures.hpp"
#include "game/ui/waiting.hpp"
#include "game/units/general_card.hpp"
#include "game/units/general_detail.hpp"
#include "game/units/stat_block.hpp"
#include "support/blank_screen.hpp"

namespace tarkon::test {
namespace {

// What one run of a test varies. Both values go into the options of the Playthrough, so they are
// fixed before the app exists.
struct Look {
    Language language;
    platform::PixelSize pixels;
};

/// Every widget and overlay, checked for clipped and overlapping texts and written to build/screens/toolkit_*.png.
class ToolkitGallery : public testing::TestWithParam<Look> {
protected:
    ToolkitGallery() {
        // Numbers of seven, three and five digits, to try the bars with narrow and wide contents.
        app.playerData.basic.coins = 1'234'567;
        app.playerData.basic.exp = 980;
        app.playerData.versusScore = 12'345;
    }

    UI::PopupBox page() {
        // Enters a new blank screen each time, so a second call within a test starts a new page
        // instead of adding to the old one.
        return UI::showPopupBox(app, enterBlankScreen(game).view(),
                                {.headline = app.loca("menu_academy_button_key"),
                                 .layout = UI::PopupLayout::page,
                                 .backdrop = "assets/background/background3.jpg",
                                 .backdropAlpha = 0.12});
    }

    Group poster() {
        // The background goes in first, so that whatever the caller adds to the view lies above
        // it.
        Group view = enterBlankScreen(game).view();
        UI::createBackground(view);
        return view;
    }

    void picture(const std::string& name) {
        // Long enough for a panel to slide in. Tests that need another moment either wait longer
        // beforehand or call game.picture() themselves.
        game.advance(1200);
        game.picture("toolkit_" + name);
    }

    /// Of the catalogue's generals, the one who is hardest to fit.
    GeneralRecord longestNamed() {
        // Goes by the size of the name, not by its width in the font. The catalogue must not be
        // empty, and the record is returned as a copy that a test may change.
        const auto shorter = [](const auto& a, const auto& b) { return a.second.name.size() < b.second.name.size(); };
        return std::ranges::max_element(app.catalogue.npcGeneral, shorter)->second;
    }

    // Has to stand above the members below, which take the app and its texts in the chosen
    // language from it.
    Playthrough game{{.pixels = GetParam().pixels, .language = GetParam().language}};
    App& app = game.app();
    const std::string longText = app.loca("rate_game");
    const std::string shortText = app.loca("menu_academy_info_1_key");
    const std::string caption = app.loca("menu_headquarter_button_skill");
};

TEST_P(ToolkitGallery, Widgets) {
    const Group layer = page().layer;
    UI::showPremiumBars(app, layer,
                        {PlayerCurrency::coins, PlayerCurrency::exp, PlayerCurrency::medals,
                         PlayerCurrency::polandCoins, UI::PremiumTyp::versusEnergy(), UI::PremiumTyp::versusScore()});
    UI::createButton(layer, {.text = caption, .at = {65, 48}});
    UI::createButton(layer, {.text = caption, .at = {180, 48}, .image = "assets/icon_science.png"});
    UI::createButton(layer, {.text = caption, .at = {280, 48}, .size = {70, 20}, .buttonImage = theme::kGreenButton});
    UI::createButton(layer, {.text = caption, .at = {380, 48}, .buttonImage = theme::kRedButton, .active = false});

    // Takes the options by value, so it can complete them with the common caption and the place.
    // The first button below thus shows the caption with (3/20) on a second line.
    const auto costButton = [&](Point at, UI::CostButtonOptions options) {
        options.text = caption + options.text;
        options.at = at;
        UI::createPremiumButton(app, layer, options);
    };
    costButton({80, 92}, {.text = "\n(3/20)", .price = {.coins = 115, .exp = 325}});
    costButton({228, 92}, {.price = {.coins = 290, .exp = 1270}});
    // 500 of each stock cover the prices of 430, 150 and 45, so this shows a button the player can
    // afford.
    costButton({386, 92}, {.size = {160, 45}, .stockPrice = {430, 150, 45}, .stock = {500, 500, 500}});
    costButton({80, 143}, {.image = theme::kLightGreenButton, .freeTrain = true});
    costButton({228, 143}, {.showVersus = 10'000});
    costButton({386, 143}, {.size = {160, 30}, .showEvent = {25, "poland"}});

    const Group first = UI::createBulletPoint(layer, {.text = caption, .at = {10, 175}, .showCheck = true});
    // Placed 4 below the first point's lower edge, since the height of that one depends on how its
    // text wraps in each language.
    UI::createBulletPoint(layer, {.text = shortText, .at = {10, first.bounds().bottom + 4}});
    UI::showRoundedRect(layer, {.text = shortText, .at = {300, 230}, .size = {150, 110}, .headlineHeight = 18});
    UI::createSideMenuButton(layer, {.buttonImage = "research", .title = caption, .at = {420, 190}});
    UI::showSocialIcon(app, layer, {.image = "assets/social/twitter_rounded.png", .at = {420, 250}});
    UI::showInfoTooltip(layer, {.header = caption, .text = shortText, .at = Point{100, 275}, .width = 150});
    UI::showVersion(layer);
    picture("widgets");

    // Comes after the first picture, because the spinner lies on the stage above all the widgets.
    UI::generateSpinner(game.stage, {.text = caption});
    picture("spinner");
}

TEST_P(ToolkitGallery, Dialogs) {
    const UI::PopupBox side = UI::showPopupBox(app, poster(),
                                               {.headline = app.loca("rate_game_topic"),
                                                .layout = UI::PopupLayout::side,
                                                .displayContent = true,
                                                .contentText = longText,
                                                .slide = true});
    // Placed from the lower edge of the text area, so that unit and general stay below the text
    // however long it is.
    unitHelper::showUnit(app, side.content.layer, 5014, {side.inner.left + 60, side.content.area.bottom + 52});
    generalHelper::showGeneralPin(app, side.content.layer, longestNamed(),
                                  {.at = {side.inner.left + 170, side.content.area.bottom + 52}});
    // Called once the unit and the general are in the layer, so that they count as part of the
    // content.
    side.content.fit();
    picture("side_panel");

    // Opens the detail of the unit shown in the side panel, and the next tap opens the tooltip of
    // its armor.
    game.tap("unit_5014");
    game.tap("unit_armor");
    game.advance(200);
    if (GetParam().language == Language::english) game.screenshot("toolkit_stat_tooltip");
    // Closes the tooltip, which would otherwise cover part of the next picture.
    game.tap("tooltip");
    picture("unit_detail");

    UI::showConfirmBox(app, poster(), {.text = shortText, .buttonName1 = caption, .buttonName2 = caption});
    picture("confirm");

    UI::showRateBox(app, poster());
    picture("rating");
}

TEST_P(ToolkitGallery, Tiles) {
    const Group view = enterBlankScreen(game).view().newGroup({.at = {0, 35}});
    // Results for two maps of the campaign, one with 6 stars and one with 5, so that the tiles
    // have progress to show.
    const ProgressList results = {{"tutorial", "spain_1", 14, 6}, {"tutorial", "spain_2", 14, 5}};
    // The tiles get pointers to these tables, which therefore have to outlive the loop below.
    const GameEventTable open{{.eventName = "tutorial"}};
    const GameEventTable locked{{.unlockMap = "unit_name.3", .unlockCampaign = "nation_name.24"}};
    UI::createGameTile(app, view, results, {.title = caption, .tileImage = "BA", .at = {54, 48}, .size = {100, 86}});
    UI::createGameTile(app, view, results, {caption, "VS", {54, 140}, {100, 86}, "unit_name.3", "nation_name.24"});
    Point at{198, 70};
    // Only the first tile names its type, and the list takes the type of its other elements from
    // it. Each tile is copied because its place is filled in only inside the loop.
    for (UI::CampaignTileOptions tile : {UI::CampaignTileOptions{caption, "TU", {}, &open},
                                         {caption, "PE", {}, &locked},
                                         {caption, "BK", {}, &open, true},
                                         {caption, "NO", {}, nullptr, false, true},
                                         {caption, "FR", {}, &open, false, true}}) {
        tile.at = at;
        // Each tile reports where the next one belongs, so the pictures show the flow of the row
        // as well as the single tiles.
        at = UI::createCampaignTile(app, view, results, tile).next;
    }
    picture("tiles");
}

TEST_P(ToolkitGallery, InfoPanels) {
    // The view is not needed here: the hint and the overlays are shown through the app, over
    // whatever screen is open.
    poster();
    UI::showHint(app, shortText + " " + shortText);
    picture("hint");

    const PanelPicture adviser{.frame = 51, .pictureSheet = true, .pictureBoarder = 10};
    app.showOverlay(popupInfo, {.value = {.text = longText, .headline = caption}, .option = {.picture = adviser}});
    picture("event");

    // The picture is looked up in the catalogue by the unit's number, while the sheet has to be
    // chosen to match it.
    const PanelPicture tank{
        .frame = UI::showUnitPic(app.catalogue, 14), .unitSheet = UnitAssets::allied, .width = 80, .height = 80};
    app.showOverlay(popupInfo, {.value = {.text = app.loca("unit_desc.14"), .headline = caption, .fontSize = 7},
                                .option = {.backgroundShadow = true, .picture = tank}});
    picture("unit_preview");
}

TEST_P(ToolkitGallery, Celebration) {
    UI::showSuccessEffect(app, poster(),
                          {.showUnit = 16, .headerText = caption, .footerText = UI::showUnitName(app, 16)});
    // Added to the 1200 of picture(), so the effect is taken 3200 after its start, when its parts
    // have had time to appear.
    game.advance(2000);
    picture("celebration");
}

TEST_P(ToolkitGallery, Generals) {
    GeneralRecord general = longestNamed();
    // Changes a copy, not the catalogue, to get a general with a high edition and level, a tank,
    // an art and two skills at once.
    general.edition = 3;
    general.level = 19;
    general.tank = 240;
    general.generalArt = {GeneralArt::artilleryGeneral};
    general.skills = {{{Skill::preferedUnitTyp, 26}, {Skill::professor, 1}}};

    Group layer = page().layer;
    Point at{-35, 63};
    for (const GeneralId id : {1, 3, 44, 73, 110, 151}) {
        // The step comes before the drawing, so the first pin stands at -35 + 78 = 43 and the
        // sixth at 433. The generals 73, 110 and 151 are greyed.
        at.x += 78;
        generalHelper::showGeneralPin(app, layer, app.catalogue.npcGeneral.at(id), {at}).setGreyed(id > 44);
    }
    generalHelper::showGeneralDetail(app, layer, general, {.playerGeneral = true, .shop = generalHelper::SkillShop{}});
    picture("general_detail");

    // A new page, so that the academy's columns do not land on top of the detail just pictured.
    layer = page().layer;
    general.level = 9;
    // The anchors divide the stage into three columns: graduation on the left, a catalogue general
    // in the middle, the skills of the changed one on the right.
    const generalHelper::DetailAnchors anchors = generalHelper::detailAnchors(game.stage);
    generalHelper::showGraduateInfo(app, layer, anchors.leftPosition);
    generalHelper::showGeneralBasics(app, layer, app.catalogue.npcGeneral.at(110), {anchors.middlePosition});
    generalHelper::showSkillColumn(app, layer, general, anchors.rightPosition, generalHelper::SkillShop{});
    picture("general_academy");

    // Needs no layer, unlike the calls above, since it brings its own page.
    generalHelper::showGeneralPage(app, app.catalogue.npcGeneral.at(151));
    picture("general_page");
}

TEST_P(ToolkitGallery, NoticeAndVideo) {
    poster();
    UI::showNotice(game.stage, app.loca("notice_account_not_stored"));
    // Bypasses picture(), whose wait of 1200 would be longer than the 500 wanted for the notice.
    game.advance(500);
    game.picture("toolkit_notice");

    bool offered = false;
    app.adHelper.initButton({game.stage.top(), [&offered] { offered = true; }, [] {}});
    // The reward is left empty, as only the look of the video matters here.
    app.adHelper.startVelmoInit({});
    // The video can be shown only once it is offered, and going on without an offer would picture
    // the bare poster.
    ASSERT_TRUE(game.advanceUntil([&offered] { return offered; }, 1000));
    app.adHelper.showRewardedVideo();
    picture("video");
}

TEST_P(ToolkitGallery, StatBlocks) {
    using enum unitHelper::VisualSetting;
    const UI::PopupBox box = UI::showPopupBox(
        app, poster(), {.headline = caption, .size = {440, 225}, .headlineAlign = Align::center, .innerPanel = true});
    // All three blocks are placed from this corner, so they move with the box when the screen's
    // shape changes.
    const Point corner{box.inner.left + 2, box.inner.top + 2};
    unitHelper::unitAttributes(app, box.layer, {26, corner, small});
    // Each size gets a wider share than the one before: 110 for the small block, 140 for the
    // normal one, and the rest of the box for the large one.
    unitHelper::unitAttributes(app, box.layer, {242, corner + Point{110, 0}, normal, 14});
    unitHelper::unitAttributes(app, box.layer, {5042, corner + Point{250, 0}, large});
    picture("stat_blocks");
}

// Three languages on two screens make six looks, and every test of the gallery runs once for each
// of them.
INSTANTIATE_TEST_SUITE_P(Looks, ToolkitGallery,
                         testing::Values(Look{Language::english, kWideScreen}, Look{Language::english, kNarrowScreen},
                                         Look{Language::german, kWideScreen}, Look{Language::german, kNarrowScreen},
                                         Look{Language::french, kWideScreen}, Look{Language::french, kNarrowScreen}));

}  // namespace
}  // namespace tarkon::test
