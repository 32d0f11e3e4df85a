/*
 * Keeps the queue of text panels, whose front entry is the current one and stays in place until
 * its closing time has run out.
 */
#include "rules/mission/popups.hpp"

#include <algorithm>
#include <utility>

#include "rules/mission/script.hpp"

namespace tarkon {
namespace {

constexpr Millis kReleaseDelay = 300;

void openFirst(Battle& battle) {
    ++battle.unsettled;
    // Set before the cue is played, since the answer may come from within it.
    battle.mission.popupOpen = true;
    battle.play(cue::OpenPopup{battle.mission.popups.front()});
}

void finishClosing(Battle& battle) {
    MissionState& mission = battle.mission;
    const Popup closed = std::move(mission.popups.front());
    mission.popups.pop_front();
    if (closed.dimsMap) --mission.dimmingEvents;
    if (closed.value.trigger) eventHandler::showEvent(battle, closed.dimsMap);
    if (!mission.popups.empty()) openFirst(battle);
}

}  // namespace

void showPopup(Battle& battle, Popup popup) {
    battle.mission.popups.push_back(std::move(popup));
    // A panel that is still closing holds the front, so a new one waits behind it.
    if (battle.mission.popups.size() == 1) openFirst(battle);
}

void closePopup(Battle& battle) {
    // Taking the flag down here makes a second answer during the closing time do nothing.
    if (!std::exchange(battle.mission.popupOpen, false)) return;
    const InfoPanel& panel = battle.mission.popups.front().value;
    const Millis time = panel.trigger ? panel.closeTime : std::max(panel.closeTime, kReleaseDelay);
    battle.settleAfter(time, [&battle] { finishClosing(battle); });
    --battle.unsettled;
}

}  // namespace tarkon
