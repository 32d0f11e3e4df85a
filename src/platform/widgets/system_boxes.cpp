/*
 * Shows a modal alert in the stage's system group. The box is laid out downward from its top edge,
 * with the message and buttons placed by the measured bottom of the text before them, and its
 * panel is made last, when the height is known. Buttons and keys end in the same choose function,
 * which removes the alert and then reports the button's number.
 */
#include <algorithm>

#include "platform/stage.hpp"
#include "platform/theme.hpp"

namespace tarkon::platform {
namespace {

constexpr double kAlertWidth = 240;
constexpr double kPadding = 12;
constexpr double kGap = 6;
constexpr Size kButtonSize{80, 20};
constexpr double kLongestMessage = 200;

/// A group that dims and blocks the whole stage.
Group newCover(const Group& layer, std::string name) {
    const Stage& stage = *layer.stage();
    Group cover = layer.newGroup({.name = std::move(name)});
    cover.newRect({.at = stage.center(), .size = stage.size(), .fill = kBlack.withAlpha(0.6)}).blockInput();
    return cover;
}

/// A centred paragraph whose top edge lies at `top`.
Text addParagraph(const Group& box, const std::string& text, double top, double fontSize, Color color) {
    Text paragraph = box.newText({.text = text,
                                  .at = {0, top},
                                  .width = kAlertWidth - 2 * kPadding,
                                  .fontSize = fontSize,
                                  .align = Align::center,
                                  .color = color,
                                  .anchor = anchor::kTop});
    // Cuts the font by a tenth until the text is low enough: 9, 8.1, 7.29. The limit of 1 ends the
    // loop for text that would not get there.
    while (paragraph.height() > kLongestMessage && paragraph.fontSize() > 1) {
        paragraph.setFontSize(paragraph.fontSize() * 0.9);
    }
    return paragraph;
}

void addButton(const Group& box, const std::string& label, Point at, Size size, Action action) {
    const Group button = box.newGroup({.at = at});
    button.newRect(
        {.size = size, .cornerRadius = 2, .fill = theme::kWell, .stroke = {theme::kEdgeWidth, theme::kBrass}});
    button.newText({.text = label,
                    .width = size.width - kGap,
                    .fontSize = 9,
                    .align = Align::center,
                    .shrinkToFit = true,
                    .color = theme::kText});
    button.onPress(std::move(action));
}

}  // namespace

void Stage::showAlert(AlertOptions options) {
    // Typed text goes to the keyboard's owner, so a field under the alert would go on receiving
    // it.
    closeKeyboard();
    // This also keeps count, a divisor below, above zero.
    if (options.buttons.empty()) options.buttons = AlertOptions().buttons;
    const Group alert = newCover(system_, "alert");
    const auto choose = [alert, onClose = options.onClose](int button) {
        // Removed first, so that onClose may show another alert without this one still under it.
        alert.remove();
        if (onClose) onClose(button);
    };

    const Group box = alert.newGroup();
    const Text title = addParagraph(box, options.title, kPadding, 12, theme::kBrass);
    const Text message = addParagraph(box, options.message, title.bounds().bottom + kGap, 9, theme::kText);
    const auto count = static_cast<int>(options.buttons.size());
    // Buttons narrow when they would run into the padding: two keep the pitch of 86, while three
    // get 222 / 3 = 74, are 68 wide and stand at -74, 0 and 74.
    const double pitch = std::min(kButtonSize.width + kGap, (kAlertWidth - 2 * kPadding + kGap) / count);
    const double buttonsY = message.bounds().bottom + kPadding + kButtonSize.height / 2;
    for (int index = 0; index < count; ++index) {
        addButton(box, options.buttons[index], {(index - (count - 1) / 2.0) * pitch, buttonsY},
                  {pitch - kGap, kButtonSize.height}, [choose, index] { choose(index + 1); });
    }
    const double boxHeight = buttonsY + kButtonSize.height / 2 + kPadding;
    // Made after the texts and buttons, the panel has to go to the back or it would cover them.
    box.newRect({.size = {kAlertWidth, boxHeight},
                 .cornerRadius = 4,
                 .fill = theme::kPanel,
                 .stroke = {theme::kEdgeWidth, theme::kEdge},
                 .anchor = anchor::kTop})
        .toBack();
    box.setPosition(center() - Point{0, boxHeight / 2});

    alert.onKey([choose, count](const KeyEvent& event) {
        if (event.phase == KeyPhase::up) return false;
        if (event.key == "enter" || event.key == "escape") choose(event.key == "enter" ? count : 1);
        // Other key presses are reported as handled too, which keeps the alert modal for the
        // keyboard.
        return true;
    });
}

}  // namespace tarkon::platform
