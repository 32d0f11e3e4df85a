#include "platform/window.hpp"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>

#include <SDL.h>
#include <malloc.h>

#include "platform/display/painter.hpp"
#include "platform/display/world.hpp"
#include "platform/window/frame_log.hpp"
#include "platform/window/presenter.hpp"

namespace tarkon::platform {
namespace {

using namespace detail;

constexpr PixelSize kSmallestWindow{480, 270};
constexpr double kShareOfDesktop = 0.85;
constexpr Millis kLongestSleep = 250;

/// Handing back what the frames have freed takes a few milliseconds, which the frame rate must leave spare. More often
/// gains little: a zoom frees some ten MiB a second.
constexpr Millis kReturnEvery = 100;
constexpr Millis kSpareForReturn = 8;

/// A round that takes longer than planned moves the stage's clock by at most this much more, so that no animation is
/// skipped while a scene is built or the machine is asleep.
constexpr Millis kLongestStall = 100;

/// The fingers of a touch screen count from 1.
constexpr int kMouseFinger = 0;

Millis realTime() {
    return std::chrono::duration<Millis, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Large bitmaps come and go on several threads. Left to itself, the allocator would keep the memory of each.
///
/// Each thread that reads a picture file or paints a large frame would also get a heap of its own, and every such heap
/// keeps what was freed in it: over a battle that comes to some fifty MiB. The threads seldom allocate at the same
/// moment, so they all share one, which also leaves the resting menu a MiB smaller than two would. That holds only for
/// threads started afterwards, so it is set before `main`, where a program that opens a window has not started any.
bool returnLargeBlocksToSystem() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 1 << 20;
    constexpr int kHeaps = 1;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock / 4);
    mallopt(M_TRIM_THRESHOLD, 8 * kLargeBlock);
    mallopt(M_ARENA_MAX, kHeaps);
#endif
    return true;
}

[[maybe_unused]] const bool kAllocatorSet = returnLargeBlocksToSystem();

/// Without a graphics device, OpenGL draws on the processor: a rasteriser that needs a compiler and threads of its
/// own, more than a hundred MiB, to do what the software renderer does in the game's own compositor.
bool hasGraphicsDevice() {
#ifdef __linux__
    namespace fs = std::filesystem;
    std::error_code error;
    for (const char* device : {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}) {
        if (fs::exists(device, error)) return true;
    }
    return false;
#else
    return true;
#endif
}

PixelSize fittingSize() {
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const auto unit = static_cast<int>(std::min(desktop.w / 16.0, desktop.h / 9.0) * kShareOfDesktop);
    return {16 * unit, 9 * unit};
}

std::string keyName(SDL_Keycode key) {
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return "enter";
    std::string name = SDL_GetKeyName(key);
    for (char& letter : name) letter = static_cast<char>(SDL_tolower(letter));
    return name;
}

}  // namespace

