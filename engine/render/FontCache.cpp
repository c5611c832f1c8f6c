/*
 * Hands out font faces by size, weight and outline, building each on first request and keeping it
 * in a map. Face asks UsesSystemFont, which runs Locate, which finds the two font paths once,
 * either from the worker that Prefetch started or on the spot. The worker writes the same path
 * strings that the accessors read, so they are read only after Locate has waited for it.
 */
#include "engine/render/FontCache.h"

#include <fontconfig/fontconfig.h>

#include "engine/Log.h"
#include "engine/render/BitmapFace.h"
#include "engine/render/OutlineFace.h"
#include "engine/render/TtfFace.h"

namespace qe {
namespace {

std::string FindFontFile(const char* pattern) {
    std::string path;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return path;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pat, &result)) {
        FcChar8* file = nullptr;
        // The string belongs to the match pattern, so it is copied into path before that pattern
        // is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    FcConfigDestroy(config);
    // Only TrueType and OpenType outlines render through SDL_ttf.
    if (path.size() < 4 || (path.substr(path.size() - 4) != ".ttf" && path.substr(path.size() - 4) != ".otf"))
        path.clear();
    return path;
}

}  // namespace

FontCache::FontCache(TextureBank& textures) : _textures(textures) {}
FontCache::~FontCache() {
    // The worker writes into this object's path strings, so it must end before they are destroyed.
    if (_prefetch.valid()) _prefetch.wait();
}

void FontCache::Prefetch() {
    if (_located || _prefetch.valid()) return;
    _prefetch = std::async(std::launch::async, [this] {
        _regularPath = FindFontFile("sans-serif:style=Book");
        _boldPath = FindFontFile("sans-serif:bold");
    });
}

void FontCache::Locate() {
    if (_located) return;
    if (_prefetch.valid()) {
        // Waits for the worker and leaves the future invalid; _located then keeps Prefetch from
        // starting another search.
        _prefetch.get();
        _located = true;
        if (_boldPath.empty()) _boldPath = _regularPath;
        return;
    }
    _located = true;
    _regularPath = FindFontFile("sans-serif:style=Book");
    _boldPath = FindFontFile("sans-serif:bold");
    if (_boldPath.empty()) _boldPath = _regularPath;
    if (_regularPath.empty()) Log::Message("no TrueType font found; text uses the built-in bitmap font");
}

void FontCache::ForceBitmapFallback(bool force) {
    if (force == _forceBitmap) return;
    _forceBitmap = force;
    // Faces of the other kind must not be served from the map. This ends the life of each face
    // handed out, so callers have to ask Face again.
    _faces.clear();
}

bool FontCache::UsesSystemFont(FontWeight weight) {
    if (_forceBitmap) return false;
    Locate();
    return !FontPath(weight).empty();
}

const std::string& FontCache::FontPath(FontWeight weight) {
    Locate();
    return weight == FontWeight::Bold ? _boldPath : _regularPath;
}

// Sizes are clamped before the key is made, so a request for 2 shares the face of size 4. The
// reference stays good while other faces are added, since map entries do not move.
FontFace& FontCache::Face(int pixelSize, FontWeight weight, int outline) {
    pixelSize = std::clamp(pixelSize, 4, 400);
    outline = std::clamp(outline, 0, 64);
    const auto key = std::make_tuple(pixelSize, static_cast<int>(weight), outline);
    auto it = _faces.find(key);
    if (it != _faces.end()) return *it->second;
    std::unique_ptr<FontFace> face;
    // An outlined face draws from the plain one of the same size and weight, which this nested
    // call creates or finds under outline 0 and which must live as long.
    if (outline > 0) face = std::make_unique<OutlineFace>(_textures, Face(pixelSize, weight), outline);
    if (!face && UsesSystemFont(weight)) face = TtfFace::Open(_textures, FontPath(weight), pixelSize);
    // Reached when the bitmap font is forced, no file was found, or opening the file gave no face.
    if (!face) face = std::make_unique<BitmapFace>(_textures, pixelSize, weight == FontWeight::Bold);
    return *_faces.emplace(key, std::move(face)).first->second;
}

}  // namespace qe
