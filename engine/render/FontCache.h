#pragma once
#include <future>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/render/FontFace.h"
#include "engine/render/TextureBank.h"

namespace qe {

// Faces by pixel size and weight. The TrueType file is found through fontconfig on first use
// (a sans-serif face); with none, or when forced, the built-in bitmap font draws every size.
class FontCache final {
public:
    explicit FontCache(TextureBank& textures);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // outline > 0: every glyph grown by that many pixels all round (a rim for text over busy art).
    FontFace& Face(int pixelSize, FontWeight weight = FontWeight::Regular, int outline = 0);
    // Finds the font files on a worker thread now, so that the first text does not wait for fontconfig.
    void Prefetch();
    // Headless tests pin the bitmap font so that pixels do not depend on the machine's fonts.
    void ForceBitmapFallback(bool force);
    bool UsesSystemFont(FontWeight weight = FontWeight::Regular);
    const std::string& FontPath(FontWeight weight);

private:
    void Locate();

    TextureBank& _textures;
    bool _forceBitmap = false;
    bool _located = false;
    std::string _regularPath, _boldPath;
    std::map<std::tuple<int, int, int>, std::unique_ptr<FontFace>> _faces;
    std::future<void> _prefetch;
};

}  // namespace qe
