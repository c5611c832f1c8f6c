#include "level/BackdropLooks.h"

#include <array>

namespace {
using Kind = BackdropLayer::Kind;
using Shape = BackdropLayer::Shape;
using Dressing = BackdropLayer::Dressing;
using Style = BackdropLayer::Style;

qe::Color Rgb(int r, int g, int b) {
    return qe::Color::FromBytes(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

BackdropLayer Hills(float parallax, float overHorizon, float overGround, float amplitude, float wavelength,
                    qe::Color color, int seed, Shape shape = Shape::Rolling, Dressing dressing = Dressing::None,
                    float dressingSize = 1) {
    BackdropLayer l;
    l.kind = Kind::Hills;
    l.parallax = parallax;
    l.overHorizon = overHorizon;
    l.overGround = overGround;
    l.amplitude = amplitude;
    l.wavelength = wavelength;
    l.color = color;
    l.seed = seed;
    l.shape = shape;
    l.dressing = dressing;
    l.size = dressingSize;
    return l;
}

BackdropLayer Trees(float parallax, float overHorizon, float overGround, qe::Color color, Style style,
                    float spacing = 3.5f, float chance = 0.55f, float size = 1) {
    BackdropLayer l;
    l.kind = Kind::Trees;
    l.parallax = parallax;
    l.overHorizon = overHorizon;
    l.overGround = overGround;
    l.color = color;
    l.style = style;
    l.spacing = spacing;
    l.chance = chance;
    l.size = size;
    l.seed = 99;
    return l;
}

BackdropLayer Ceiling(float parallax, float hang, float amplitude, qe::Color color, Style style, int seed,
                      float spacing, float size) {
    BackdropLayer l;
    l.kind = Kind::Ceiling;
    l.parallax = parallax;
    l.overHorizon = hang;
    l.amplitude = amplitude;
    l.wavelength = 9;
    l.color = color;
    l.style = style;
    l.seed = seed;
    l.spacing = spacing;
    l.chance = 0.6f;
    l.size = size;
    return l;
}

BackdropLayer Trunks(float parallax, qe::Color color, int seed, float spacing, float size, float chance) {
    BackdropLayer l;
    l.kind = Kind::Trunks;
    l.parallax = parallax;
    l.color = color;
    l.seed = seed;
    l.spacing = spacing;
    l.chance = chance;
    l.size = size;
    return l;
}

// Crystals in the far walls: small and few, so they glint rather than crowd.
BackdropLayer Crystals(BackdropLayer l) {
    l.size = 0.55f;
    l.chance = 0.3f;
    return l;
}

// The sunny meadow every other look starts from.
BackdropLook Meadow() {
    BackdropLook look;
    look.skyTop = Rgb(86, 180, 255);
    look.skyBottom = Rgb(206, 240, 255);
    look.lightColor = Rgb(255, 244, 180);
    look.cloud = qe::Color::White();
    look.layers = {Hills(0.85f, 2.2f, 6, 1.6f, 26, Rgb(160, 214, 226), 1),
                   Hills(0.7f, 0.8f, 4, 1.3f, 17, Rgb(120, 200, 150), 4),
                   Trees(0.55f, -0.2f, 3, Rgb(77, 158, 101), Style::Round),
                   Hills(0.5f, -0.6f, 2.4f, 0.9f, 11, Rgb(84, 172, 110), 7)};
    return look;
}

BackdropLook Forest() {
    BackdropLook look = Meadow();
    look.skyTop = Rgb(94, 178, 220);
    look.skyBottom = Rgb(200, 236, 220);
    look.lightColor = Rgb(255, 246, 200);
    look.cloud = Rgb(246, 252, 250);
    look.layers = {Hills(0.85f, 2.2f, 6, 1.6f, 26, Rgb(120, 184, 170), 1),
                   Hills(0.7f, 0.8f, 4, 1.3f, 17, Rgb(72, 148, 120), 4),
                   Trees(0.55f, -0.2f, 3, Rgb(42, 103, 81), Style::Pine, 3.0f, 0.8f),
                   Hills(0.5f, -0.6f, 2.4f, 0.9f, 11, Rgb(46, 112, 88), 7)};
    return look;
}

// Deep woods: the forest grown dense and shaded, beams of light falling through it.
BackdropLook Woods() {
    BackdropLook look = Forest();
    look.skyTop = Rgb(64, 132, 126);
    look.skyBottom = Rgb(176, 220, 178);
    look.lightColor = Rgb(255, 246, 200);
    look.light = BackdropLook::Light::None;
    look.shafts = 5;
    look.shaftColor = Rgb(255, 250, 210);
    look.clouds = false;
    look.layers = {Trees(0.9f, 2.6f, 6.5f, Rgb(106, 166, 140), Style::Pine, 1.6f, 0.9f, 1.5f),
                   Hills(0.85f, 2.2f, 6, 1.2f, 26, Rgb(92, 150, 128), 1),
                   Trees(0.72f, 0.9f, 4.2f, Rgb(66, 126, 104), Style::Pine, 2.2f, 0.8f, 1.3f),
                   Hills(0.7f, 0.8f, 4, 1.0f, 17, Rgb(58, 116, 96), 4),
                   Trees(0.55f, -0.2f, 3, Rgb(34, 86, 70), Style::Pine, 2.8f, 0.7f, 1.15f),
                   Hills(0.5f, -0.6f, 2.4f, 0.9f, 11, Rgb(34, 90, 72), 7)};
    look.motes = BackdropLook::Motes::Dust;
    look.moteColor = Rgb(255, 240, 170);
    return look;
}

// Dusk: a violet sky going orange, the sun low and large, half behind the far hills.
BackdropLook Dusk() {
    BackdropLook look = Meadow();
    look.skyTop = Rgb(92, 84, 170);
    look.skyBottom = Rgb(255, 176, 140);
    look.light = BackdropLook::Light::LowSun;
    look.lightColor = Rgb(255, 206, 130);
    look.cloud = Rgb(255, 214, 200);
    // The low sun: warmer and a little darker, drawn toward the violet of the near hills.
    look.foreground = {{0.96f, 0.8f, 0.84f, 1}, Rgb(130, 84, 150), 0.14f};
    look.layers = {Hills(0.85f, 2.2f, 6, 1.6f, 26, Rgb(170, 120, 170), 1),
                   Hills(0.7f, 0.8f, 4, 1.3f, 17, Rgb(120, 86, 150), 4),
                   Trees(0.55f, -0.2f, 3, Rgb(74, 55, 110), Style::Round),
                   Hills(0.5f, -0.6f, 2.4f, 0.9f, 11, Rgb(80, 60, 120), 7)};
    return look;
}

// Night: a deep blue sky, the moon and stars, dark hills and fireflies.
BackdropLook Night() {
    BackdropLook look = Meadow();
    look.skyTop = Rgb(18, 26, 78);
    look.skyBottom = Rgb(64, 82, 160);
    look.light = BackdropLook::Light::Moon;
    look.lightColor = Rgb(250, 246, 214);
    look.stars = 150;
    look.cloud = Rgb(62, 76, 146);
    look.layers = {
        Hills(0.85f, 2.2f, 6, 1.6f, 26, Rgb(56, 70, 140), 1), Hills(0.7f, 0.8f, 4, 1.3f, 17, Rgb(40, 60, 118), 4),
        Trees(0.55f, -0.2f, 3, Rgb(28, 46, 92), Style::Round), Hills(0.5f, -0.6f, 2.4f, 0.9f, 11, Rgb(30, 50, 96), 7)};
    look.motes = BackdropLook::Motes::Fireflies;
    look.moteColor = Rgb(236, 255, 140);
    // Moonlight: the daytime greens and browns go dark and blue, like the hills behind them.
    look.foreground = {{0.58f, 0.68f, 0.88f, 1}, Rgb(40, 62, 130), 0.16f};
    return look;
}

// The river: the meadow with a band of water in the middle distance, trees on its far bank and reeds
// on the near one.
BackdropLook River() {
    BackdropLook look = Meadow();
    BackdropLayer water = Hills(0.62f, 1.0f, 4.4f, 0.02f, 30, Rgb(80, 164, 228), 3);
    water.kind = Kind::River;
    look.layers = {Hills(0.85f, 2.2f, 6, 1.6f, 26, Rgb(160, 214, 226), 1),
                   Hills(0.7f, 1.8f, 5.6f, 1.0f, 17, Rgb(126, 202, 150), 4),
                   Trees(0.62f, 1.05f, 4.45f, Rgb(96, 176, 118), Style::Round, 2.4f, 0.75f, 0.85f), water,
                   Hills(0.5f, -0.4f, 2.9f, 0.35f, 13, Rgb(104, 190, 108), 7, Shape::Rolling, Dressing::Reeds)};
    look.motes = BackdropLook::Motes::Glints;
    look.moteColor = Rgb(255, 255, 255);
    return look;
}

// A cave: no sky but warm-lit rock, a ceiling of stalactites, glowing crystals in the far walls.
BackdropLook Cave() {
    BackdropLook look;
    look.skyTop = Rgb(40, 28, 44);
    look.skyBottom = Rgb(116, 74, 70);
    look.light = BackdropLook::Light::None;
    look.glows = {{{0.28f, 0.52f}, 5.5f, Rgb(255, 170, 96)}, {{0.8f, 0.42f}, 4.0f, Rgb(255, 190, 120)}};
    look.clouds = false;
    look.layers = {
        Hills(0.88f, 3.2f, 6.8f, 2.0f, 19, Rgb(84, 58, 78), 1, Shape::Crags),
        Crystals(Hills(0.72f, 1.3f, 4.5f, 1.5f, 14, Rgb(124, 86, 94), 4, Shape::Crags, Dressing::Crystals)),
        Ceiling(0.62f, 0.7f, 0.45f, Rgb(56, 40, 56), Style::Rock, 5, 2.0f, 1.05f),
        Hills(0.5f, -0.6f, 2.4f, 0.9f, 10, Rgb(82, 58, 74), 7, Shape::Rolling, Dressing::Spires, 0.75f),
    };
    look.motes = BackdropLook::Motes::Dust;
    look.moteColor = Rgb(255, 200, 130);
    return look;
}

// Treetops: high among giant trunks and the canopy, with sky and clouds below as well as above and
// the tops of far trees deep down.
BackdropLook Treetops() {
    BackdropLook look = Meadow();
    look.skyTop = Rgb(100, 186, 255);
    look.skyBottom = Rgb(222, 246, 255);
    look.lowClouds = true;
    look.layers = {
        Hills(0.92f, -3.2f, -1000, 1.0f, 20, Rgb(168, 220, 200), 1, Shape::Bumpy),
        Trunks(0.85f, Rgb(168, 194, 186), 2, 5.5f, 1.0f, 0.8f),
        Trunks(0.65f, Rgb(156, 118, 92), 5, 9, 1.6f, 0.95f),
        Ceiling(0.6f, 0.9f, 0.5f, Rgb(76, 160, 88), Style::Leaves, 6, 2.2f, 1.1f),
    };
    return look;
}
}  // namespace

qe::Color ForegroundTint::Apply(qe::Color c) const {
    const float k = hazeAmount;
    return {c.r * multiply.r * (1 - k) + haze.r * k, c.g * multiply.g * (1 - k) + haze.g * k,
            c.b * multiply.b * (1 - k) + haze.b * k, c.a};
}

const BackdropLook& BackdropLookOf(LevelTheme theme) {
    static const std::array<BackdropLook, kLevelThemeCount> looks = {Meadow(), Forest(),   Dusk(),  Cave(),
                                                                     River(),  Treetops(), Night(), Woods()};
    const auto i = static_cast<size_t>(theme);
    return looks[i < looks.size() ? i : 0];
}
