/*
 * Edits one line of text held as UTF-32, so that the caret is a plain index into the letters.
 * Touches, keys and typed text change letters_ and caretAt_, and refresh then brings the label,
 * the caret and the slid position of the line into step with them. Edits by the player pass
 * through replace, which reports them to onEdit; setText does not.
 */
#include "platform/display/world.hpp"
#include "platform/render/utf8.hpp"
#include "platform/theme.hpp"
#include "platform/widgets.hpp"

namespace tarkon::platform {
namespace {

using namespace detail;

constexpr Millis kBlinkTime = 500;
constexpr double kCaretWidth = 0.6;

// Filters typed text alone; setText takes what it is given. A number is made of the digits 0 to 9,
// so signs and decimal points are dropped.
bool accepts(InputType type, char32_t letter) {
    if (type == InputType::number) return letter >= U'0' && letter <= U'9';
    return letter >= U' ' && letter != U'\x7F' && (type != InputType::email || letter != U' ');
}

class FieldNode : public KeyboardNode {
public:
    FieldNode(World& world, const TextFieldOptions& options) : KeyboardNode(world), options_(options) {
        place(*this, options);
    }

    void build() {
        const Group self(weak_from_this());
        frame_ = self.newRect({.size = options_.size, .cornerRadius = 2, .fill = theme::kWell});
        const double padding = std::min(4.0, options_.size.width / 10);
        room_ = options_.size.width - 2 * padding;
        const Group window = self.newGroup({.at = {-room_ / 2, 0}});
        // Wider than the room by one caret on both sides, so the caret is not cut off at either
        // end of the text.
        window.setClip(Rect{-kCaretWidth, -options_.size.height / 2, room_ + kCaretWidth, options_.size.height / 2});
        line_ = window.newGroup();
        label_ = line_.newText({.fontSize = options_.fontSize, .anchor = anchor::kLeft});
        caret_ = line_.newRect({.size = {kCaretWidth, options_.fontSize * 1.2}, .fill = theme::kBrass});
        self.onTap([] {});
        self.onTouch([this](const TouchEvent& touch) {
            if (touch.phase != TouchPhase::began) return;
            moveCaretTo(line_.stageToLocal(touch.at).x);
            focus();
        });
        setText(options_.text);
        keyboardChanged(false);
    }

    [[nodiscard]] std::string text() const { return encodeUtf8(letters_); }
    [[nodiscard]] bool focused() const { return world().input.keyboardOwner().get() == this; }
    void focus() { world().input.giveKeyboardTo(std::static_pointer_cast<KeyboardNode>(shared_from_this())); }

    void setText(const std::string& text) {
        letters_ = decodeUtf8(text);
        caretAt_ = letters_.size();
        refresh();
    }

    void keyboardChanged(bool owned) override {
        frame_.setStroke({theme::kEdgeWidth, owned ? theme::kBrass : theme::kEdge});
        refresh();
    }

    void keyPressed(std::string_view key) override {
        if (key == "backspace" && caretAt_ > 0) return replace(caretAt_ - 1, 1, {});
        if (key == "delete" && caretAt_ < letters_.size()) return replace(caretAt_, 1, {});
        if (key == "left" && caretAt_ > 0) --caretAt_;
        if (key == "right" && caretAt_ < letters_.size()) ++caretAt_;
        if (key == "home") caretAt_ = 0;
        if (key == "end") caretAt_ = letters_.size();
        // The keyboard is given up before onSubmit runs, so a callback that focuses a field does
        // not lose that focus again.
        if (key == "enter" || key == "escape") world().input.giveKeyboardTo(nullptr);
        refresh();
        if (key == "enter" && options_.onSubmit) options_.onSubmit(text());
    }

    void typed(std::string_view text) override {
        std::u32string added = decodeUtf8(text);
        std::erase_if(added, [this](char32_t letter) { return !accepts(options_.inputType, letter); });
        // All or nothing: with 998 of 1000 letters present, three more are refused together.
        // Letters filtered out above do not count.
        if (!added.empty() && std::ssize(letters_) + std::ssize(added) <= options_.maxLength)
            replace(caretAt_, 0, added);
    }

private:
    void replace(std::size_t from, std::size_t count, const std::u32string& added) {
        letters_.replace(from, count, added);
        caretAt_ = from + added.size();
        refresh();
        // Comes last, so that the callback sees the finished edit.
        if (options_.onEdit) options_.onEdit(text());
    }

    /// The first `count` letters as the player sees them.
    [[nodiscard]] std::string shownText(std::size_t count) const {
        const bool hidden = options_.inputType == InputType::password;
        return encodeUtf8(hidden ? std::u32string(count, U'•') : letters_.substr(0, count));
    }

    [[nodiscard]] double widthOf(std::size_t count) const {
        // Must measure the same text and font size that label_ shows, password dots included, or
        // the caret would drift from the letters.
        return world().stage.measure({.text = shownText(count), .fontSize = options_.fontSize}).width;
    }

    void moveCaretTo(double x) {
        // Steps past a letter when x lies beyond its middle. With letters 6 wide, x = 10 passes
        // the middles at 3 and 9 but not 15, so the caret lands at 2.
        caretAt_ = 0;
        while (caretAt_ < letters_.size() && (widthOf(caretAt_) + widthOf(caretAt_ + 1)) / 2 < x) ++caretAt_;
        refresh();
    }

    void refresh() {
        label_.setText(letters_.empty() ? options_.placeholder : shownText(letters_.size()));
        label_.setColor(letters_.empty() ? theme::kFaintText : theme::kText);
        const double x = widthOf(caretAt_);
        // After a deletion this pulls the line right, so that long text leaves no free room at its
        // end.
        const double slid = std::max(line_.x(), room_ - widthOf(letters_.size()));
        // Slides the line just far enough to keep the caret in the room, and never right of 0.
        // With room 132 and the caret at the end of a text 200 wide, the line goes to -68; with
        // the caret at the start it returns to 0.
        line_.setX(std::min(std::clamp(slid, -x, std::max(room_, 0.0) - x), 0.0));
        caret_.setX(x);
        caret_.setVisible(focused());
        // Restarting the timer at each refresh keeps the caret lit for a full interval after a
        // key, and keeps timers from piling up.
        blink_.cancel();
        if (focused()) blink_ = caret_.every(kBlinkTime, [caret = caret_] { caret.setVisible(!caret.visible()); });
    }

    TextFieldOptions options_;
    std::u32string letters_;
    // Runs from 0 to letters_.size() and names the gap before the letter of that index.
    std::size_t caretAt_ = 0;
    double room_ = 0;
    Shape frame_;
    Group line_;
    Text label_;
    Shape caret_;
    Timer blink_;
};

}  // namespace

TextField newTextField(const Group& parent, const TextFieldOptions& options) {
    const auto field = addNode<FieldNode>(parent, options);
    if (field) field->build();
    return TextField(field);
}

std::string TextField::text() const {
    const auto field = nodeOf<FieldNode>(*this);
    return field ? field->text() : "";
}

void TextField::setText(const std::string& text) const {
    if (const auto field = nodeOf<FieldNode>(*this)) field->setText(text);
}

void TextField::focus() const {
    if (const auto field = nodeOf<FieldNode>(*this)) field->focus();
}

bool TextField::focused() const {
    const auto field = nodeOf<FieldNode>(*this);
    return field && field->focused();
}

}  // namespace tarkon::platform
