#pragma once

#include "game/app/settings.hpp"
#include "game/battle/map/battle_map.hpp"

namespace tarkon {

struct ZoomLimits {
    double mapScaleMin = 1;
    double mapScaleMax = 1;
    double switchSymbolScale = 0.7;  ///< Below it the strategic view is shown.
};

ZoomLimits zoomLimitsOf(const ScenarioConfig& config, Device device);

enum class Direction { left, right, up, down };

/// Moves and scales a map on a screen. The offset is where the centre of cell (0, 0) lies.
class Camera {
public:
    Camera(BattleMap& map, const platform::Stage& stage, ZoomLimits limits);

    [[nodiscard]] Point offset() const { return map_.group().position(); }
    [[nodiscard]] double scale() const { return scale_; }

    /// The map is shown at the scale nearest to `scale` at which its cells lie on whole pixels, which depends on the
    /// window's size.
    void followWindow() const;

    /// Brings the cell to the middle of the screen, as far as the map's edges allow.
    void pan(const cue::Pan& pan);

    /// The map follows a finger.
    void drag(Point movement);
    /// Zooms by `factor`; what lies at `center`, a point of the stage, stays there.
    void pinch(Point center, double factor);
    /// One notch of the wheel.
    void zoomStep(bool in);

    /// Glides toward that edge of the map until it is there or is stopped.
    void scroll(Direction direction);
    void stopScrolling();

private:
    /// The lowest offset at which the map still fills the screen, less `overshoot`.
    [[nodiscard]] Point lowestOffset(Point overshoot = {}) const;
    [[nodiscard]] bool canZoom(bool in) const;
    [[nodiscard]] Point shownScale() const;
    [[nodiscard]] Point onScreen(Point onMap) const;
    void zoomBy(double factor);
    void moveTo(Point offset, Point lowest);

    BattleMap& map_;
    const platform::Stage& stage_;
    ZoomLimits limits_;
    double scale_ = 1;
    platform::Transition pan_;
};

}  // namespace tarkon
