#pragma once

#include <string>
#include <vector>

#include "sim/bot/hands.hpp"
#include "support/battle_play.hpp"

namespace tarkon::test {

/// Gives the bot's commands as a player does: by tapping the unit, then the cell of the move or the target, or the
/// buttons of the field menu and its overlays. A command that the rules refuse is not offered, and is refused here too.
class TappingHands : public sim::bot::Hands {
public:
    /// The game must outlive the hands, and stay in the battle while they are used.
    explicit TappingHands(BattlePlay& game) : game_(game) {}

    bool move(Battle& battle, UnitId unit, Cell target) override;
    bool attack(Battle& battle, UnitId unit, Cell target) override;
    bool bomb(Battle& battle, UnitId unit, Cell target) override;
    bool bark(Battle& battle, UnitId unit, BarkLocation location) override;
    bool refuel(Battle& battle, UnitId unit, int amount) override;
    bool upgrade(Battle& battle, Cell cell) override;
    bool buy(Battle& battle, Cell cell, BuildList list, ArtId artId) override;
    bool addGeneral(Battle& battle, UnitId unit, const GeneralRecord& general, int place) override;
    /// Lets time pass, and taps away the popups that come.
    void await(Battle& battle) override;

    /// Commands that the rules offered but the screen did not let the player give, one line each.
    [[nodiscard]] const std::vector<std::string>& untappable() const { return untappable_; }
    /// Commands given, by taps.
    [[nodiscard]] int given() const { return given_; }

private:
    /// Whether the player may give a command now.
    [[nodiscard]] bool ready(const Battle& battle);
    /// Taps the cell with nothing selected, so that its field menu opens, or the unit on it is selected.
    void openMenuAt(Cell cell);
    /// Selects the unit afresh, with its markers.
    void select(UnitId unit);
    /// A second tap on the selected unit lets it go.
    void letGo();
    void closeOverlays();
    /// Taps the button of the field menu, if the screen shows it; else notes whether it should have.
    bool tapButton(const std::string& name, bool offered, const std::string& command);
    bool strike(Battle& battle, UnitId unit, Cell target, const std::string& command);

    BattlePlay& game_;
    std::vector<std::string> untappable_;
    int given_ = 0;
};

}  // namespace tarkon::test
