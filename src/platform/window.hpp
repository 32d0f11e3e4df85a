#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/result.hpp"
#include "platform/stage.hpp"

namespace tarkon::platform {

/// `automatic` is the accelerated renderer where there is one, and the software renderer on a machine without a
/// graphics device.
enum class Renderer { automatic, accelerated, software };

struct WindowOptions {
    std::string title;
    std::optional<PixelSize> size;  ///< By default the largest 16:9 window that sits well on the desktop.
    bool fullScreen = false;
    Renderer renderer = Renderer::automatic;
};

/// Shows a stage and feeds it the player's input and real time. F11 and Alt+Enter switch full screen.
///
///     auto window = Window::open({.title = "Tarkon"});
///     Stage stage({.pixels = (*window)->pixels()});
///     (*window)->run(stage, [&] { services.poll(); });
class Window {
public:
    static Result<std::unique_ptr<Window>> open(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    [[nodiscard]] PixelSize pixels() const;
    [[nodiscard]] bool accelerated() const;
    void setFullScreen(bool fullScreen);

    /// Runs until the window is closed or the stage quits, and sleeps while nothing is due. `poll` is called on every
    /// round: after input, a timer or a `wake`, and at least four times a second.
    void run(Stage& stage, const Action& poll = {});
    /// Makes the loop go round soon. The one function here that any thread may call.
    void wake();
    /// From now on `run` writes a line into the file for every frame that it shows.
    Result<> logFrames(const std::string& file);

    // The steps of the loop.

    /// Hands the waiting input to the stage.
    void pumpEvents(Stage& stage);
    /// Draws a frame if the stage looks different from the last, and says whether it did.
    bool present(Stage& stage);
    /// Hands back to the system, now and then, the memory that the frames have freed, if the time until the next one
    /// leaves room for it.
    void useSpareTime(Millis spare);
    [[nodiscard]] int framesDrawn() const;
    /// The last frame, as the renderer draws it.
    [[nodiscard]] Screenshot readPixels();

private:
    struct Parts;
    explicit Window(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
};

}  // namespace tarkon::platform
