/*
 * Turns taps and battle cues into the current selection on the map and into orders for the
 * selected unit. A tap is tried as a marker of that unit first, then as a unit that the player
 * commands, and last as a field whose menu opens. `activeUnit_` holds the selection, while
 * `offer_` and `previewed_` say which markers are up, so showing one has to drop the other. A move
 * therefore takes two taps, one to preview the path and one to confirm it; an attack takes one.
 */
#include "game/battle/selection.hpp"

#include "game/battle/map/markers.hpp"
#include "game/battle/map/sites.hpp"
#include "rules/battle/commands.hpp"

namespace tarkon {

void Selection::tap(Cell cell) {
    if (!battle_.takesCommands() || tapMarker(cell)) return;
    const HexField* field = battle_.MapData.find(cell);
    // In the strategic view units are not picked, so the tap falls through to the field.
    const UnitRecord* unit = field != nullptr && !map_.strategic() ? commandedUnit(battle_, field->unit) : nullptr;
    if (unit != nullptr) return tapUnit(*unit);
    if (field == nullptr || !isConcealed(field->building)) showFieldMenu(cell);
}

bool Selection::tapMarker(Cell cell) {
    const UnitRecord* unit = battle_.findUnit(activeUnit_);
    if (unit == nullptr || !unit->cell || !map_.markers().stepIsShown()) return false;
    if (previewed_ == cell) {
        checkedMoveUnit(battle_, activeUnit_, cell);
        return true;
    }
    if (!offer_) return false;
    // Attacks are looked up before moves, so a cell that is in both lists is attacked.
    if (const auto attack = std::ranges::find(offer_->attacks, cell, &AttackOption::cell);
        attack != offer_->attacks.end()) {
        attack->bombs ? doBombBuilding(battle_, activeUnit_, cell) : doAttackUnit(battle_, activeUnit_, cell);
        deselect();
        return true;
    }
    if (!contains(offer_->moves, cell)) return false;
    checkMoveTroops(*unit, cell);
    return true;
}

void Selection::tapUnit(const UnitRecord& unit) {
    if (unit.unitId == activeUnit_) return deselect();
    const std::string& voice = battle_.carrier(unit).sound.voice;
    battle_.play(cue::Sound{voice.empty() ? "soldier_voice" : voice, unit.owner});
    showMoveOptions(unit.unitId);
}

void Selection::checkMoveTroops(const UnitRecord& unit, Cell target) {
    // Only the menu is called off here; the cell marker is not cleared, as `closeFieldMenu` would
    // do. The caller has made sure that `unit.cell` is set.
    onFieldMenu_(std::nullopt);
    offer_.reset();
    previewed_ = target;
    map_.markers().showPreview(*unit.cell, previewPath(battle_, unit, target), target);
}

void Selection::play(const Cue& cue) {
    if (const auto* clear = std::get_if<cue::ClearMarkers>(&cue)) {
        clear->selection ? deselect() : clearMarkers();
        if (clear->fieldMenu) closeFieldMenu();
    } else if (const auto* select = std::get_if<cue::Select>(&cue)) {
        showMoveOptions(select->unit);
    } else if (const auto* open = std::get_if<cue::OpenFieldMenu>(&cue)) {
        showFieldMenu(open->cell);
    } else if (std::holds_alternative<cue::CloseFieldMenu>(cue)) {
        closeFieldMenu();
    }
}

void Selection::refresh() {
    if (activeUnit_ == 0) return;
    const UnitRecord* unit = battle_.findUnit(activeUnit_);
    if (unit == nullptr || !unit->cell || unit->owner != battle_.player()) return deselect();
    if (!offer_) return;
    // Redraws only when the offer differs. A preview is left as it is, since `offer_` is empty
    // while one is shown.
    if (Offer offer = offerTo(*unit); offer != *offer_) show(std::move(offer));
}

Selection::Offer Selection::offerTo(const UnitRecord& unit) const {
    Offer offer{.attacks = attackOptions(battle_, unit)};
    for (const dijkstra::PathStep& step : moveOptions(battle_, unit)) offer.moves.push_back(step.cell);
    return offer;
}

void Selection::show(Offer offer) {
    // The markers read the lists before the move empties them.
    map_.markers().showOptions(offer.moves, offer.attacks);
    offer_ = std::move(offer);
}

void Selection::showMoveOptions(UnitId unitId) {
    deselect();
    const UnitRecord* unit = battle_.findUnit(unitId);
    if (unit == nullptr || !unit->cell || battle_.phase != Phase::player) return;
    showFieldMenu(*unit->cell);
    Offer offer = offerTo(*unit);
    // A unit that can do nothing still gets its field menu but is not selected, so `activeUnit_`
    // stays 0.
    if (!unit->move && offer.attacks.empty() && !unit->arrival) return;
    activeUnit_ = unitId;
    show(std::move(offer));
}

void Selection::showFieldMenu(Cell cell) {
    const HexField* field = battle_.MapData.find(cell);
    if (field == nullptr || field->blocked()) return closeFieldMenu();
    map_.markers().showSelectField(cell);
    onFieldMenu_(cell);
}

void Selection::closeFieldMenu() {
    map_.markers().clearSelectField();
    onFieldMenu_(std::nullopt);
}

void Selection::clearMarkers() {
    offer_.reset();
    previewed_.reset();
    map_.markers().clearStep();
}

void Selection::deselect() {
    activeUnit_ = 0;
    clearMarkers();
}

void Selection::showDebugPath(const UnitRecord& unit, Cell target) {
    if (!unit.cell || !battle_.MapData.contains(target)) return;
    // `previewed_` stays empty after this, so a tap on the target sends no unit.
    clearMarkers();
    map_.markers().showPreview(*unit.cell, previewPath(battle_, unit, target), target, {1, 0, 0});
}

}  // namespace tarkon
