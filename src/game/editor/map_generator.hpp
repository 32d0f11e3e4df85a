#pragma once

#include <functional>
#include <string>

#include "game/battle/battle_observer.hpp"
#include "game/ui/buttons.hpp"
#include "game/ui/dialog.hpp"
#include "rules/editor/map_editor.hpp"

namespace tarkon {

class MapView;

/// The map editor of a debug run: a column of buttons at the right edge, pickers, and the menus of a unit, a building
/// and the map's size. It keeps every tap on the map; the changes themselves are `mapGeneratorHelper`'s.
class MapGenerator : public BattleObserver {
public:
    explicit MapGenerator(MapView& screen);

    bool takesTap(Cell cell) override;

    // What a test or the button column opens.
    void showTerrainPicker();
    void showBasicPicker();
    void showUnitPicker();
    void showNationPicker();
    void showBuildingPicker();
    void showMapMenu();
    void showUnitMenu(UnitId id);
    void showBuildingMenu(Cell cell);
    void saveMapData();
    void showScenarioData();

private:
    using Action = std::function<void()>;

    [[nodiscard]] mapGeneratorHelper::EditorState& state() const;
    [[nodiscard]] Battle& battle() const;
    [[nodiscard]] std::string loca(std::string_view key) const;

    void drawColumn();
    void drawToggle();
    void changeTile(Cell cell);
    void labelPainted(Cell cell) const;
    /// Shows what the rules refused, and says whether they took it.
    template <class Value>
    bool report(const Result<Value>& result) const;
    void changed() const;

    UI::PopupBox openPopup(const std::string& headline, Size size, double headlineSize = 9, Point at = {});
    void closePopup() const;
    /// The rows of a list popup.
    [[nodiscard]] Group listOf(const UI::PopupBox& box) const;
    void addRow(const Group& list, double y, const std::string& text, bool chosen, Action onTap,
                double indent = 0) const;
    void addBar(const Group& layer, Rect area, const std::string& text, Action onTap,
                const std::string& name = {}) const;
    [[nodiscard]] Action editing(Action change, bool closes) const;
    double addOrderFields(const Group& list, UnitId id, double width, double y) const;

    MapView& screen_;
    UI::Button modeButton_;
};

}  // namespace tarkon
