#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "base/scheduler.hpp"
#include "platform/display.hpp"

namespace tarkon::platform {

namespace detail {
struct World;
}

class SceneManager;

/// The landscape area in which the game is laid out on a display of that size: 568 x 320 on 16:9, 480 x 360 on 4:3.
Size contentAreaFor(PixelSize display);

struct StageOptions {
    PixelSize pixels{1920, 1080};  ///< Fixes the content area for the stage's life.
    std::string resourceFolder;    ///< Empty: the program's own.
    std::string defaultFont = "OSR.ttf";
    double frameRate = 30;
};

struct AlertOptions {
    std::string title;
    std::string message;
    std::vector<std::string> buttons{"OK"};
    std::function<void(int button)> onClose;  ///< Buttons count from 1.
};

/// What a player would see, 0xAARRGGBB row by row.
struct Screenshot {
    PixelSize size;
    std::vector<std::uint32_t> pixels;

    [[nodiscard]] Result<> writePng(const std::string& file) const;
};

/// The display list with its clock, input and scenes. It knows no window: a `Window` or a test feeds it time and
/// events, and nothing is painted until one of them asks. For use on one thread.
class Stage {
public:
    explicit Stage(const StageOptions& options = {});
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    [[nodiscard]] Size size() const;
    [[nodiscard]] double width() const { return size().width; }
    [[nodiscard]] double height() const { return size().height; }
    [[nodiscard]] Point center() const { return area().center(); }
    [[nodiscard]] Rect area() const { return {0, 0, width(), height()}; }

    [[nodiscard]] SceneManager& scenes() const { return *scenes_; }
    /// Lies above scenes and overlays, and outlives them; so do its timers.
    [[nodiscard]] Group top() const { return top_; }

    /// A modal box above everything. Enter chooses its last button and escape its first.
    void showAlert(AlertOptions options);
    /// Takes the keyboard from the text field that has it.
    void closeKeyboard();

    /// The size of one frame of the plain file.
    [[nodiscard]] Size pictureSize(std::string_view file) const;
    /// Has a picture read in the background from the window's next frame on, for a frame of it shown at `size`. For a
    /// loading screen; costs nothing in a test.
    void preload(std::string_view file, Size size);
    /// The size that such a text would have.
    [[nodiscard]] Size measure(const TextOptions& text) const;
    /// The bytes of all that is kept painted for the screen.
    [[nodiscard]] std::size_t textureMemory() const;

    /// The x and y scales nearest to `scale` at which `pitch` is a whole number of pixels. A map of tiles that is shown
    /// at these has all its joints alike; at others they differ by a pixel.
    [[nodiscard]] Point scaleOnPixels(double scale, Size pitch) const;

    [[nodiscard]] Millis now() const;
    /// The stage's clock, for code that knows no display. What is entered here does not end with a scene.
    [[nodiscard]] Scheduler& scheduler() const;
    void cancelTransitions(std::string_view tag);

    /// Ends the window's loop after the running event.
    void quit() { quitting_ = true; }
    [[nodiscard]] bool quitting() const { return quitting_; }

    // For windows and tests.

    void advance(Millis elapsed);
    void touch(TouchPhase phase, Point at, int finger = 0);
    void mouse(const MouseEvent& event);
    /// Repeats of a held key reach only text fields.
    void key(const KeyEvent& event, bool repeat = false);
    void type(std::string_view text);

    /// The content area is scaled to fit, and centred between black bars.
    void resize(PixelSize pixels);
    [[nodiscard]] PixelSize pixels() const;
    [[nodiscard]] Point pixelToStage(Point pixel) const;
    /// Paints the stage at full quality.
    [[nodiscard]] Screenshot capture();

    /// Missing pictures, fonts, letters and scenes, each once. They are logged, and play goes on.
    [[nodiscard]] const std::vector<std::string>& problems() const;

    /// For the platform layer.
    [[nodiscard]] detail::World& world() const { return *world_; }

private:
    std::unique_ptr<detail::World> world_;
    std::unique_ptr<SceneManager> scenes_;
    Group top_;
    Group system_;
    bool quitting_ = false;
};

}  // namespace tarkon::platform
