#pragma once

#include "game/app/graphics.hpp"

/// The look that all screens share: dark slate, brass accents, off-white text.
namespace tarkon::theme {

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

// Font sizes.
inline constexpr double kSmallSize = 6;
inline constexpr double kBodySize = 7;
inline constexpr double kLabelSize = 9;
inline constexpr double kTitleSize = 13;

inline constexpr double kMargin = 8;         ///< Between a frame and what it holds.
inline constexpr double kHeaderHeight = 26;  ///< Of a dialog's title band, and of the top bar of a screen.
inline constexpr double kHairline = 0.5;
inline constexpr double kCorner = 2;

// Faces of buttons.
inline constexpr const char* kBrownButton = "assets/buttons/button_brown.png";
inline constexpr const char* kGreyButton = "assets/buttons/button_darkgrey.png";
inline constexpr const char* kGreenButton = "assets/buttons/button_green.png";
inline constexpr const char* kLightGreenButton = "assets/buttons/button_lightGreen.png";
inline constexpr const char* kRedButton = "assets/buttons/button_red.png";

// Sheets.
inline constexpr const char* kPortraitSheet = "assets/sprite/general_detail_head.png";
inline constexpr const char* kFlagSheet = "assets/flag/flag_round_sheet.png";  ///< The frame is the nation's id.
inline constexpr const char* kStarSheet = "assets/sprite/event_stars.png";     ///< The frame is the stars plus 1.
inline constexpr const char* kSkillSheet = "assets/sprite/skill_icons_sheet.png";

inline constexpr const char* kTutor = "assets/tutor.png";
inline constexpr const char* kGlowRing = "assets/particle/glowRing2.png";

}  // namespace tarkon::theme
