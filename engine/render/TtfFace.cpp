/*
 * Renders single glyphs of a TrueType font into RGBA images through SDL_ttf. Open starts the
 * library if needed and hands the opened font to the constructor; from then on the object owns it
 * and closes it on destruction.
 */
#include "engine/render/TtfFace.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace qe {

std::unique_ptr<TtfFace> TtfFace::Open(TextureBank& textures, const std::string& path, int pixelSize) {
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) return nullptr;
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return std::unique_ptr<TtfFace>(new TtfFace(textures, pixelSize, font));
}

TtfFace::TtfFace(TextureBank& textures, int pixelSize, TTF_Font* font) : FontFace(textures, pixelSize), _font(font) {
    // The line skip is the font's recommended distance between baselines, which may differ from
    // its glyph height.
    SetMetrics(static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontLineSkip(font)));
}

TtfFace::~TtfFace() { TTF_CloseFont(_font); }

bool TtfFace::Render(char32_t codepoint, PixelImage& out, Glyph& metrics) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(_font, static_cast<Uint32>(codepoint), &minx, &maxx, &miny, &maxy, &advance) != 0)
        return false;
    // Set before the early returns below, so a space or a missing glyph still reports its advance
    // although Render gives false.
    metrics.advance = static_cast<float>(advance);
    if (codepoint == ' ' || !TTF_GlyphIsProvided32(_font, static_cast<Uint32>(codepoint))) return false;
    SDL_Surface* surface =
        TTF_RenderGlyph32_Blended(_font, static_cast<Uint32>(codepoint), SDL_Color{255, 255, 255, 255});
    if (!surface) return false;
    // RGBA32 stores the bytes in the order R, G, B, A on any endianness, four per pixel, as the
    // copy below assumes.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return false;
    // The rendered glyph spans the whole line height with the pen at its left edge.
    out = PixelImage(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's pitch may include padding beyond width * 4.
    for (int y = 0; y < rgba->h; ++y)
        SDL_memcpy(out.At(0, y), static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                   static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    metrics.offsetX = 0;
    metrics.offsetY = 0;
    return true;
}

}  // namespace qe
