#pragma once

#include "game/battle/map_view.hpp"
#include "support/playthrough.hpp"

namespace tarkon::test {

/// The whole game, with the maps of tests/support/battle_content/ among its own. On "estuary" the player has nation 2:
/// troops on the front, ships, aircraft and every kind of building. "hamlet" is won by moving unit 1 to (7, 5), and
/// lost after two turns; it is the one node of the campaign "drill".
class BattlePlay : public Playthrough {
public:
    /// Enters the map; with an empty name it stays in the main menu. The dice are the same in every run, and
    /// the player knows every unit type already.
    explicit BattlePlay(const std::string& map = "estuary", PlayOptions options = {});

    /// Writes the map's start state, as a login does for the maps of the catalogue, and enters it without the loading
    /// screen. Waits until the camera rests.
    bool enter(const std::string& map, BattleParams params = {});
    bool enterSlot(int slot, BattleParams params = {});

    /// The screen must be the battle.
    [[nodiscard]] MapView& view();
    [[nodiscard]] Battle& battle() { return view().battle(); }
    [[nodiscard]] UnitRecord& unit(UnitId id) { return battle().unitData.at(id); }

    /// First drags the cell into the clear, if it lies near an edge of the screen or beyond.
    void tapCell(Cell cell);
    void tapUnit(UnitId id) { tapCell(unit(id).cell.value()); }
    /// Selects the unit unless it is selected, taps the cell and confirms. The walk has only begun.
    void move(UnitId id, Cell target);
    /// Likewise with an attack or bomb marker.
    void strike(UnitId id, Cell target);
    /// Lets time pass until the rules have nothing more to do.
    bool settle();
    /// Likewise, but taps away every popup that comes. Returns their texts.
    std::vector<std::string> readPopups();
    /// Taps the end-turn button and waits for the turn-start overlay or the result, tapping away popups on the way.
    bool endTurn();
    /// Ends the turn and reads on until the player has his next one.
    bool playRound();

private:
    bool enter(const std::string& activeMap, LoadState loadState, BattleParams params);
    void writeStartState(const std::string& map);
    void select(UnitId id);
    /// The cell's middle on the stage, or the nearest point of the cell to it that is on the stage, if one is.
    [[nodiscard]] Point shownPartOf(Cell cell);
    std::vector<std::string> readPopupsUntil(const std::function<bool()>& done);
};

}  // namespace tarkon::test
