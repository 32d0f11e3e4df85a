#pragma once

#include "game/battle/map/canvas.hpp"

namespace tarkon {

/// A sea mark can be put on the map without being seen, or tapped.
[[nodiscard]] bool isConcealed(const FieldBuilding& building);

/// A place's name as the map shows it.
struct PlaceLabel {
    Cell cell;
    std::string text;
    Rect plate;  ///< In map units.

    bool operator==(const PlaceLabel&) const = default;
};

/// The buildings, with their flags, names, smoke and target markers.
class Sites {
public:
    explicit Sites(const MapCanvas& canvas);

    void refresh();
    /// Those drawn now, in the order of the cells.
    [[nodiscard]] std::vector<PlaceLabel> labels() const;

private:
    struct Look {
        FieldBuilding building;
        NationId owner = 0;

        bool operator==(const Look&) const = default;
    };

    struct Site : Drawn<Look> {
        Image picture;
        Image flag;
        std::optional<Rect> plate;  ///< Under its name, if it has one.
    };

    void draw(Site& site, Point at) const;
    void drawStrategicLabel(Site& site, Point at, bool pulsing) const;
    /// A unit that is seen on a building pushes it into the background.
    void makeWay(const Site& site, const UnitRecord* occupant) const;

    const MapCanvas& canvas_;
    Group labels_;
    PerCell<Site> sites_;
};

}  // namespace tarkon
