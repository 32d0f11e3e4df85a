#include "game/battle/battle_overlay.hpp"
#include "game/mission/briefing_panel.hpp"
#include "game/ui/widgets.hpp"
#include "rules/battle/turn_loop.hpp"
#include "rules/mission/result.hpp"

namespace tarkon {
namespace {

constexpr double kContinueRise = 14;  ///< From the screen's foot.

/// The briefing, until the player touches the screen.
class PopupShowBriefing : public BattleOverlay<> {
public:
    using BattleOverlay::BattleOverlay;

protected:
    /// Nothing else says that the map waits for a click.
    void showContinueLine(const Group& panel) const {
        const Point at{stage().center().x, stage().area().bottom - kContinueRise};
        const Text line = panel.newText({.text = loca("info_continue"),
                                         .at = at,
                                         .font = MAINFONT,
                                         .fontSize = theme::kLabelSize,
                                         .color = theme::kHeadline,
                                         .name = "continue"});
        UI::showRoundedRect(panel, {.at = at, .size = {line.size().width + 16, line.size().height + 6}});
        line.toFront();
        line.to({.time = 1600,
                 .alpha = 0.45,
                 .easing = platform::Easing::continuousLoop,
                 .iterations = platform::kForever});
    }

    void create() override {
        const Group panel = view().newGroup({.name = "briefingPanel"});
        panel.newRect({.at = stage().center(), .size = stage().size(), .fill = platform::kTransparent});
        briefingHelper::showBriefing(loca, panel, battle());
        showContinueLine(panel);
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
        PopupShowBriefing::create();
        switch (turnStartSave(screen().config())) {
            case TurnStartSave::autosave: screen().save(kAutosaveSlot, SaveKind::turnStart); break;
            case TurnStartSave::versus: screen().save(kVersusSlot, SaveKind::midTurn); break;
            case TurnStartSave::none: break;
        }
        if (!app.session.connectionStatus) app.gotoScene(viewConnect);
    }

    void onHide(platform::Phase phase) override {
        if (phase == platform::Phase::did) startTurn(battle());
    }
};

}  // namespace

void defineBriefingOverlays(App& app) {
    define<PopupShowBriefing>(app, popupShowBriefing);
    define<PopupNewRound>(app, popupNewRound);
}

}  // namespace tarkon
