#include "engine/render/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/render/SdlRenderBackend.h"

namespace qe {

OffscreenTarget::OffscreenTarget(int width, int height) {
    // No alpha in the target: what is drawn is what a window would show.
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (_surface) _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) Log::Warning(std::string("cannot create the software renderer: ") + SDL_GetError());
    if (_renderer) _backend = std::make_unique<SdlRenderBackend>(_renderer);
}

OffscreenTarget::~OffscreenTarget() {
    _backend.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

Vec2 OffscreenTarget::Size() const {
    return _surface ? Vec2{static_cast<float>(_surface->w), static_cast<float>(_surface->h)} : Vec2{};
}

Color OffscreenTarget::PixelAt(int x, int y) const {
    if (!_surface || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return Color::Clear();
    const auto* row = static_cast<const uint8_t*>(_surface->pixels) + y * _surface->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + x * 4, 4);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, _surface->format, &r, &g, &b);
    return Color::FromBytes(r, g, b);
}

bool OffscreenTarget::SavePng(const std::filesystem::path& file) const {
    if (!_surface) return false;
    if (IMG_SavePNG(_surface, file.string().c_str()) != 0) {
        Log::Warning("cannot write " + file.string() + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace qe
