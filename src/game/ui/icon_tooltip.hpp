#pragma once

#include <string>

#include "game/app/graphics.hpp"

namespace tarkon::UI {

/// A tap on `icon` explains it in a tooltip at its side, above everything. There is one such tooltip at a time; it goes
/// when it or its icon is tapped, and when its icon is removed, moved or covered.
void explainOnTap(const Object& icon, std::string text, std::string header = {});

}  // namespace tarkon::UI
