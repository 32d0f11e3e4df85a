#pragma once

#include <memory>

#include "game/battle/map/sites.hpp"

namespace tarkon {

class Markers;

/// The picture of a battle. It reads the records and never changes them, and needs neither a scene nor the `App`.
class BattleMap {
public:
    /// Draws into a new group of `parent`. The battle must outlive the map.
    BattleMap(const Group& parent, const Battle& battle, const MapStyle& style = {});
    BattleMap(const BattleMap&) = delete;
    BattleMap& operator=(const BattleMap&) = delete;
    ~BattleMap();

    /// Redraws whatever differs from the records; all of it when the grid has another size. Play the cues first.
    void refresh();
    /// Animates a figure or shows an effect. Other cues are ignored.
    void play(const Cue& cue);

    void setStyle(const MapStyle& style);
    /// Symbols and large labels in place of figures and flags.
    void setStrategic(bool strategic);
    [[nodiscard]] bool strategic() const { return strategic_; }

    /// Its coordinates are map units. Moving and scaling it is all that a camera does.
    [[nodiscard]] const Group& group() const { return map_; }
    /// These two last until the map is drawn anew for another size or style.
    [[nodiscard]] const MapCanvas& canvas() const;
    [[nodiscard]] Markers& markers() const;

    /// The cell at a point of the stage, which may lie off the grid.
    [[nodiscard]] Cell cellAt(Point onStage) const;
    [[nodiscard]] Point stagePointOf(Cell cell) const;
    /// The unit's figure; no object when it has none.
    [[nodiscard]] Group figureOf(UnitId unit) const;
    /// The box of the unit's picture in map units, while the player sees it.
    [[nodiscard]] std::optional<Rect> pictureOf(UnitId unit) const;
    [[nodiscard]] std::vector<PlaceLabel> placeLabels() const;

private:
    struct Drawing;

    void drawAnew(MapStyle style);
    void showView() const;

    const Battle& battle_;
    Group map_;
    std::unique_ptr<Drawing> drawing_;
    bool strategic_ = false;
};

}  // namespace tarkon
