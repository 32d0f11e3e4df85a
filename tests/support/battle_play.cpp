/*
 * Plays battles through the real screen, by taps, drags and keys, and reads the rules' state only
 * to know when to go on. Entering a map points the player's data at a start state or save slot and
 * then opens the map scene. Orders to units come down to tapCell, which first brings the cell onto
 * the stage. Ending a turn runs through readPopupsUntil, since an unread popup would hold up the
 * wait.
 */
#include "support/battle_play.hpp"

namespace tarkon::test {
namespace {

constexpr Millis kOpeningTime = 500;
/// The HUD and the field menu keep to this band round the screen.
constexpr double kHudDepth = 70;
constexpr Millis kLongestScroll = 3000;

PlayOptions withBattleContent(PlayOptions options) {
    // A caller's own content takes the place of the battle maps, so the constructor asks which
    // maps exist before it writes their start states.
    if (options.server.extraContent.empty()) options.server.extraContent = TARKON_BATTLE_CONTENT;
    return options;
}

}  // namespace

BattlePlay::BattlePlay(const std::string& map, PlayOptions options)
    : Playthrough(withBattleContent(std::move(options))) {
    for (const auto& [artId, type] : app().catalogue.unitSpecs) playerData().basic.infoData.insert(type.origin);
    // The catalogue names neither, so no login writes them; "hamlet" can also be started from its campaign.
    for (const char* own : {"estuary", "hamlet"}) {
        if (app().scenarios.has(own)) writeStartState(own);
    }
    if (!map.empty()) enter(map);
}

void BattlePlay::writeStartState(const std::string& map) {
    const auto written = app().savedGames.writeStartState(map, app().loca.table(), stage.width());
    if (!written) throw std::runtime_error(written.error());
}

bool BattlePlay::enter(const std::string& map, BattleParams params) {
    return enter(map, LoadState::data, std::move(params));
}

bool BattlePlay::enterSlot(int slot, BattleParams params) {
    return enter(std::to_string(slot), LoadState::save, std::move(params));
}

bool BattlePlay::enter(const std::string& activeMap, LoadState loadState, BattleParams params) {
    // A start state is written afresh on each entry, while a save slot is loaded as it was left.
    if (loadState == LoadState::data) writeStartState(activeMap);
    playerData().basic.activeMap = activeMap;
    playerData().basic.loadState = loadState;
    // Seeded anew here, so that a second entry in the same run throws the same dice as the first.
    app().random = Random(1);
    app().gotoScene(mapView, std::move(params));
    advance(kOpeningTime);
    return screenName() == mapView.name;
}

MapView& BattlePlay::view() {
    return dynamic_cast<MapView&>(app().screen());
}

Point BattlePlay::shownPartOf(Cell cell) {
    constexpr int kSteps = 20;
    const Point middle = view().map().stagePointOf(cell);
    Point at = middle;
    // Goes from the middle towards the stage's centre, at most halfway: with the two 200 apart,
    // each step is 5 and the last ends at 100. Points in another cell are passed over. The result
    // can still lie off the stage, so the caller has to check it.
    for (int step = 1; step <= kSteps && !stage.area().grown(-2).contains(at); ++step) {
        const Point nearer = middle + (stage.center() - middle) * (step / 2.0 / kSteps);
        if (view().map().cellAt(nearer) == cell) at = nearer;
    }
    return at;
}

void BattlePlay::tapCell(Cell cell) {
    const auto where = [&] { return view().map().stagePointOf(cell); };
    if (!stage.area().grown(-kHudDepth).contains(where())) view().camera().drag(stage.center() - where());
    // A drag leaves a strip along the lower and right edges of the map out of reach. A cell there is tapped on the
    // part of it that shows, and where none does, the keys scroll as far as the map goes.
    Point at = shownPartOf(cell);
    if (!stage.area().grown(-2).contains(at)) {
        // Both directions are judged before any scrolling, so a cell in the lower right corner
        // gets both keys in turn.
        for (const auto& [key, beyond] :
             {std::pair{"right", at.x > stage.width() - 2}, std::pair{"down", at.y > stage.height() - 2}}) {
            if (!beyond) continue;
            keyDown(key);
            advance(kLongestScroll);
            keyUp(key);
        }
        at = shownPartOf(cell);
    }
    tapAt(at);
}

void BattlePlay::select(UnitId id) {
    if (view().selection().activeUnit() != id) tapUnit(id);
}

void BattlePlay::move(UnitId id, Cell target) {
    select(id);
    tapCell(target);
    tapCell(target);
}

void BattlePlay::strike(UnitId id, Cell target) {
    select(id);
    tapCell(target);
}

bool BattlePlay::settle() {
    return advanceUntil([this] { return battle().clock.idle(); });
}

std::vector<std::string> BattlePlay::readPopupsUntil(const std::function<bool()>& done) {
    constexpr Millis kLongestRound = 600'000;
    const auto isOpen = [this] { return battle().mission.popupOpen && overlayName() == popupInfo.name; };
    std::vector<std::string> read;
    // An open popup is read even if done() already holds. The limit counts for each wait anew, not
    // for the whole round.
    while (advanceUntil([&] { return isOpen() || done(); }, kLongestRound) && isOpen()) {
        read.push_back(battle().mission.popups.front().value.text);
        // A popup still open after its tap would be read over and over, so the loop ends here.
        if (!tap("infoPanel") || isOpen()) break;
    }
    return read;
}

std::vector<std::string> BattlePlay::readPopups() {
    auto read = readPopupsUntil([this] { return battle().clock.idle() && battle().mission.popups.empty(); });
    advance(0);
    return read;
}

bool BattlePlay::endTurn() {
    if (!tap("sandglas")) return false;
    const auto isOver = [this] { return overlayName() == popupNewRound.name || overlayName() == popupEndRound.name; };
    readPopupsUntil(isOver);
    // The overlay is checked again after this time, so true means that it is still there to be
    // tapped.
    advance(popupNewRound.time);
    return isOver();
}

bool BattlePlay::playRound() {
    // The result overlay also ends a turn, but no round follows it, so that counts as false.
    if (!endTurn() || overlayName() != popupNewRound.name || !tap("briefingPanel")) return false;
    readPopups();
    return battle().takesCommands();
}

}  // namespace tarkon::test
