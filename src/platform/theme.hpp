#pragma once

#include "platform/geometry.hpp"

/// The colours that every screen and the platform's own widgets share: dark slate, brass accents, off-white text.
namespace tarkon::theme {

using Color = platform::Color;

inline constexpr Color kPanel = Color::hex(0x2B343C);
inline constexpr Color kPanelDark = Color::hex(0x1C2228);
inline constexpr Color kPanelLight = Color::hex(0x46535E);
inline constexpr Color kWell = Color::hex(0x12161A, 0.78);  ///< A sunken area inside a panel.
inline constexpr Color kEdge = Color::hex(0x5C6872);
inline constexpr Color kBrass = Color::hex(0xC9A24B);
inline constexpr Color kBrassDark = Color::hex(0x8A6A2C);

inline constexpr Color kText = Color::hex(0xEFE8D6);
inline constexpr Color kFaintText = Color::hex(0xA3ADB4);
inline constexpr Color kHeadline = Color::hex(0xECD590);
inline constexpr Color kBetter = Color::hex(0x8FE05A);
inline constexpr Color kWorse = Color::hex(0xFF6E55);

inline constexpr double kEdgeWidth = 0.6;  ///< Of the frames of the platform's own widgets.

}  // namespace tarkon::theme
