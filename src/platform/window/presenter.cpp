/*
 * Turns draw lists into pixels in one of two ways. The software presenter composites on the
 * processor, into the window's surface or into a streaming texture, and tracks which of them holds
 * the last frame, so that it can repaint just the changed area. The accelerated one keeps textures
 * of the bitmaps it has drawn and redraws the whole list as quads. Both borrow the renderer, and
 * their textures have to go before it does, which is why the window's parts reset the presenter
 * first.
 */
#include "platform/window/presenter.hpp"

#include <array>
#include <unordered_map>

#include <SDL.h>

#include "base/log.hpp"

namespace tarkon::platform::detail {
namespace {

using Texture = std::unique_ptr<SDL_Texture, decltype([](SDL_Texture* texture) { SDL_DestroyTexture(texture); })>;

SDL_Rect toSdl(const PixelRect& area) {
    return {area.left, area.top, area.width(), area.height()};
}

// The colours are already multiplied by their alpha, so the source counts in full. At alpha 0.25 a
// normal blit keeps 0.75 of what lies below, an additive one all of it.
SDL_BlendMode premultipliedBlend(bool additive) {
    const SDL_BlendFactor below = additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, below, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, below,
                                      SDL_BLENDOPERATION_ADD);
}

// The last frame lives in one place at a time: `painted_` names the window's surface, or `frame_`
// holds a texture. Whoever paints one drops the other, so a switch between them repaints
// everything.
class SoftwarePresenter : public Presenter {
public:
    explicit SoftwarePresenter(SDL_Renderer* renderer) : renderer_(renderer) {}

    void draw(const DrawList& blits, PixelSize size, const PixelRect& changed) override {
        if (SDL_Surface* surface = windowPixels(size)) {
            paintWindow(surface, blits, changed);
            return;
        }
        update(blits, size, changed);
        SDL_RenderCopy(renderer_, frame_.get(), nullptr, nullptr);
    }

    /// SDL's software renderer draws into the window's own pixels, which last: only what changed has to go there.
    void present(const DrawList& blits, PixelSize size, const PixelRect& changed) override {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        // This class also serves a hardware renderer that cannot blend premultiplied colours.
        // There the texture is copied whole and presented in the usual way.
        if ((info.flags & SDL_RENDERER_SOFTWARE) == 0) {
            draw(blits, size, changed);
            return SDL_RenderPresent(renderer_);
        }
        if (SDL_Surface* surface = windowPixels(size)) {
            const SDL_Rect area = toSdl(paintWindow(surface, blits, changed));
            if (area.w > 0 && area.h > 0) SDL_UpdateWindowSurfaceRects(SDL_RenderGetWindow(renderer_), &area, 1);
            return;
        }
        const SDL_Rect area = toSdl(update(blits, size, changed));
        SDL_RenderCopy(renderer_, frame_.get(), &area, &area);
        // SDL may queue render commands. Without the flush the window could be updated before the
        // copy has reached its surface.
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurfaceRects(SDL_RenderGetWindow(renderer_), &area, 1);
    }

private:
    /// The window's own pixels, when the software renderer draws there and they are laid out as ours: then the frame
    /// is composited in place, which spares a copy of the whole screen in every frame.
    [[nodiscard]] SDL_Surface* windowPixels(PixelSize size) const {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        if ((info.flags & SDL_RENDERER_SOFTWARE) == 0) return nullptr;
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        // SDL owns the surface and replaces it when the window is resized, so it is fetched anew
        // on each call and never kept for drawing.
        SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
        if (surface == nullptr || surface->w != size.width || surface->h != size.height) return nullptr;
        const Uint32 format = surface->format->format;
        const bool ours = format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888;
        // The compositor counts its stride in pixels, so a row has to be a whole number of them.
        return ours && surface->pitch % static_cast<int>(sizeof(Pixel)) == 0 ? surface : nullptr;
    }

    /// Composites `changed` into the window, all of it when the window's pixels are new. Says what was painted.
    PixelRect paintWindow(SDL_Surface* surface, const DrawList& blits, const PixelRect& changed) {
        const PixelSize size{surface->w, surface->h};
        PixelRect area = changed.intersection(PixelRect::of(size));
        // `painted_` is only compared, never followed, so it may name a surface that no longer
        // exists.
        if (surface != painted_ || size != size_) area = PixelRect::of(size);
        if (area.empty()) return area;
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
            log::error("Cannot draw: {}", SDL_GetError());
            return {};
        }
        const std::ptrdiff_t stride = surface->pitch / static_cast<int>(sizeof(Pixel));
        // The compositor wants the address of the area's corner, not of the window's. With a
        // stride of 1920, an area at left 20, top 10 starts 19220 pixels in.
        Pixel* topLeft = static_cast<Pixel*>(surface->pixels) + area.top * stride + area.left;
        composite(blits, {topLeft, stride, area}, kOpaqueBlack);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        painted_ = surface;
        size_ = size;
        // The texture has missed this frame. Dropping it makes `update` build a new one and paint
        // it in full.
        frame_.reset();
        return area;
    }

