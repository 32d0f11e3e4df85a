#pragma once

#include <optional>
#include <string>

#include "rules/state/general.hpp"
#include "rules/state/ids.hpp"

namespace tarkon {

enum class PanelAlign { left, center, right };
constexpr auto wordsOf(PanelAlign) {
    return words("left", "center", "right");
}

/// The text panel at the bottom of the screen, for events, tutorial steps and hints. Lengths are in content units.
struct InfoPanel {
    std::string text;                     ///< An event without one shows no panel.
    std::optional<std::string> headline;  ///< An empty one takes its room too.
    std::optional<double> x;              ///< Its centre; the screen's by default.
    std::optional<double> y;              ///< Its bottom edge; the screen's by default.
    std::optional<double> width;          ///< The screen's by default.
    double height = 0;                    ///< Of the headline's box; 0 fits the headline.
    double fontSize = 10;
    PanelAlign align = PanelAlign::left;
    double alpha = 0;                           ///< Of the black rectangle right behind the text.
    std::optional<double> textPositionOffsetX;  ///< Shifts the text right. Any value, 0 too, narrows its box.
    bool trigger = false;                       ///< Closing it takes the turn's next event.
    double closeTime = 200;                     ///< Milliseconds.
    bool showTutor = false;                     ///< A figure stands beside it, in place of a picture.
    std::optional<int> showTutorPic;            ///< That figure's portrait frame; the adviser by default.

    bool operator==(const InfoPanel&) const = default;
};

/// A picture beside a panel's text: a frame of a sheet, or an image. Files call either "source".
struct PanelPicture {
    int frame = 0;
    std::string image;
    std::optional<UnitAssets> unitSheet;  ///< The frame is a unit: of the allied sheet for `allied`, else the axis one.
    bool pictureSheet = false;            ///< The frame is a general's portrait.
    double width = 70;
    double height = 84;
    double offset = 0;          ///< How far an image may rise above the panel.
    double pictureBoarder = 0;  ///< Gap to the text.
    std::optional<double> x;    ///< The panel's left edge by default.
    std::optional<double> y;

    bool operator==(const PanelPicture&) const = default;
};

/// What surrounds a panel.
struct InfoExtras {
    bool backgroundShadow = false;  ///< A black shade over the screen.
    double backgroundShadowAlpha = 0.2;
    bool blockBackground = false;  ///< Touches beside the panel reach nothing.
    std::optional<PanelPicture> picture;
    bool infoPicInside = false;  ///< The picture narrows the text and is centred on the panel's height.

    bool operator==(const InfoExtras&) const = default;
};

void describe(json::Node& node, InfoPanel& panel);
void describe(json::Node& node, PanelPicture& picture);
void describe(json::Node& node, InfoExtras& extras);

}  // namespace tarkon
