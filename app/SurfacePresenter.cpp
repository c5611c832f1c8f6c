/*
 * Draws each frame on the CPU, straight into the window surface's memory or, when its pixel format
 * differs, through a 32-bit scratch image. Create must succeed first. After that a frame is
 * Present, which fills the surface, then Show, which puts it on screen. No surface pointer is kept
 * between calls, as a resize would leave it stale.
 */
#include "app/SurfacePresenter.h"

#include <SDL.h>

std::unique_ptr<SurfacePresenter> SurfacePresenter::Create(SDL_Window* window) {
    // The point is to keep the CPU's GL emulation out of it: the surface must be a plain framebuffer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window)) return nullptr;
    return std::unique_ptr<SurfacePresenter>(new SurfacePresenter(window));
}

qe::Vec2 SurfacePresenter::PixelSize() const {
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    return surface ? qe::Vec2{static_cast<float>(surface->w), static_cast<float>(surface->h)} : qe::Vec2{};
}

void SurfacePresenter::Present(const qe::DrawList& list, const qe::TextureBank& textures, qe::Color clear) {
    SDL_Surface* surface = SDL_GetWindowSurface(_window);  // a new one after every resize
    if (!surface) return;
    const Uint32 format = surface->format->format;
    const bool direct = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
    if (direct) {
        // The pitch counts bytes but the rasterizer takes pixels: 5120 becomes a stride of 1280,
        // and padded rows make it larger than the width.
        SDL_LockSurface(surface);
        _backend.Draw(list, textures, clear,
                      {static_cast<uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4});
        SDL_UnlockSurface(surface);
    } else {
        _scratch.resize(static_cast<size_t>(surface->w) * surface->h);
        _backend.Draw(list, textures, clear, {_scratch.data(), surface->w, surface->h, surface->w});
        // This surface only borrows the scratch pixels, so freeing it leaves the vector's memory
        // alone.
        SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(_scratch.data(), surface->w, surface->h, 32,
                                                                surface->w * 4, SDL_PIXELFORMAT_ARGB8888);
        if (frame) {
            SDL_BlitSurface(frame, nullptr, surface, nullptr);
            SDL_FreeSurface(frame);
        }
    }
}

void SurfacePresenter::Show() { SDL_UpdateWindowSurface(_window); }
