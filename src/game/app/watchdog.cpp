/*
 * Probes the network again and again, and moves the game to the connect screen when a probe fails.
 * `start` schedules `checkConnection`, whose answer calls `start` again, so the delay counts from
 * the answer and probes of one chain never overlap.
 */
#include "game/app/watchdog.hpp"

#include "game/app/app.hpp"

namespace tarkon {

void Watchdog::start() {
    app_.stage.scheduler().after(CONNECTION_DELAY,
                                 lifetime_.guard([this] { checkConnection([this](bool) { start(); }); }));
}

void Watchdog::checkConnection(std::function<void(bool connected)> then) {
    app_.backend.checkNetworkConnection([this, then = std::move(then)](bool connected) {
        app_.session.connectionStatus = connected;
        const platform::SceneManager& scenes = app_.stage.scenes();
        const bool offersRetry = scenes.currentName() == viewConnect.name || scenes.overlayName() == popupEndRound.name;
        if (!connected && !offersRetry) app_.gotoScene(viewConnect);
        if (then) then(connected);
    });
}

}  // namespace tarkon
