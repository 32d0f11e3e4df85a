#pragma once

#include <string>

#include "game/battle/map/canvas.hpp"
#include "rules/units/fuel.hpp"
#include "rules/units/hiding.hpp"

namespace tarkon {

/// One unit on the map: its picture with all its marks, and its symbols for the strategic view.
class UnitFigure {
public:
    /// The groups that its three parts go into.
    struct Homes {
        Group figures;
        Group symbols;
        Group generals;
    };

    /// The unit must stand on a cell.
    UnitFigure(const MapCanvas& canvas, const Homes& homes, const UnitRecord& unit);
    UnitFigure(const UnitFigure&) = delete;
    UnitFigure& operator=(const UnitFigure&) = delete;
    ~UnitFigure();

    /// Follows the record. It is put on the unit's cell unless a cue is taking it there.
    void refresh(const UnitRecord& unit);

    void play(const cue::Walk& walk);
    void play(const cue::Lunge& lunge);
    void play(const cue::Appear& appear) const;
    void play(const cue::Fade& fade);

    [[nodiscard]] bool fading() const { return fade_.active(); }
    /// Around the centre of the cell on which the unit is seen.
    [[nodiscard]] const Group& group() const { return figure_; }
    /// The box of its picture in map units, masked to the cell's hexagon when drawn.
    [[nodiscard]] Rect pictureBounds() const;

private:
    struct Look {
        ArtId artId = 0;
        ArtId transport = 0;
        NationId owner = 0;
        std::string_view relation;
        int health = 0;  ///< In twelfths.
        int honor = 0;
        Moral moral = Moral::normal;
        FuelGauge fuel = FuelGauge::hidden;
        bool ready = false;
        bool hiding = false;
        bool target = false;
        bool radar = false;
        bool onNamedPlace = false;
        std::string text;
        int portrait = 0;  ///< 0 without a general.
        int rank = 0;

        bool operator==(const Look&) const = default;
    };

    [[nodiscard]] Look lookOf(const UnitRecord& unit) const;
    void drawPulses(const UnitRecord& unit);
    void drawPicture(const UnitRecord& unit);
    void drawMarks(const UnitSpec& type);
    void drawSymbol(const UnitSpec& type);
    void drawGeneral(const GeneralRecord& general);
    void face(Facing facing);
    void standOn(Cell cell);
    /// From the first point to the last, each stretch in `stepTime`.
    void travel(std::vector<Point> way, Millis delay, Millis stepTime);

    const MapCanvas& canvas_;
    Group figure_;
    Group symbol_;
    Group symbolGeneral_;
    Image pic_;
    Drawn<Look> drawn_;
    Cell cell_;
    Facing facing_;
    bool dimmed_ = false;
    platform::Transition motion_;
    platform::Transition fade_;
};

}  // namespace tarkon
