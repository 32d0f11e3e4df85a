#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/geometry.hpp"

namespace tarkon::platform {

using Action = std::function<void()>;

enum class TouchPhase { began, moved, ended, cancelled };

/// A finger, or the left mouse button. Positions of events are on the stage, whichever object hears of them.
struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    Point at;
    Point start;  ///< Where the touch began.
    int finger = 0;
};

/// Follows the end of a touch that did not move far. Taps are a stream of their own: handling the touch stops no tap.
struct TapEvent {
    Point at;
};

/// The pointer moved, or the wheel turned. A pointer beside the content area counts as on its edge.
struct MouseEvent {
    Point at;
    Point scroll;         ///< In notches; y is positive when the wheel turns away from the player.
    bool leaves = false;  ///< The pointer has left the window; `at` is where it was last seen.
};

enum class KeyPhase { down, up };

struct KeyEvent {
    std::string key;  ///< In lower case: "a", "7", "left", "space", "enter", "escape", "backspace", "f1".
    KeyPhase phase = KeyPhase::down;
};

/// A function that takes the event or nothing. It may return false to let the event go on to what lies below; when it
/// returns nothing, the event is handled.
template <class Event>
class Listener {
public:
    Listener() = default;
    Listener(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_same_v<Function, Listener> && (std::is_invocable_v<Function&, const Event&> ||
                                                     std::is_invocable_v<Function&>)) Listener(Function function) {
        if constexpr (requires { function.target_type(); }) {
            if (!function) return;
        }
        call_ = [function = std::move(function)]([[maybe_unused]] const Event& event) mutable {
            if constexpr (std::is_invocable_v<Function&, const Event&>) {
                return handled(function, event);
            } else {
                return handled(function);
            }
        };
    }

    explicit operator bool() const { return static_cast<bool>(call_); }
    bool operator()(const Event& event) const { return call_ && call_(event); }

private:
    template <class Function, class... Args>
    static bool handled(Function& function, const Args&... args) {
        if constexpr (std::is_same_v<decltype(function(args...)), bool>) {
            return function(args...);
        } else {
            function(args...);
            return true;
        }
    }

    std::function<bool(const Event&)> call_;
};

}  // namespace tarkon::platform
