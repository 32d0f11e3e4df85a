/*
 * Carries out what a dialog's close button was set to do. `followRoute` visits the route with a
 * `Router`, whose overload for the route's type hides an overlay, removes the dialog, changes the
 * screen or opens a cell overlay.
 */
#include "game/app/return_screen.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "game/app/screen.hpp"

namespace tarkon {
namespace {

struct Router {
    App& app;
    const Group& dialog;

    void operator()(const route::HideOverlay& hide) const {
        app.stage.scenes().hideOverlay(hide.closeOption, hide.closeDelay);
    }

    void operator()(const route::Close& /*close*/) const {
        dialog.remove();
        // An open overlay still needs the blocker beneath it, so it is released only when there is
        // none.
        if (app.stage.scenes().overlay() == nullptr) app.screen().blockContext().release();
    }

    void operator()(const route::ToScreen& to) const {
        // "viewReload" is in the list and is entered; "mapView" is not, so it is logged and the
        // welcome screen is entered instead.
        if (std::ranges::find(kMenuScreens, to.name) != kMenuScreens.end())
            return app.stage.scenes().gotoScene(to.name);
        log::error("There is no screen \"{}\" to return to", to.name);
        app.gotoScene(viewWelcome);
    }

    void operator()(const route::ToCellOverlay& to) const { app.showOverlay(to.overlay, to.cell); }
};

}  // namespace

void followRoute(App& app, const ReturnScreen& returnScreen, const Group& dialog) {
    // The route may live in the dialog, which following it removes.
    std::visit(Router{app, dialog}, ReturnScreen(returnScreen));
}

}  // namespace tarkon
