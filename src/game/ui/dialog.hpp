#pragma once

#include <optional>
#include <string>

#include "game/app/return_screen.hpp"
#include "game/ui/widgets.hpp"

namespace tarkon::UI {

enum class PopupLayout {
    box,   ///< `size`, around `at`.
    page,  ///< The whole screen.
    side,  ///< `size.width` wide and as high as the screen, at its right edge.
};

/// The route of the boxes that overlays show in the middle of the screen.
inline constexpr route::HideOverlay kZoomAway{platform::Effect::zoomInOutFade, 200};

struct PopupBoxOption {
    std::string headline;
    PopupLayout layout = PopupLayout::box;
    Place at;
    Size size{300, 250};
    Align headlineAlign = Align::right;
    double headlineSize = theme::kTitleSize;
    double headlineIndent = 0;  ///< Room at the title band's left end, for currency bars or a flag.

    std::optional<Color> fillColor;  ///< In place of slate.
    std::string backdrop;            ///< A picture that covers the frame,
    double backdropAlpha = 0.2;      ///< this strongly.
    bool innerPanel = false;         ///< A sunken panel behind all of `PopupBox::inner`.

    bool displayContent = false;  ///< A sunken box under the title band that holds `contentText`.
    std::string contentText;
    Align contentAlign = Align::left;
    double contentFontSize = 8;
    double contentReserve = 0;  ///< The height that the text leaves free at the frame's foot, by shrinking.
    Color innerFillColor = theme::kWell;
    Color innerStrokeColor = theme::kEdge;

    double blockScreen = 0;  ///< The alpha of a blocker behind the frame; at 0, input beside the frame passes.
    bool block = true;       ///< The frame swallows input.
    bool slide = false;      ///< It slides in from the right.

    bool closeRemove = false;   ///< No close button.
    Action onClose;             ///< Runs at a tap on the close button, before the route is followed.
    ReturnScreen returnScreen;  ///< By default the overlay slides away.
};

/// The sunken box of a dialog. Draw more into `layer`, from `area.bottom` on, and call `fit`.
struct ContentBox {
    Group layer;
    Text text;
    Rect area;  ///< What the text takes; without one, a line along the box's top.
    Shape box;

    /// Lets the box grow down around all that `layer` holds, and returns its new bottom edge.
    double fit() const;
};

/// All rectangles are in the coordinates of the container, which `layer` shares.
struct PopupBox {
    Group dialog;  ///< Blocker, frame and `layer`; `route::Close` removes it.
    Group layer;   ///< Draw here: it slides and closes with the frame.
    Rect frame;
    Rect inner;  ///< The room under the title band, within the margins.
    Text headline;
    Object closeButton;  ///< Named "close".
    ContentBox content;  ///< With `displayContent`.
};

/// The frame of every page, panel and box: a title band with the headline and a red close button.
PopupBox showPopupBox(App& app, const Group& container, const PopupBoxOption& option);

/// The view of the open overlay, else of the screen: the container for a dialog that must lie above all of it.
Group frontView(const App& app);

enum class ConfirmTyp {
    confirm,  ///< The left button is red, and cancels.
    proceed,  ///< Both buttons lead on.
};

struct ConfirmBoxContent {
    ConfirmTyp typ = ConfirmTyp::confirm;
    std::string headline;
    std::string text;
    std::string buttonName1;  ///< Of the left button.
    std::string buttonName2;
    Action onButton1;  ///< Each runs after the box has gone.
    Action onButton2;
};

/// A question with two buttons in the middle of the screen. It blocks all else until one is chosen.
Group showConfirmBox(App& app, const Group& container, const ConfirmBoxContent& content);

}  // namespace tarkon::UI