    /// Brings `frame_` up to date, and says where it has changed.
    PixelRect update(const DrawList& blits, PixelSize size, const PixelRect& changed) {
        PixelRect area = changed.intersection(PixelRect::of(size));
        painted_ = nullptr;
        if (!frame_ || size != size_) {
            frame_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, size.width,
                                           size.height));
            size_ = size;
            // A new texture holds nothing defined, so `changed` is not enough.
            area = PixelRect::of(size);
        }
        if (!area.empty()) paint(blits, area);
        return area;
    }

    void paint(const DrawList& blits, const PixelRect& area) const {
        const SDL_Rect locked = toSdl(area);
        void* pixels = nullptr;
        int pitch = 0;
        // Locked pixels are for writing only and need not show what the texture held, so the whole
        // area has to be composited afresh. `pixels` points at the area's corner, while `pitch` is
        // the step between rows.
        if (SDL_LockTexture(frame_.get(), &locked, &pixels, &pitch) != 0) {
            return log::error("Cannot draw: {}", SDL_GetError());
        }
        composite(blits, {static_cast<Pixel*>(pixels), pitch / static_cast<int>(sizeof(Pixel)), area}, kOpaqueBlack);
        SDL_UnlockTexture(frame_.get());
    }

    SDL_Renderer* renderer_;
    Texture frame_;
    PixelSize size_;
    const SDL_Surface* painted_ = nullptr;  ///< The window's pixels, when they hold the last frame.
};

// Ignores the size and `changed`: after a present the back buffer's content is undefined, so a
// frame is built from nothing.
class AcceleratedPresenter : public Presenter {
public:
    explicit AcceleratedPresenter(SDL_Renderer* renderer) : renderer_(renderer) {}

    void draw(const DrawList& blits, PixelSize, const PixelRect&) override {
        // Has to come before any lookup. A new bitmap may get the address of one that is gone, and
        // would then be drawn with the old texture.
        std::erase_if(uploads_, [](const auto& upload) { return upload.second.bitmap.expired(); });
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const Blit& blit : blits) drawBlit(blit);
    }

    void present(const DrawList& blits, PixelSize size, const PixelRect& changed) override {
        draw(blits, size, changed);
        SDL_RenderPresent(renderer_);
    }

private:
    struct Upload {
        std::weak_ptr<const Bitmap> bitmap;
        Texture texture;
    };

    /// An upright blit is a rectangle of the screen; a turned one is its whole bitmap, cut to its area.
    void drawBlit(const Blit& blit) {
        const bool turned = !blit.placement.upright();
        const PixelSize size = blit.bitmap ? blit.bitmap->size : PixelSize{1, 1};
        const Rect quad = (turned ? PixelRect::of(size) : blit.area).rect();
        const Affine back = blit.placement.inverse();
        const auto channel = [&](int shift) { return static_cast<Uint8>(blit.color >> shift); };
        // Gives a corner its place on the screen and in the bitmap. An upright blit starts from
        // the screen and asks the inverse: with a bitmap 100 wide, drawn at double size from x =
        // 50, the corner at x = 150 is texel 50, so 0.5. A turned one starts from the bitmap and
        // asks the placement. The clamp holds corners beyond the bitmap to its edge.
        const auto vertex = [&](Point corner) {
            const Point at = turned ? blit.placement(corner) : corner;
            const Point texel = turned ? corner : back(corner);
            return SDL_Vertex{{static_cast<float>(at.x), static_cast<float>(at.y)},
                              {channel(16), channel(8), channel(0), channel(24)},
                              {static_cast<float>(std::clamp(texel.x / size.width, 0.0, 1.0)),
                               static_cast<float>(std::clamp(texel.y / size.height, 0.0, 1.0))}};
        };
        const std::array vertices{vertex({quad.left, quad.top}), vertex({quad.right, quad.top}),
                                  vertex({quad.right, quad.bottom}), vertex({quad.left, quad.bottom})};
        // Two triangles that share the diagonal from the first corner to the third.
        constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};

        SDL_Texture* texture = blit.bitmap ? textureOf(blit.bitmap) : nullptr;
        // The mode belongs to the texture, which blits of both kinds may share, so it is set each
        // time. It also fails for a texture that could not be created, and the blit is left out.
        if (blit.bitmap && SDL_SetTextureBlendMode(texture, premultipliedBlend(blit.additive)) != 0) return;
        const SDL_Rect clip = toSdl(blit.area);
        if (turned) SDL_RenderSetClipRect(renderer_, &clip);
        SDL_RenderGeometry(renderer_, texture, vertices.data(), vertices.size(), kTriangles.data(), kTriangles.size());
        // The clip stays with the renderer and would cut the blits that follow.
        if (turned) SDL_RenderSetClipRect(renderer_, nullptr);
    }

    SDL_Texture* textureOf(const SharedBitmap& bitmap) {
        Upload& upload = uploads_[bitmap.get()];
        // Pixels are uploaded once, so a bitmap must not change after it is first drawn. If
        // creation fails the texture stays null, and the next blit tries again.
        if (!upload.texture) {
            const auto [width, height] = bitmap->size;
            upload = {bitmap, Texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                        width, height))};
            SDL_UpdateTexture(upload.texture.get(), nullptr, bitmap->row(0), width * static_cast<int>(sizeof(Pixel)));
            SDL_SetTextureScaleMode(upload.texture.get(), SDL_ScaleModeLinear);
        }
        return upload.texture.get();
    }

    SDL_Renderer* renderer_;
    std::unordered_map<const Bitmap*, Upload> uploads_;
};

}  // namespace

std::unique_ptr<Presenter> makeSoftwarePresenter(SDL_Renderer* renderer) {
    return std::make_unique<SoftwarePresenter>(renderer);
}

std::unique_ptr<Presenter> makeAcceleratedPresenter(SDL_Renderer* renderer) {
    // Blits without a bitmap have no texture to carry a mode and use the renderer's own, set here.
    // The call also tests for support: on null, the window's parts fall back to the software
    // presenter.
    if (SDL_SetRenderDrawBlendMode(renderer, premultipliedBlend(false)) != 0) return nullptr;
    return std::make_unique<AcceleratedPresenter>(renderer);
}

}  // namespace tarkon::platform::detail
