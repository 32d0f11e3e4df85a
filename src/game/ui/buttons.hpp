#pragma once

#include <string>
#include <utility>

#include "game/ui/widgets.hpp"

/// Buttons light up under the pointer, and act when a touch that began on them ends on them. They play no sound.
namespace tarkon::UI {

/// The group of all that a button shows, around its centre.
class Button : public Group {
public:
    Button() = default;
    Button(const Group& group, Text caption, Action action);

    /// Full colour, and it acts.
    void activate() const;
    /// Greyed, and it does nothing.
    void deactivate() const;
    [[nodiscard]] bool active() const { return exists() && desaturation() == 0; }

    [[nodiscard]] const Text& buttonText() const { return caption_; }

private:
    Text caption_;
    Action action_;
};

struct ButtonOptions {
    std::string text;
    Place at;
    Size size{110, 25};
    std::string buttonImage = theme::kGreyButton;
    std::string font = HEADLINEFONT;
    double fontSize = theme::kLabelSize;
    std::string image;  ///< An icon at the left end.
    Size imageSize{18, 18};
    double captionIndent = 0;  ///< Room at the left end for what the caller draws into the button.
    bool active = true;
    Action onTap;
    std::string name;
};

Button createButton(const Group& container, const ButtonOptions& options);

struct SideMenuButtonOptions {
    std::string buttonImage = "hq";  ///< "assets/icons/main_NAME.png"; also the button's name.
    std::string title;               ///< Below the icon.
    Place at;                        ///< The icon's centre.
    double size = 22;
    double textWidth = 50;
    Action onTap;
};

/// A round icon of a top bar.
Button createSideMenuButton(const Group& container, const SideMenuButtonOptions& options);

/// Makes a button of a picture, or of a group drawn around its origin. It swells a little under the pointer.
void makePressable(const Object& picture, Action onTap);

/// Lightens `area` of `group` while the pointer is over the group, unless that is greyed.
void lightUpOnHover(const Group& group, Rect area);

}  // namespace tarkon::UI
