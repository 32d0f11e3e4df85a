#pragma once

#include <memory>

#include "platform/render/compositor.hpp"

struct SDL_Renderer;

namespace tarkon::platform::detail {

/// Carries out draw lists on an SDL renderer, which must outlive it.
class Presenter {
public:
    virtual ~Presenter() = default;

    /// Puts the whole frame into the renderer's target. Outside `changed` it is the same as the last.
    virtual void draw(const DrawList& blits, PixelSize size, const PixelRect& changed) = 0;
    /// Draws it, and shows it in the window.
    virtual void present(const DrawList& blits, PixelSize size, const PixelRect& changed) = 0;
};

/// Composites on the processor, and only what changed. Works with any renderer.
std::unique_ptr<Presenter> makeSoftwarePresenter(SDL_Renderer* renderer);

/// Has the graphics card blend. Null when the renderer cannot blend premultiplied colours.
std::unique_ptr<Presenter> makeAcceleratedPresenter(SDL_Renderer* renderer);

}  // namespace tarkon::platform::detail
