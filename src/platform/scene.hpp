#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/lifetime.hpp"
#include "platform/display.hpp"

namespace tarkon::platform {

class SceneManager;

/// How an overlay comes or goes.
enum class Effect { none, fade, fromRight, slideRight, zoomOutInFade, zoomInOutFade };

/// Before and after the effect.
enum class Phase { will, did };

/// A screen or an overlay, made afresh at each entry. When it is left its view, timers and guarded callbacks end at
/// once, but the object is deleted only after the running event, so a handler may leave its own scene and go on.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene() = default;

    // These are valid from `create` on, not in the constructor.

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Group view() const { return view_; }
    [[nodiscard]] Stage& stage() const { return *stage_; }
    [[nodiscard]] SceneManager& scenes() const;
    /// The screen below an overlay; null for a screen.
    [[nodiscard]] Scene* parent() const { return parent_; }

    /// What the scene was opened with, or the defaults when that was nothing. Another type is a fault, and throws.
    template <class Params>
    [[nodiscard]] Params& params() {
        if (!params_.has_value()) params_ = Params{};
        return std::any_cast<Params&>(params_);
    }

    Timer after(Millis delay, Action action) const { return frame_.after(delay, std::move(action)); }
    Timer every(Millis interval, Action action, int iterations = kForever) const {
        return frame_.every(interval, std::move(action), iterations);
    }

    /// Wraps a callback, such as a server's answer, so that it does nothing once the scene has been left.
    template <class Callback>
    [[nodiscard]] auto guard(Callback callback) const {
        return lifetime_.guard(std::move(callback));
    }

protected:
    /// Builds all that the scene shows into `view()`.
    virtual void create() = 0;
    virtual void show(Phase) {}
    virtual void hide(Phase) {}
    /// Runs last, to remove what `create` built outside the view.
    virtual void destroy() {}

private:
    friend class SceneManager;

    std::string name_;
    std::any params_;
    Stage* stage_ = nullptr;
    Scene* parent_ = nullptr;
    Group frame_;  ///< Around the view: carries effects and timers even when the scene removes its view.
    Group view_;
    Lifetime lifetime_;
};

struct OverlayOptions {
    bool modal = true;  ///< No touch, tap or mouse event reaches the screen below.
    Effect effect = Effect::none;
    Millis time = 0;
    std::any params;
};

/// One screen, and at most one overlay above it. A change happens inside the call; one that is asked for inside a
/// scene's `create`, `show`, `hide` or `destroy` follows as soon as the change under way is complete.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    SceneManager(Stage& stage, Group layer);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    void define(std::string name, Factory factory);
    /// `define<ViewWelcome>("viewWelcome", app)` makes `ViewWelcome(app)` at each entry; `args` must outlive the stage.
    template <class Kind, class... Args>
    void define(std::string name, Args&... args) {
        define(std::move(name), Factory([&args...] { return std::make_unique<Kind>(args...); }));
    }
    [[nodiscard]] bool defined(std::string_view name) const { return factories_.contains(name); }

    /// Closes the overlay, leaves the screen and enters `name`. An unknown name is reported and changes nothing.
    void gotoScene(std::string name, std::any params = {});
    /// First closes an open overlay, at once and with both phases of its `hide`.
    void showOverlay(std::string name, OverlayOptions options = {});
    /// The overlay takes no more input while it goes. Does nothing when none is open, or it is already going.
    void hideOverlay(Effect effect = Effect::none, Millis time = 0);
    /// Leaves overlay and screen and deletes them. Call it, outside any handler, before what scenes refer to is gone.
    void clear();

    [[nodiscard]] Scene* current() const { return screen_.get(); }
    [[nodiscard]] Scene* overlay() const { return overlay_.get(); }
    /// Empty when there is none.
    [[nodiscard]] std::string currentName() const { return screen_ ? screen_->name() : ""; }
    [[nodiscard]] std::string overlayName() const { return overlay_ ? overlay_->name() : ""; }

private:
    struct Change {
        bool ofOverlay = false;
        Action run;
    };

    void request(Change change);
    bool known(const std::string& name) const;
    std::unique_ptr<Scene> make(const std::string& name, std::any params);
    void enterScreen(const std::string& name, std::any params);
    void openOverlay(const std::string& name, OverlayOptions options);
    void beginClosingOverlay(Effect effect, Millis time);
    void closeOverlay();
    void leaveScreen();
    void retire(std::unique_ptr<Scene>& scene);

    Stage& stage_;
    Group layer_;
    Object shield_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::unique_ptr<Scene> screen_;
    std::unique_ptr<Scene> overlay_;
    std::vector<std::unique_ptr<Scene>> retired_;
    std::deque<Change> changes_;
    bool changing_ = false;
    bool overlayClosing_ = false;
};

}  // namespace tarkon::platform
