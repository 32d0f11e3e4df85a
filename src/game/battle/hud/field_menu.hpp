#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/app/scene_names.hpp"
#include "game/battle/battle_observer.hpp"
#include "game/battle/hud/unit_bar.hpp"
#include "rules/battle/field_actions.hpp"

namespace tarkon {

class MapView;

/// All that the player is shown about one cell: its figures in the HUD's bar, the bar of its unit, and a button for
/// each command that it offers. It stays true to the records for as long as it is open.
class FieldMenu : public BattleObserver {
public:
    explicit FieldMenu(MapView& screen);

    void showFieldMenu(std::optional<Cell> cell) override;
    void refresh() override;

private:
    /// What the menu was drawn from.
    struct Look {
        TerrainId geography = 0;
        std::optional<int> buildingHp;
        std::vector<FieldAction> actions;
        std::vector<int> refuelAmounts;
        UnitId unit = 0;  ///< Only one that the player sees.
        int honor = 0;
        FuelFigure fuel;

        bool operator==(const Look&) const = default;
    };

    [[nodiscard]] Look lookOf(Cell cell) const;
    void draw();
    void drawTerrainFigures() const;
    void drawColumn();
    void drawRefuelRow(Rect unitBar);
    Group addButton(int frame, Point at, double size, std::string name, platform::Action command) const;

    void showStandingOrder(const UnitRecord& unit) const;
    /// The first time that the player selects a unit of a type, its description pops up, and his profile notes it
    /// here and on the server.
    void previewAtFirstSight(const UnitRecord& unit) const;

    void run(FieldAction action) const;
    void openOverlay(OverlayName<CellOverlayParams> overlay, BuildList typ = {}) const;

    MapView& screen_;
    Group menu_;
    std::optional<Cell> cell_;
    Look look_;
    bool showUnitInfo_ = false;  ///< A unit has been shown in this battle. The first is not introduced.
};

}  // namespace tarkon
