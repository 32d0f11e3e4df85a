#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/battle/map/battle_map.hpp"
#include "rules/units/options.hpp"

namespace tarkon {

/// What the player has picked on the map, and what his next tap on it does.
class Selection {
public:
    /// `onFieldMenu` is told the cell whose menu is due, or none when it is to go.
    Selection(Battle& battle, BattleMap& map, std::function<void(std::optional<Cell>)> onFieldMenu)
        : battle_(battle), map_(map), onFieldMenu_(std::move(onFieldMenu)) {}

    /// Answers a marker there, else one of the player's units, else the cell itself.
    void tap(Cell cell);
    /// Those that concern the selection; others are ignored.
    void play(const Cue& cue);
    /// Keeps the markers true to what the unit can do now.
    void refresh();

    /// Selects the unit: its field menu, and markers for all that it can do.
    void showMoveOptions(UnitId unit);
    /// Marks the cell and asks for its menu. A cell that is out of play closes the menu.
    void showFieldMenu(Cell cell);
    /// With its marker.
    void closeFieldMenu();
    /// The move and attack markers, or the preview. The unit stays selected.
    void clearMarkers();
    void deselect();
    /// The way that a unit would take, in red and with nothing to confirm.
    void showDebugPath(const UnitRecord& unit, Cell target);

    /// 0 for none.
    [[nodiscard]] UnitId activeUnit() const { return activeUnit_; }

private:
    struct Offer {
        std::vector<Cell> moves;
        std::vector<AttackOption> attacks;

        bool operator==(const Offer&) const = default;
    };

    [[nodiscard]] Offer offerTo(const UnitRecord& unit) const;
    void show(Offer offer);
    bool tapMarker(Cell cell);
    void tapUnit(const UnitRecord& unit);
    /// Shows the way to `target` in place of the options and the field menu; a second tap there sends the unit.
    void checkMoveTroops(const UnitRecord& unit, Cell target);

    Battle& battle_;
    BattleMap& map_;
    std::function<void(std::optional<Cell>)> onFieldMenu_;
    UnitId activeUnit_ = 0;
    // At most one of these is on the map.
    std::optional<Offer> offer_;
    std::optional<Cell> previewed_;
};

}  // namespace tarkon
