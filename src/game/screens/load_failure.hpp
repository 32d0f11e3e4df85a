#pragma once

#include <string>

#include "game/ui/widgets.hpp"
#include "profile/api/reply.hpp"

namespace tarkon {

class App;

/// For a screen that the server has left with nothing to show: the reason, and one button that leads on. The message
/// goes before `onTap` runs.
void showLoadFailure(App& app, const Group& container, const api::Error& error, const std::string& caption,
                     UI::Action onTap);

/// The same with the way to the main menu.
void showLoadFailure(App& app, const Group& container, const api::Error& error);

}  // namespace tarkon
