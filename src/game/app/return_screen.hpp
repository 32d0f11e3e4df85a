#pragma once

#include <string>
#include <variant>

#include "game/app/graphics.hpp"
#include "game/app/scene_names.hpp"

namespace tarkon {

class App;

namespace route {

/// Hides the open overlay.
struct HideOverlay {
    platform::Effect closeOption = platform::Effect::slideRight;
    Millis closeDelay = 700;
};

/// Removes the dialog. The screen's blocker is released, unless an overlay stays open above it.
struct Close {};

/// Enters one of `kMenuScreens`. The name may come from the server: any other leads to the main menu.
struct ToScreen {
    std::string name{viewWelcome.name};
};

/// Opens an overlay of a map cell in place of the one that holds the dialog.
struct ToCellOverlay {
    OverlayName<CellOverlayParams> overlay = popupUnitInfo;
    CellOverlayParams cell;
};

}  // namespace route

/// What a dialog's close button does: `.returnScreen = route::Close{}`.
using ReturnScreen = std::variant<route::HideOverlay, route::Close, route::ToScreen, route::ToCellOverlay>;

/// `dialog` is the group that the dialog was drawn into.
void followRoute(App& app, const ReturnScreen& returnScreen, const Group& dialog = {});

}  // namespace tarkon
