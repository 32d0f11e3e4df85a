#pragma once

#include "platform/geometry.hpp"

/// The colours of the platform's own widgets: slate, brass and off-white, as in the game.
namespace tarkon::platform::theme {

inline constexpr Color kPanel = Color::hex(0x23292F);
inline constexpr Color kWell = Color::hex(0x14181C);
inline constexpr Color kEdge = Color::hex(0x5C666F);
inline constexpr Color kAccent = Color::hex(0xC9A356);
inline constexpr Color kText = Color::hex(0xEFE9DB);
inline constexpr Color kFaintText = Color::hex(0x8D959C);
inline constexpr double kEdgeWidth = 0.6;

}  // namespace tarkon::platform::theme
