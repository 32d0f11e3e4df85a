#pragma once

#include "platform/display.hpp"
#include "platform/stage.hpp"

/// The part of the display list that every screen speaks of.
namespace tarkon {

using platform::Align;
using platform::Color;
using platform::Group;
using platform::Image;
using platform::kBlack;
using platform::kWhite;
using platform::Object;
using platform::Point;
using platform::Rect;
using platform::Shape;
using platform::Size;
using platform::Text;
namespace anchor = platform::anchor;

inline constexpr const char* MAINFONT = "OSR.ttf";
inline constexpr const char* HEADLINEFONT = "OSS.ttf";
inline constexpr const char* BOLDFONT = "OSE.ttf";

}  // namespace tarkon
