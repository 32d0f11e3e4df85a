/*
 * Two overlays lay the briefing over the battle and close at a press. Both draw the same panel;
 * the one for a new round also saves the battle once the panel is drawn, and starts the turn when
 * the overlay has gone. The function at the end registers both with the app.
 */
#include "game/battle/battle_overlay.hpp"
#include "game/mission/briefing_panel.hpp"
#include "rules/battle/turn_loop.hpp"
#include "rules/mission/result.hpp"

namespace tarkon {
namespace {

/// The briefing, until the player touches the screen.
class PopupShowBriefing : public BattleOverlay<> {
public:
    using BattleOverlay::BattleOverlay;

protected:
    void create() override {
        const Group panel = view().newGroup({.name = "briefingPanel"});
        // Gives the panel an area as large as the stage, so that a press beside the drawn blocks
        // counts too.
        panel.newRect({.at = stage().center(), .size = stage().size(), .fill = platform::kTransparent});
        briefingHelper::showBriefing(loca, panel, battle());
        briefingHelper::showContinueLine(loca, panel);
        panel.onPress([this] {
            app.playSound("swipe");
            close(platform::Effect::none, 0);
        });
    }
};

/// The briefing at the start of a turn. It saves the battle, and its closing gives the player his turn.
class PopupNewRound : public PopupShowBriefing {
public:
    using PopupShowBriefing::PopupShowBriefing;

private:
    void create() override {
        // Drawing the panel also evaluates the objectives, so the save that follows holds the
        // battle as that leaves it.
        PopupShowBriefing::create();
        switch (turnStartSave(screen().config())) {
            case TurnStartSave::autosave: screen().save(kAutosaveSlot, SaveKind::turnStart); break;
            case TurnStartSave::versus: screen().save(kVersusSlot, SaveKind::midTurn); break;
            case TurnStartSave::none: break;
        }
        if (!app.session.connectionStatus) app.gotoScene(viewConnect);
    }

    void onHide(platform::Phase phase) override {
        // Other phases are ignored, so the turn does not start while the briefing is still going
        // away.
        if (phase == platform::Phase::did) startTurn(battle());
    }
};

}  // namespace

void defineBriefingOverlays(App& app) {
    define<PopupShowBriefing>(app, popupShowBriefing);
    define<PopupNewRound>(app, popupNewRound);
}

}  // namespace tarkon
