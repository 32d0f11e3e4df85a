#include "game/ui/dialog.hpp"

#include <algorithm>

#include "game/app/app.hpp"
#include "game/ui/buttons.hpp"
#include "game/ui/waiting.hpp"

namespace tarkon::UI {
namespace {

using theme::kHeaderHeight;
using theme::kMargin;

constexpr double kContentPadding = 6;
constexpr Millis kSlideTime = 800;

Rect frameOf(const PopupBoxOption& option, Rect screen, Point center) {
    switch (option.layout) {
        case PopupLayout::page: return screen;
        case PopupLayout::side: return {screen.right - option.size.width, screen.top, screen.right, screen.bottom};
        case PopupLayout::box: break;
    }
    return Rect::around(center, option.size);
}

void drawDropShadow(const Group& layer, Rect frame) {
    for (const double spread : {1.0, 2.5, 4.5}) {
        const Rect shade = frame.grown(spread);
        layer.newRect(
            {.at = shade.center(), .size = shade.size(), .cornerRadius = spread, .fill = kBlack.withAlpha(0.14)});
    }
}

Shape drawSlate(const Group& layer, Rect frame, std::optional<Color> fill = std::nullopt) {
    Shape slate = layer.newRect(
        {.at = frame.center(), .size = frame.size(), .fill = fill.value_or(theme::kPanel), .name = "frame"});
    if (!fill) slate.setGradient({theme::kPanel, theme::kPanelDark});
    return slate;
}

void drawOutline(const Group& layer, Rect frame) {
    layer.newRect({.at = frame.center(),
                   .size = frame.size(),
                   .fill = platform::kTransparent,
                   .stroke = {0.75, theme::kBrassDark}});
}

void drawBackdrop(const Group& layer, Rect frame, const PopupBoxOption& option) {
    const Size picture = layer.stage()->pictureSize(option.backdrop);
    if (picture.width <= 0 || picture.height <= 0) return;
    const Group window = layer.newGroup();
    window.setClip(frame);
    window.newImage({.file = option.backdrop,
                     .at = frame.center(),
                     .size = picture * std::max(frame.width() / picture.width, frame.height() / picture.height),
                     .desaturate = 0.3,
                     .alpha = option.backdropAlpha});
}

void drawFrame(const PopupBox& popup, const PopupBoxOption& option) {
    const Rect frame = popup.frame;
    if (option.layout != PopupLayout::page) drawDropShadow(popup.layer, frame);
    const Shape slate = drawSlate(popup.layer, frame, option.fillColor);
    if (option.block) slate.blockInput();
    if (!option.backdrop.empty()) drawBackdrop(popup.layer, frame, option);

    const Rect band{frame.left, frame.top, frame.right, frame.top + kHeaderHeight};
    popup.layer.newRect({.at = band.center(), .size = band.size(), .fill = theme::kWell});
    createLine(popup.layer, {band.left, band.bottom}, {band.right, band.bottom});
    if (option.layout == PopupLayout::box) drawOutline(popup.layer, frame);
    if (option.layout == PopupLayout::side) {
        createLine(popup.layer, {frame.left, frame.top}, {frame.left, frame.bottom});
    }
    if (option.innerPanel) {
        const Rect well = popup.inner.grown(kMargin / 2);
        showRoundedRect(popup.layer, {.at = well.center(),
                                      .size = well.size(),
                                      .fillColor = option.innerFillColor,
                                      .stroke = {theme::kHairline, option.innerStrokeColor}});
    }
}

ContentBox drawContent(const PopupBox& popup, const PopupBoxOption& option) {
    const Rect room = popup.inner.grown(-kContentPadding);
    ContentBox content;
    content.box = popup.layer.newRect({.at = {popup.inner.left, popup.inner.top},
                                       .size = {popup.inner.width(), 2 * kContentPadding},
                                       .fill = option.innerFillColor,
                                       .stroke = {theme::kHairline, option.innerStrokeColor},
                                       .anchor = anchor::kTopLeft});
    content.layer = popup.layer.newGroup();
    content.area = {room.left, room.top, room.right, room.top};
    if (!option.contentText.empty()) {
        content.text = createParagraph(content.layer, {.text = option.contentText,
                                                       .at = {room.left, room.top},
                                                       .width = room.width(),
                                                       .maxHeight = room.height() - option.contentReserve,
                                                       .align = option.contentAlign,
                                                       .fontSize = option.contentFontSize});
        content.area = content.text.bounds();
    }
    content.fit();
    return content;
}

Object drawCloseButton(App& app, const PopupBox& popup, const PopupBoxOption& option) {
    const double size = app.settings.DEVICE == Device::phone ? 24 : 20;
    Image button =
        popup.layer.newImage({.file = "assets/buttons/close_red.png",
                              .at = {popup.frame.right - kHeaderHeight / 2, popup.frame.top + kHeaderHeight / 2},
                              .size = Size{size, size},
                              .name = "close"});
    makePressable(button, [&app, dialog = popup.dialog, onClose = option.onClose, route = option.returnScreen] {
        if (onClose) onClose();
        app.playSound("click");
        followRoute(app, route, dialog);
    });
    return button;
}

Text drawHeadline(const PopupBox& popup, const PopupBoxOption& option) {
    const double rightInset = option.closeRemove ? kMargin : kHeaderHeight + kMargin / 2;
    double leftInset = kMargin + option.headlineIndent;
    if (option.headlineAlign == Align::center) leftInset = std::max(leftInset, rightInset);
    const double left = popup.frame.left + leftInset;
    const double right = popup.frame.right - (option.headlineAlign == Align::center ? leftInset : rightInset);
    const double x = option.headlineAlign == Align::left    ? left
                     : option.headlineAlign == Align::right ? right
                                                            : popup.frame.center().x;
    return createLabel(popup.layer, {.text = option.headline,
                                     .at = {x, popup.frame.top + kHeaderHeight / 2},
                                     .width = right - left,
                                     .align = option.headlineAlign,
                                     .fontSize = option.headlineSize,
                                     .color = theme::kHeadline,
                                     .name = "headline"});
}

}  // namespace

double ContentBox::fit() const {
    const double bottom = std::max(layer.bounds().bottom, area.bottom) + kContentPadding;
    box.setHeight(bottom - box.y());
    return bottom;
}

PopupBox showPopupBox(App& app, const Group& container, const PopupBoxOption& option) {
    if (!container) return {};
    PopupBox popup;
    popup.dialog = container.newGroup();
    createBlockContext(popup.dialog, option.blockScreen);
    popup.layer = popup.dialog.newGroup();
    popup.frame = frameOf(option, app.stage.area(), option.at.in(container));
    popup.inner = popup.frame.grown(-kMargin);
    popup.inner.top += kHeaderHeight;

    drawFrame(popup, option);
    if (option.displayContent) popup.content = drawContent(popup, option);
    if (!option.closeRemove) popup.closeButton = drawCloseButton(app, popup, option);
    popup.headline = drawHeadline(popup, option);
    if (option.slide) {
        popup.layer.setX(app.stage.width() - popup.frame.left);
        popup.layer.to({.time = kSlideTime, .x = 0, .easing = platform::Easing::outQuint});
    }
    return popup;
}

Group frontView(const App& app) {
    const platform::SceneManager& scenes = app.stage.scenes();
    const platform::Scene* front = scenes.overlay() != nullptr ? scenes.overlay() : scenes.current();
    return front != nullptr ? front->view() : Group();
}

Group showConfirmBox(App& app, const Group& container, const ConfirmBoxContent& content) {
    constexpr Size kButton{98, 25};
    Group box = container.newGroup({.name = "confirmBox"});
    createBlockContext(box, 0.4);
    const double headlineHeight = content.headline.empty() ? 0 : 18;
    const Rect frame = Rect::around(app.stage.center(), {220, 90 + headlineHeight});
    drawDropShadow(box, frame);
    drawSlate(box, frame);
    drawOutline(box, frame);

    const Rect inner = frame.grown(-kMargin);
    const Rect question{inner.left, inner.top + headlineHeight, inner.right, inner.bottom - kButton.height - kMargin};
    createLabel(box, {.text = content.headline,
                      .at = {inner.center().x, inner.top + headlineHeight / 2},
                      .width = inner.width(),
                      .fontSize = 11,
                      .color = theme::kHeadline});
    createLabel(box, {.text = content.text,
                      .at = question.center(),
                      .width = question.width(),
                      .height = question.height(),
                      .font = MAINFONT});

    const auto addButton = [&](const std::string& text, double x, bool cancels, const Action& action) {
        createButton(box, {.text = text,
                           .at = {x, inner.bottom - kButton.height / 2},
                           .size = kButton,
                           .buttonImage = cancels ? theme::kRedButton : theme::kGreenButton,
                           .onTap = [&app, box, cancels, action] {
                               if (cancels) app.playSound("click");
                               box.remove();
                               if (action) action();
                           }});
    };
    addButton(content.buttonName1, inner.left + kButton.width / 2, content.typ == ConfirmTyp::confirm,
              content.onButton1);
    addButton(content.buttonName2, inner.right - kButton.width / 2, false, content.onButton2);
    return box;
}

}  // namespace tarkon::UI
