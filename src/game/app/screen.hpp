#pragma once

#include <concepts>
#include <vector>

#include "game/app/app.hpp"

namespace tarkon {

class RunningBattle;

/// A screen or an overlay. It is made afresh at every entry, so its members are the state of one visit.
class GameScene : public platform::Scene {
public:
    explicit GameScene(App& owner) : app(owner), loca(owner.loca) {}

    /// Removes `object`, which lies outside the view, when the scene is left.
    void adopt(const Object& object);

    App& app;
    const Loca& loca;

private:
    void destroy() final;

    std::vector<Object> adopted_;
};

/// A screen's touch blocker: black, over the whole screen and under its overlay.
class BlockContext : public Shape {
public:
    static constexpr double kDimmed = 0.8;
    static constexpr double kUnseen = 0.01;

    BlockContext() = default;
    explicit BlockContext(const Shape& shape) : Shape(shape) {}

    void dim() const { setAlpha(kDimmed); }
    /// Catches every touch without being seen.
    void block() const { setAlpha(kUnseen); }
    void release() const { setAlpha(0); }
};

/// What overlays and dialogs may ask of any screen. Derive from `Screen`.
class ScreenBase : public GameScene {
public:
    using GameScene::GameScene;

    /// It lies above all of `view()`, until the screen inserts it into a layer of its own.
    const BlockContext& blockContext();

    /// Shows the balances anew: the nation's gold, material and supply, or the profile's currency bars.
    virtual void refreshCounters() {}
    /// Empties the layer in which the screen shows a hint.
    virtual void destroyInfo() {}
    /// Null on every screen but the battle.
    [[nodiscard]] virtual RunningBattle* runningBattle() { return nullptr; }

private:
    BlockContext blockContext_;
};

/// A modal overlay. The screen below is dimmed while it is open, and refreshes its counters when it closes. Derive from
/// `Overlay`.
class OverlayBase : public GameScene {
public:
    using GameScene::GameScene;

    [[nodiscard]] ScreenBase& below() const { return static_cast<ScreenBase&>(*parent()); }
    void close(platform::Effect effect = platform::Effect::zoomInOutFade, Millis time = 200) const;

protected:
    /// False for an overlay that sees to the screen's blocker itself.
    [[nodiscard]] virtual bool dimsScreen() const { return true; }
    /// Runs before and after the closing effect, also when another overlay or screen takes this one's place.
    virtual void onHide(platform::Phase) {}

private:
    void show(platform::Phase phase) final;
    void hide(platform::Phase phase) final;
};

template <class Base, class Params>
class SceneWith : public Base {
public:
    explicit SceneWith(App& owner) : Base(owner) {}

protected:
    /// What the scene was opened with. Valid from `create` on.
    [[nodiscard]] Params& params() { return platform::Scene::params<Params>(); }
};

///     class ViewEvent : public Screen<CampaignSceneParams> {
///     public:
///         using Screen::Screen;
///     private:
///         void create() override { ... draw into view() ... }
///     };
template <class Params = NoParams>
class Screen : public SceneWith<ScreenBase, Params> {
public:
    using SceneWith<ScreenBase, Params>::SceneWith;
};

template <class Params = NoParams>
class Overlay : public SceneWith<OverlayBase, Params> {
public:
    using SceneWith<OverlayBase, Params>::SceneWith;
};

/// `define<ViewEvent>(app, viewEvent)`; compiles only for a class that takes the name's parameters.
template <class Kind, class Params>
void define(App& app, ScreenName<Params> screen) {
    static_assert(std::derived_from<Kind, Screen<Params>>);
    app.stage.scenes().define<Kind>(std::string(screen.name), app);
}

template <class Kind, class Params>
void define(App& app, OverlayName<Params> overlay) {
    static_assert(std::derived_from<Kind, Overlay<Params>>);
    app.stage.scenes().define<Kind>(std::string(overlay.name), app);
}

}  // namespace tarkon
