/*
 * Renders a DrawList into a pixel buffer in memory through the software backend, to be read back
 * by pixel or saved as PNG. Draw fills the buffer that PixelAt and SavePng read, so it comes
 * first.
 */
#include "engine/render/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace qe {

// Negative sizes become 0, which gives an empty buffer.
OffscreenTarget::OffscreenTarget(int width, int height)
    : _width(std::max(0, width)), _height(std::max(0, height)), _pixels(static_cast<size_t>(_width) * _height) {}

void OffscreenTarget::Draw(const DrawList& list, const TextureBank& textures, Color clear) {
    _backend.Draw(list, textures, clear, {_pixels.data(), _width, _height, _width});
}

// Outside the image the result is clear; inside, the stored alpha is left out.
Color OffscreenTarget::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::Clear();
    const uint32_t p = _pixels[static_cast<size_t>(y) * _width + x];
    return Color::FromBytes((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

bool OffscreenTarget::SavePng(const std::filesystem::path& file) const {
    // The screen is opaque: alpha is forced so that viewers show what a window would.
    std::vector<uint32_t> opaque(_pixels);
    for (uint32_t& p : opaque) p |= 0xFF000000u;
    // The surface borrows the vector's memory, so the vector must outlive it. The pitch is in
    // bytes, four per pixel.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), _width, _height, 32, _width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok) Log::Warning("cannot write " + file.string() + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace qe