struct Window::Parts {
    Parts() = default;
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;
    ~Parts() {
        presenter.reset();
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void makePresenter() {
        presenter = accelerated ? makeAcceleratedPresenter(renderer) : nullptr;
        accelerated = presenter != nullptr;
        if (!accelerated) presenter = makeSoftwarePresenter(renderer);
        exposed = true;
    }

    [[nodiscard]] PixelSize pixels() const {
        PixelSize size;
        SDL_GetRendererOutputSize(renderer, &size.width, &size.height);
        return size;
    }

    /// From shares of the window's size.
    [[nodiscard]] Point onStage(const Stage& stage, Point share) const {
        return stage.pixelToStage({share.x * pixels().width, share.y * pixels().height});
    }

    /// The mouse counts in the desktop's points, of which a dense screen has fewer than pixels.
    void movePointer(const Stage& stage, int x, int y) {
        PixelSize points;
        SDL_GetWindowSize(window, &points.width, &points.height);
        pointer = onStage(stage, {(x + 0.5) / points.width, (y + 0.5) / points.height});
    }

    void setFullScreen(bool on) const { SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

    void handle(Stage& stage, const SDL_Event& event);
    void handleButton(Stage& stage, const SDL_MouseButtonEvent& event);
    void handleFinger(Stage& stage, const SDL_TouchFingerEvent& event);
    void handleKey(Stage& stage, const SDL_KeyboardEvent& event) const;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Presenter> presenter;
    bool accelerated = false;
    bool exposed = true;  ///< The window has lost its picture.
    DrawList shown;
    PixelSize shownSize;
    int framesDrawn = 0;
    Point pointer;
    std::map<SDL_FingerID, int> fingers;
    int lastFinger = kMouseFinger;
    std::optional<FrameLog> frameLog;
    Millis memoryReturnedAt = 0;
};

void Window::Parts::handle(Stage& stage, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return stage.quit();
        case SDL_RENDER_DEVICE_RESET: return makePresenter();
        case SDL_WINDOWEVENT:
            exposed |=
                event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) stage.mouse({.at = pointer, .leaves = true});
            return stage.resize(pixels());
        case SDL_MOUSEMOTION:
            movePointer(stage, event.motion.x, event.motion.y);
            stage.touch(TouchPhase::moved, pointer, kMouseFinger);
            return stage.mouse({.at = pointer});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleButton(stage, event.button);
        case SDL_MOUSEWHEEL: return stage.mouse({pointer, {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(stage, event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(stage, event.key);
        case SDL_TEXTINPUT: return stage.type(static_cast<const char*>(event.text.text));
        default: return;
    }
}

void Window::Parts::handleButton(Stage& stage, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    movePointer(stage, event.x, event.y);
    stage.touch(event.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended, pointer, kMouseFinger);
}

void Window::Parts::handleFinger(Stage& stage, const SDL_TouchFingerEvent& event) {
    // A touchpad's fingers move the pointer; they do not lie on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    if (event.type == SDL_FINGERDOWN) fingers[event.fingerId] = ++lastFinger;
    const auto finger = fingers.find(event.fingerId);
    if (finger == fingers.end()) return;
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::began
                             : event.type == SDL_FINGERUP ? TouchPhase::ended
                                                          : TouchPhase::moved;
    stage.touch(phase, onStage(stage, {event.x, event.y}), finger->second);
    if (phase == TouchPhase::ended) fingers.erase(finger);
}

void Window::Parts::handleKey(Stage& stage, const SDL_KeyboardEvent& event) const {
    const bool down = event.state == SDL_PRESSED;
    const SDL_Keysym& key = event.keysym;
    if (down && (key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT) != 0))) {
        if (event.repeat == 0) setFullScreen((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0);
    } else if (down && key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted) stage.type(pasted.get());
    } else {
        stage.key({keyName(key.sym), down ? KeyPhase::down : KeyPhase::up}, event.repeat != 0);
    }
}

Result<std::unique_ptr<Window>> Window::open(const WindowOptions& wanted) {
    WindowOptions options = wanted;
    if (options.renderer == Renderer::automatic && !hasGraphicsDevice()) options.renderer = Renderer::software;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (options.renderer == Renderer::software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return failure("There is no display: {}", SDL_GetError());
    // Without a display SDL falls back to drawing into memory, where nobody would ever see the game.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((asked == nullptr || *asked == '\0') && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return failure("There is no display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    }

    auto parts = std::make_unique<Parts>();
    const PixelSize size = options.size ? *options.size : fittingSize();
    parts->window = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (parts->window == nullptr) return failure("The window cannot be opened: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(parts->window, kSmallestWindow.width, kSmallestWindow.height);

    if (options.renderer != Renderer::software) {
        parts->renderer = SDL_CreateRenderer(parts->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        parts->accelerated = parts->renderer != nullptr;
    }
    if (parts->renderer == nullptr && options.renderer != Renderer::accelerated) {
        parts->renderer = SDL_CreateRenderer(parts->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (parts->renderer == nullptr) return failure("Nothing can draw into the window: {}", SDL_GetError());
    parts->makePresenter();
    return std::unique_ptr<Window>(new Window(std::move(parts)));
}

Window::Window(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

Window::~Window() = default;

PixelSize Window::pixels() const {
    return parts_->pixels();
}

bool Window::accelerated() const {
    return parts_->accelerated;
}

void Window::setFullScreen(bool fullScreen) {
    parts_->setFullScreen(fullScreen);
}

void Window::run(Stage& stage, const Action& poll) {
    World& world = stage.world();
    Millis lastRound = realTime();
    Millis nextFrame = lastRound;
    Millis sleep = 0;
    while (!stage.quitting()) {
        const Millis now = realTime();
        if (parts_->frameLog) parts_->frameLog->begin();
        stage.advance(std::min(now - std::exchange(lastRound, now), sleep + kLongestStall));
        pumpEvents(stage);
        if (poll) poll();
        if (stage.quitting()) return;

        const auto needsFrames = [&] { return world.changed || parts_->exposed || world.clock.ticking(); };
        if (now >= nextFrame && needsFrames()) {
            if (present(stage) && parts_->frameLog) parts_->frameLog->shown();
            const Millis interval = world.clock.frameInterval();
            nextFrame = (now - nextFrame < interval ? nextFrame : now) + interval;
        }
        Millis wakeAt = needsFrames() ? nextFrame : now + kLongestSleep;
        if (const auto due = stage.scheduler().nextDeadline()) wakeAt = std::min(wakeAt, now + *due - stage.now());
        useSpareTime(wakeAt - realTime());
        sleep = std::max(wakeAt - realTime(), 0.0);
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(sleep)));
    }
}

void Window::wake() {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

Result<> Window::logFrames(const std::string& file) {
    auto log = FrameLog::open(file);
    if (!log) return failure(log);
    parts_->frameLog = std::move(*log);
    return {};
}

void Window::pumpEvents(Stage& stage) {
    SDL_Event event;
    while (!stage.quitting() && SDL_PollEvent(&event) != 0) parts_->handle(stage, event);
}

bool Window::present(Stage& stage) {
    Parts& parts = *parts_;
    stage.resize(pixels());
    const bool exposed = std::exchange(parts.exposed, false) || parts.shownSize != stage.pixels();
    if (!exposed && !stage.world().changed) return false;

    DrawList blits = drawStage(stage.world(), Quality::live);
    const PixelRect changed = difference(parts.shown, blits);
    parts.shown = std::move(blits);
    if (!exposed && changed.empty()) return false;
    parts.shownSize = stage.pixels();
    parts.presenter->present(parts.shown, parts.shownSize, exposed ? PixelRect::of(parts.shownSize) : changed);
    ++parts.framesDrawn;
    return true;
}

void Window::useSpareTime(Millis spare) {
    if (spare < kSpareForReturn || realTime() - parts_->memoryReturnedAt < kReturnEvery) return;
    parts_->memoryReturnedAt = realTime();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

int Window::framesDrawn() const {
    return parts_->framesDrawn;
}

Screenshot Window::readPixels() {
    Bitmap bitmap(pixels());
    parts_->presenter->draw(parts_->shown, bitmap.size, {});
    SDL_RenderReadPixels(parts_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.row(0),
                         bitmap.size.width * static_cast<int>(sizeof(Pixel)));
    for (Pixel& pixel : bitmap.pixels) pixel |= kOpaqueBlack;
    return {bitmap.size, std::move(bitmap.pixels)};
}

}  // namespace tarkon::platform
