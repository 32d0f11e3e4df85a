/*
 * Starts the map of a campaign node, after asking for a nation if the node offers several.
 * `loadScenarioModul` decides between the popup and a direct start, and both ways end in
 * `startMap`, which writes the choice to the player data and opens the load scene. The popup sizes
 * itself by the number of nations and centres each row of flags.
 */
#include "game/screens/campaign/nation_choice.hpp"

#include <algorithm>

#include "game/app/screen.hpp"
#include "game/ui/buttons.hpp"
#include "game/ui/dialog.hpp"

namespace tarkon::eventgameHelper {
namespace {

constexpr int kFlagsPerRow = 5;
constexpr Size kPlace{60, 66};  ///< Of a flag over its stars.
constexpr double kFlagSize = 40;
constexpr double kTextHeight = 30;
constexpr double kGreyFlag = 1;

void startMap(App& app, const std::string& map, std::optional<NationId> nation) {
    PlayerData& player = app.playerData;
    // The player data is filled in before the scene changes, as the load scene is given no
    // arguments. The nation is kept in two places, which have to agree.
    player.basic.activeMap = map;
    player.basic.loadState = LoadState::data;
    player.basic.choosenNation = nation;
    player.choosenNation = nation;
    app.gotoScene(viewLoad);
}

void showNation(App& app, const Group& layer, const GameEventNode& node, NationId nation, Point at) {
    const auto stars = node.stars.find(nation);
    const Group choice = layer.newGroup({.at = at, .name = fmt::format("nation_{}", nation)});
    choice.newImage({.file = theme::kFlagSheet,
                     .frame = theme::flagFrame(nation),
                     .at = {0, -12},
                     .size = Size{kFlagSize, kFlagSize},
                     .desaturate = kGreyFlag});
    choice.newImage({.file = theme::kStarSheet,
                     .frame = 1 + (stars != node.stars.end() ? stars->second : 0),
                     .at = {0, 18},
                     .size = Size{55, 25}});
    // The map's name is captured as a copy, because the node is only a reference and the press
    // comes later.
    UI::makePressable(choice, [&app, map = node.map, nation] {
        app.playSound("click");
        startMap(app, map, nation);
    });
}

void showNationChoice(App& app, const Group& container, const GameEventNode& node) {
    const int count = static_cast<int>(node.choosenNation.size());
    // Rounds up: 5 nations need (5 + 4) / 5 = 1 row, and 7 need 11 / 5 = 2. The inner height for 7
    // is then 30 + 2 * 66 = 162.
    const int rows = (count + kFlagsPerRow - 1) / kFlagsPerRow;
    const Size inner{kFlagsPerRow * kPlace.width, kTextHeight + rows * kPlace.height};
    const UI::PopupBox box = UI::showPopupBox(
        app, container,
        {.headline = app.loca("chooseAdditionalNation"),
         .size = {inner.width + 2 * theme::kMargin, inner.height + 2 * theme::kMargin + theme::kHeaderHeight},
         .headlineAlign = Align::center,
         .blockScreen = BlockContext::kDimmed,
         .returnScreen = route::Close{}});
    UI::createParagraph(box.layer, {.text = app.loca("chooseAdditionalNationText"),
                                    .at = {box.inner.left, box.inner.top},
                                    .width = inner.width,
                                    .maxHeight = kTextHeight,
                                    .align = Align::center,
                                    .fontSize = 8});
    int index = 0;
    for (const NationId nation : node.choosenNation) {
        const int row = index / kFlagsPerRow;
        // The last row may be shorter: with 7 nations, row 1 holds min(5, 7 - 5) = 2.
        const int inRow = std::min(kFlagsPerRow, count - row * kFlagsPerRow);
        // Offset from the middle of the row, in places. A full row runs from -2 to 2; a row of two
        // gets -0.5 and 0.5, which is 30 to either side. Dividing by 2.0 keeps the half.
        const double column = index % kFlagsPerRow - (inRow - 1) / 2.0;
        showNation(
            app, box.layer, node, nation,
            {box.inner.center().x + column * kPlace.width, box.inner.top + kTextHeight + (row + 0.5) * kPlace.height});
        ++index;
    }
}

}  // namespace

void loadScenarioModul(App& app, const Group& container, const GameEventNode& node) {
    app.playSound("click");
    const std::vector<NationId>& nations = node.choosenNation;
    if (nations.size() > 1) return showNationChoice(app, container, node);
    // One nation is taken without asking; with none the choice is stored as empty, which also
    // clears that of an earlier map.
    startMap(app, node.map, nations.empty() ? std::nullopt : std::optional(nations.front()));
}

}  // namespace tarkon::eventgameHelper
