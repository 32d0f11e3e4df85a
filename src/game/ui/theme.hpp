#pragma once

#include "game/app/graphics.hpp"
#include "platform/theme.hpp"
#include "rules/state/ids.hpp"

/// The look that all screens share, beside the colours of `platform/theme.hpp`.
namespace tarkon::theme {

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
inline constexpr const char* kFlagSheet = "assets/flag/flag_round_sheet.png";  ///< The frame is `flagFrame`.
inline constexpr const char* kStarSheet = "assets/sprite/event_stars.png";     ///< The frame is the stars plus 1.
inline constexpr const char* kSkillSheet = "assets/sprite/skill_icons_sheet.png";

/// The frame of a nation's flag on `kFlagSheet`, and on the sheet of generals' flags: both hold the flags in the order
/// of the nations' ids.
constexpr int flagFrame(NationId nation) {
    return nation.value();
}

inline constexpr const char* kTutor = "assets/tutor.png";
inline constexpr const char* kGlowRing = "assets/particle/glowRing2.png";

}  // namespace tarkon::theme
