#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/display.hpp"

namespace tarkon::platform {

enum class ScrollAxis { horizontal, vertical };

struct ScrollViewOptions {
    Point at;
    Size size;
    ScrollAxis axis = ScrollAxis::vertical;
    /// The length of the content along the axis. By default it reaches `endPadding` beyond what the view holds.
    std::optional<double> scrollLength;
    double endPadding = 0;
    Color background = kTransparent;
    bool bounce = true;
    bool scrollBar = true;  ///< Shown only while there is something to scroll.
    Point anchor = anchor::kCenter;
    std::string name;
};

/// A window on a longer group, moved by dragging and by the wheel. A drag that starts on a button cancels its touch.
class ScrollView : public Object {
public:
    using Object::Object;

    /// Draw into this. Its origin is the view's top left corner.
    [[nodiscard]] Group content() const;
    [[nodiscard]] ScrollAxis axis() const;
    /// How far the view is scrolled, from 0 to `maxOffset`.
    [[nodiscard]] double offset() const;
    [[nodiscard]] double maxOffset() const;
    void scrollTo(double offset, Millis time = 0) const;
    /// Scrolls as little as is needed to show all of `object`, which lies in the content.
    void reveal(const Object& object, Millis time = 0) const;
    void setScrollLength(std::optional<double> length) const;
};

ScrollView newScrollView(const Group& parent, const ScrollViewOptions& options);

/// `number` takes only digits, `email` no blanks, and `password` shows dots.
enum class InputType { text, number, email, password };

struct TextFieldOptions {
    std::string text;
    std::string placeholder;
    Point at;
    Size size{140, 20};
    double fontSize = 9;
    InputType inputType = InputType::text;
    int maxLength = 1000;  ///< In characters; an edit that would pass it is refused.
    std::function<void(const std::string& text)> onEdit;
    /// The enter key, which also gives up the keyboard.
    std::function<void(const std::string& text)> onSubmit;
    std::string name;
};

/// One line of input. A touch on it gives it the keyboard; a touch elsewhere, or escape, takes that away.
class TextField : public Object {
public:
    using Object::Object;

    [[nodiscard]] std::string text() const;
    void setText(const std::string& text) const;
    void focus() const;
    [[nodiscard]] bool focused() const;
};

TextField newTextField(const Group& parent, const TextFieldOptions& options);

}  // namespace tarkon::platform
