#pragma once

#include <vector>

#include "game/battle/map/canvas.hpp"
#include "rules/units/options.hpp"

namespace tarkon {

/// What is laid on the map for the selected unit. It only draws; `Selection` decides. The objects are named
/// "move 4,7", "attack 4,7", "bomb 4,7", "confirm" and "selected".
class Markers {
public:
    /// Starts reading their pictures, so that the first tap does not wait for them.
    Markers(const MapCanvas& canvas, const Group& map);

    /// The frame round the cell whose field menu is open.
    void showSelectField(Cell cell);
    void clearSelectField() const { SelectField_.remove(); }

    // Each of these takes the place of the other.
    void showOptions(const std::vector<Cell>& moves, const std::vector<AttackOption>& attacks);
    /// Blinking arrows from `from` along the path, and the marker that confirms the move.
    void showPreview(Cell from, const dijkstra::Path& path, Cell target, Color confirmTint = kWhite);
    void clearStep() const { Step_.remove(); }

    /// Concerns what is there now: later markers are shown in any case.
    void setShown(bool shown) const;
    [[nodiscard]] bool stepIsShown() const { return Step_.visible(); }

private:
    void newStep();
    void showPathArrow(Cell from, Cell to) const;

    const MapCanvas& canvas_;
    Group map_;
    Group Step_;
    Image SelectField_;
};

}  // namespace tarkon
