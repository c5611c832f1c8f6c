#pragma once
#include <vector>

#include "engine/Math.h"
#include "level/LevelTheme.h"

// What a theme's backdrop is made of, back to front: a sky picture that stands still on the screen
// (gradient, sun or moon, stars, glows), drifting clouds, parallax layers, and small lights that move.
// Everything but the clouds and the moving lights is drawn once and kept, whatever the theme.
struct BackdropLayer {
    enum class Kind {
        Hills,    // a skyline filled solid below; may carry something standing on its crests
        Trees,    // a row of tree silhouettes on a line
        Ceiling,  // rock or leaves hanging from the top of the screen
        Trunks,   // giant trunks from the bottom of the screen to the top
        River,    // a flat band of water, filled below like hills
    };
    enum class Shape { Rolling, Bumpy, Crags };             // a skyline's form
    enum class Dressing { None, Crystals, Reeds, Spires };  // what stands on a skyline
    enum class Style { Round, Pine, Rock, Leaves };         // trees' and ceilings' form

    Kind kind = Kind::Hills;
    float parallax = 0.7f;
    // The layer's line: this far above the view's horizon, but never lower than this far above the
    // level's ground (for Ceiling, how far below the top of the view its edge hangs).
    float overHorizon = 0, overGround = 0;
    float amplitude = 1, wavelength = 15;
    qe::Color color;
    int seed = 1;
    Shape shape = Shape::Rolling;
    Dressing dressing = Dressing::None;
    Style style = Style::Round;
    float spacing = 3.5f;  // trees, trunks, ceiling drips: one per cell this wide at most
    float chance = 0.55f;  // how many cells have one
    float size = 1;        // their size
};

// How the scenery in front (trees, bushes, fences, rocks ...) takes on a theme's light: its colours are
// multiplied by `multiply` and then mixed toward `haze` by `hazeAmount`. Lights of their own (a lantern's
// lamp, crystals) are left as they are, so they glow against a dark foreground.
struct ForegroundTint {
    qe::Color multiply = qe::Color::White();
    qe::Color haze = qe::Color::White();
    float hazeAmount = 0;

    bool IsNone() const { return multiply == qe::Color::White() && hazeAmount <= 0; }
    qe::Color Apply(qe::Color c) const;
};

struct BackdropLook {
    enum class Light { None, Sun, LowSun, Moon };
    enum class Motes { None, Fireflies, Dust, Glints };
    struct Glow {
        qe::Vec2 at;   // fraction of the screen, from the top left
        float radius;  // units
        qe::Color color;
    };

    qe::Color skyTop, skyBottom;
    Light light = Light::Sun;
    qe::Color lightColor;
    int stars = 0;
    std::vector<Glow> glows;
    int shafts = 0;  // slanting beams of light through the sky
    qe::Color shaftColor;
    bool clouds = true, lowClouds = false;
    qe::Color cloud;
    std::vector<BackdropLayer> layers;
    Motes motes = Motes::None;
    qe::Color moteColor;
    ForegroundTint foreground;
};

const BackdropLook& BackdropLookOf(LevelTheme theme);
