/*
 * Turns the battle's cues into overlays and its phase into a veil over the screen. play() reacts
 * to single events, while refresh() compares what should be visible with what is and changes just
 * the difference, so it may run any number of times. The computer's turn also hides the HUD and
 * brings a hidden copy of the briefing's header into being, which goes again when that turn ends.
 */
#include "game/battle/hud/turn_flow.hpp"

#include "game/battle/map_view.hpp"
#include "game/mission/briefing_panel.hpp"
#include "game/ui/popup_info.hpp"
#include "game/ui/waiting.hpp"
#include "rules/mission/popups.hpp"

namespace tarkon {
namespace {

constexpr Color kComputerVeil{0.4, 0.4, 0, 0.3};
constexpr Color kEventVeil = kBlack.withAlpha(0.5);

// The first match wins, so the computer's veil also covers a mission that dims the map. When
// neither applies but no commands are taken, kUnseen is used instead of 0, so that the veil still
// catches touches.
Color veilOf(const Battle& battle) {
    if (battle.phase == Phase::computer) return kComputerVeil;
    if (battle.mission.dimsMap()) return kEventVeil;
    return kBlack.withAlpha(battle.takesCommands() ? 0 : BlockContext::kUnseen);
}

}  // namespace

TurnFlow::TurnFlow(MapView& screen) : screen_(screen), veil_(UI::createBlockContext(screen.layers().BlockLayer)) {
    // Hidden through the computer's turn, the HUD comes back at its end without a frame spent repainting it.
    screen.layers().UILayout.keepPainted();
    briefingHelper::preloadBriefing(screen.stage());
}

// A cue holds one alternative at a time, so at most one of these branches opens something.
void TurnFlow::play(const Cue& cue) {
    if (const auto* open = std::get_if<cue::OpenPopup>(&cue)) openPopup(open->popup);
    if (std::holds_alternative<cue::NewRound>(cue)) screen_.app.showOverlay(popupNewRound);
    if (std::holds_alternative<cue::EndRound>(cue)) screen_.app.showOverlay(popupEndRound);
}

void TurnFlow::openPopup(const Popup& popup) const {
    // Closing the popup reports back to the rules. The handler keeps a reference to the battle,
    // which therefore has to outlive the overlay.
    screen_.app.showOverlay(popupInfo, {.value = popup.value,
                                        .option = popup.option,
                                        .onClose = [&battle = screen_.battle()] { closePopup(battle); }});
}

void TurnFlow::refresh() {
    const Battle& battle = screen_.battle();
    // The shape stores its colour in two parts, an opaque fill and its own alpha, which are joined
    // again for the comparison. For kEventVeil these are black and 0.5.
    if (const Color veil = veilOf(battle); veil != veil_.fill().withAlpha(veil_.alpha())) {
        veil_.setFill(veil.withAlpha(1));
        veil_.setAlpha(veil.a);
    }
    const Group& hud = screen_.layers().UILayout;
    if (const bool shown = battle.phase != Phase::computer; shown != hud.visible()) hud.setVisible(shown);
    prepareBriefing(battle.phase == Phase::computer);
}

/// Kept painted, the copy leaves the briefing's first frames, which zoom it in, nothing large to paint.
void TurnFlow::prepareBriefing(bool computerTurn) {
    // The copy's existence is the record of what was done: if it already matches the phase, there
    // is nothing to do.
    if (computerTurn == briefingAhead_.exists()) return;
    if (!computerTurn) return briefingAhead_.remove();
    briefingAhead_ = screen_.layers().BlockLayer.newGroup();
    briefingAhead_.setVisible(false);
    briefingHelper::showHeader(screen_.loca, briefingAhead_, screen_.battle());
    briefingAhead_.keepPainted();
}

}  // namespace tarkon
