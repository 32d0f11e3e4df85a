/*
 * Builds the game's buttons from groups, pictures and labels, and gives them their hover effects.
 * Desaturation doubles as the on/off state: activate() and deactivate() set it, and the hover
 * handlers read it, so a greyed button stays still under the pointer without having its handlers
 * removed.
 */
#include "game/ui/buttons.hpp"

#include <algorithm>

namespace tarkon::UI {
namespace {

constexpr Millis kHoverTime = 80;
constexpr double kInactiveAlpha = 0.7;
constexpr double kCaptionPadding = 4;

void swellOnHover(const Object& listener, const Object& picture) {
    // The resting scale is captured once, so repeated hovering cannot add up. The gain is about 3
    // units of width: a picture 110 wide grows by 2.7%, while one of 22 is counted as 30 and grows
    // by 10%.
    listener.onHover([listener, picture, across = picture.xScale(), down = picture.yScale()](bool over) {
        constexpr double kSwell = 3;
        const double factor = over && listener.desaturation() < 1 ? 1 + kSwell / std::max(picture.width(), 30.0) : 1;
        picture.to({.time = kHoverTime, .xScale = across * factor, .yScale = down * factor});
    });
}

}  // namespace

Button::Button(const Group& group, Text caption, Action action)
    : Group(group), caption_(std::move(caption)), action_(std::move(action)) {
    activate();
}

void Button::activate() const {
    setDesaturation(0);
    setAlpha(1);
    onPress(action_);
}

void Button::deactivate() const {
    setDesaturation(1);
    setAlpha(kInactiveAlpha);
    // An empty handler takes the place of the action, which stays in action_ for activate() to put
    // back.
    onPress([] {});
}

Button createButton(const Group& container, const ButtonOptions& options) {
    const Group group = container.newGroup({.at = options.at.in(container), .name = options.name});
    const Rect face = Rect::around({}, options.size);
    group.newImage({.file = options.buttonImage, .size = options.size});
    // Added between the face and the label, so the sheen lightens the picture but lies under the
    // icon and text.
    lightUpOnHover(group, face);

    const double rim = face.height() / 10;
    Rect caption{face.left + options.captionIndent + kCaptionPadding, face.top + rim, face.right - kCaptionPadding,
                 face.bottom - rim};
    if (!options.image.empty()) {
        group.newImage(
            {.file = options.image, .at = {caption.left, 0}, .size = options.imageSize, .anchor = anchor::kLeft});
        // The text is centred in what the icon leaves free. On a 110 wide button the caption runs
        // from -51 to 51; an 18 wide icon moves its left end to -31.
        caption.left += options.imageSize.width + kCaptionPadding / 2;
    }
    const Text label = createLabel(group, {.text = options.text,
                                           .at = caption.center(),
                                           .width = caption.width(),
                                           .height = caption.height(),
                                           .font = options.font,
                                           .fontSize = options.fontSize,
                                           .shadow = true});
    Button button(group, label, options.onTap);
    // Has to follow the construction, because the constructor activates the button.
    if (!options.active) button.deactivate();
    return button;
}

Button createSideMenuButton(const Group& container, const SideMenuButtonOptions& options) {
    const Group group = container.newGroup({.at = options.at.in(container), .name = options.buttonImage});
    const Image icon = group.newImage(
        {.file = "assets/icons/main_" + options.buttonImage + ".png", .size = Size{options.size, options.size}});
    Text caption;
    if (!options.title.empty()) {
        caption = createLabel(group, {.text = options.title,
                                      .at = {0, options.size / 2 + 5},
                                      .width = options.textWidth,
                                      .fontSize = theme::kSmallSize,
                                      .shadow = true});
    }
    // An icon without an action does not swell, so it does not look pressable.
    if (options.onTap) swellOnHover(group, icon);
    return {group, caption, options.onTap};
}

void makePressable(const Object& picture, Action onTap) {
    picture.onPress(std::move(onTap));
    swellOnHover(picture, picture);
}

void lightUpOnHover(const Group& group, Rect area) {
    const Shape sheen = group.newRect(
        {.at = area.center(), .size = area.size(), .cornerRadius = theme::kCorner, .fill = theme::kText, .alpha = 0});
    group.onHover([group, sheen](bool over) {
        sheen.to({.time = kHoverTime, .alpha = over && group.desaturation() < 1 ? 0.12 : 0});
    });
}

}  // namespace tarkon::UI
