#pragma once

#include <array>

#include "game/battle/battle_observer.hpp"
#include "game/ui/buttons.hpp"

namespace tarkon {

class MapView;
enum class Device;

inline constexpr double kHudBarHeight = 20;

/// By how much the battle's buttons grow for fingers, or shrink for a mouse.
double buttonScaleFactor(Device device);

/// The bar along the top of the battle: the nation's stocks, and the buttons for briefing, settings, the next unit and
/// the end of the turn.
class Hud : public BattleObserver {
public:
    /// Where the bar is free for the figures of a cell.
    static constexpr double kFreeFrom = 230;

    explicit Hud(MapView& screen);

    void play(const Cue& cue) override;
    void refresh() override;

    // What the tutorial's tour points at. Each is a group in the screen's coordinates.
    [[nodiscard]] const Group& resourceBar() const { return resourceBar_; }
    [[nodiscard]] const Group& nextTurnButton() const { return nextTurnButton_; }
    [[nodiscard]] const Group& nextUnitButton() const { return nextUnitButton_; }
    /// The middle of a stock's icon and number.
    [[nodiscard]] static Point placeOf(Currency currency);

private:
    void drawResourceBar();
    void drawButtons();
    UI::Button addButton(const char* icon, double x, UI::Action action);
    void drawSeparator(double x) const;
    void drawDebugButton() const;
    void showBriefing() const;
    void showSetupOnceSettled();

    MapView& screen_;
    Group bar_;
    Group resourceBar_;
    std::array<Text, 3> counters_;  ///< By `Currency`.
    Group nextTurnButton_;
    Group nextUnitButton_;
    Text nextUnitAmount_;
    bool setupWanted_ = false;
};

/// Gives the screen all that it shows beside the map.
void attachInterface(MapView& screen);

}  // namespace tarkon
