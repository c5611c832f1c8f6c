/*
 * Paints a theme's backdrop from back to front each frame: sky, clouds, parallax layers, then
 * drifting lights. Draw places each layer with LayerAt, works out how far down nearer hills hide
 * it, and hands it to the method for its kind. Those methods give a callback to DrawStrips, which
 * cuts the layer into strips cached under a key and a version. The callbacks run even for a strip
 * that is already kept, so what they paint must not depend on the time or the camera's position.
 * Sparkles and motes are drawn uncached, while clouds are cached images that get shifted.
 */
#include "level/BackdropVisual.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "level/ArtDraw.h"

namespace {
using Kind = BackdropLayer::Kind;
using Shape = BackdropLayer::Shape;
using Dressing = BackdropLayer::Dressing;
using Style = BackdropLayer::Style;

// A smooth, repeatable skyline: two sines of unrelated lengths.
float Rolling(float u, float wavelength, int seed) {
    const float s = static_cast<float>(seed);
    // The weights add up to 1, which keeps the result in [-1, 1]. The second wave is 0.47 times as
    // long as the first, so the pattern repeats only after 47 wavelengths, and the seed shifts the
    // two waves by different amounts.
    return 0.6f * std::sin(u * 2 * qe::kPi / wavelength + s) +
           0.4f * std::sin(u * 2 * qe::kPi / (wavelength * 0.47f) + s * 2.3f);
}

// A layer's skyline in [-1, 1] at u: rolling hills, round crowns side by side, or soft rock peaks.
float Skyline(const BackdropLayer& l, float u) {
    if (l.shape == Shape::Rolling) return Rolling(u, l.wavelength, l.seed);
    // Bumps and peaks are a fraction of the wavelength wide: a bumpy skyline of wavelength 20 has
    // crowns 3.6 units across.
    const float width = l.wavelength * (l.shape == Shape::Bumpy ? 0.18f : 0.22f);
    // f runs from -1 at the cell's left edge through 0 at its middle to 1 at its right edge; floor
    // keeps this true for negative u.
    const float cell = std::floor(u / width), f = (u - cell * width) / width * 2 - 1;
    // One height per cell, so neighbours differ but each looks the same on every draw.
    const float lift = ArtDraw::Hash(static_cast<int>(cell), l.seed, 21);
    if (l.shape == Shape::Bumpy) {
        // Half a circle over the cell; max guards the root against a tiny negative number from
        // rounding at the edges.
        const float bump = std::sqrt(std::max(0.0f, 1 - f * f));
        // Needs no clamp: the top is 0.35 + 0.8 * 1.3 - 0.55 = 0.84 and the bottom -0.35 - 0.55 =
        // -0.9.
        return 0.35f * Rolling(u, l.wavelength, l.seed) + (0.3f + 0.5f * lift) * bump * 1.3f - 0.55f;
    }
    float peak = 1 - std::fabs(f);
    // Smoothstep flattens the tip and the foot of the triangle, so peaks look worn and join
    // without a kink.
    peak = peak * peak * (3 - 2 * peak);
    // The sum can reach 1.1 either way (0.5 + 1.2 - 0.6 at the top), so it is clamped: callers
    // size their strips on a skyline that stays within one amplitude.
    return std::clamp(0.5f * Rolling(u, l.wavelength, l.seed) + (0.4f + 0.6f * lift) * peak * 1.2f - 0.6f, -1.0f, 1.0f);
}

// Where the steps of a skyline start, a little off the unit grid: their edges would otherwise fall
// exactly on pixel centres at common zooms, where the tiny error of a layer's transform (which differs
// with the camera) decides which neighbour covers the pixel, and a kept strip would not match one
// painted afresh.
constexpr float kPhase = 0.0137f;

// Sample distance along a skyline: the narrow crowns and peaks need finer steps than rolling
// hills.
float StepOf(const BackdropLayer& l) { return l.shape == Shape::Rolling ? 0.5f : 0.3f; }

// How far what stands on a skyline reaches above it.
float DressingReach(const BackdropLayer& l) {
    // Each reach leaves room for the largest piece, which DrawHills scales by up to 1.1: a spire
    // tops out at (1.5 + 0.065) * 1.1 = 1.72, under 1.8. Art rising above its reach would be cut
    // off at the top of the strip.
    switch (l.dressing) {
        case Dressing::Crystals:
            return 1.4f;
        case Dressing::Reeds:
            return 1.1f;
        case Dressing::Spires:
            return 1.8f;
        case Dressing::None:
            break;
    }
    return 0;
}

// Cells of `spacing` whose art (reaching `reach` beside its cell) shows between u0 and u1.
template <class Each>
void ForCells(float u0, float u1, float spacing, float reach, Each&& each) {
    // floor, not a plain cast, since cells left of 0 have negative numbers. With u0 = 0, u1 = 8,
    // spacing 2 and reach 1 the cells are -1 to 4. Looking past the range lets two neighbouring
    // strips both draw an item on their border, each showing its own part.
    const int first = static_cast<int>(std::floor((u0 - reach) / spacing));
    const int last = static_cast<int>(std::floor((u1 + reach) / spacing));
    for (int cell = first; cell <= last; ++cell) each(cell, static_cast<float>(cell) * spacing);
}

// Draws three crystals side by side, each a leaning shaft up to 72% of its height with a lighter
// tip on it. The middle one, index 2, is the tallest and is drawn last, so it stands in front.
void DrawCrystal(qe::DrawList& list, qe::Vec2 at, float s, bool violet) {
    const qe::Color body = violet ? qe::Color::FromBytes(200, 140, 255) : qe::Color::FromBytes(120, 226, 255);
    // One soft disc for the glow: its feather is the fading halo.
    ArtDraw::Disc(list, at + qe::Vec2{0, 0.45f * s}, 0.45f * s, body.WithAlpha(0.3f),
                  0.4f * s * ArtDraw::PixelScale(list));
    const qe::Color light = ArtDraw::Mix(body, qe::Color::White(), 0.5f);
    const float xs[3] = {-0.26f, 0.24f, 0}, hs[3] = {0.55f, 0.65f, 1.0f}, tilt[3] = {-0.14f, 0.16f, 0.02f};
    for (int i = 0; i < 3; ++i) {
        const qe::Vec2 base = at + qe::Vec2{xs[i] * s, 0};
        const float w = (i == 2 ? 0.17f : 0.12f) * s, h = hs[i] * s;
        // At 0.72 of the height the shoulder has moved 0.75 of the tilt, so the tip carries on in
        // nearly the same direction.
        const qe::Vec2 shoulder = base + qe::Vec2{tilt[i] * s * 0.75f, h * 0.72f};
        ArtDraw::Quad(list, base + qe::Vec2{-w, 0}, base + qe::Vec2{w, 0}, shoulder + qe::Vec2{w, 0},
                      shoulder + qe::Vec2{-w, 0}, body);
        // The last two corners are the same point, which makes this quad a triangle.
        ArtDraw::Quad(list, shoulder + qe::Vec2{-w, 0}, shoulder + qe::Vec2{w, 0}, base + qe::Vec2{tilt[i] * s, h},
                      base + qe::Vec2{tilt[i] * s, h}, light);
        list.Rect({base.x - w * 0.3f, base.y, w * 0.45f, h * 0.6f}, light.WithAlpha(0.6f));
    }
}

// Blades fan out from the foot: i - 1.5 runs from -1.5 to 1.5, so the outer ones stand and lean
// farthest out, while i % 2 alternates short and tall ones (0.6 and 0.95 of s).
void DrawReedTuft(qe::DrawList& list, qe::Vec2 at, float s, qe::Color leaf) {
    const qe::Color dark = ArtDraw::Shade(leaf, 0.8f), head = qe::Color::FromBytes(150, 100, 62);
    for (int i = 0; i < 4; ++i) {
        const float x = (i - 1.5f) * 0.1f * s, lean = (i - 1.5f) * 0.12f * s, h = (0.6f + 0.35f * (i % 2)) * s;
        ArtDraw::Quad(list, at + qe::Vec2{x - 0.04f * s, 0}, at + qe::Vec2{x + 0.04f * s, 0},
                      at + qe::Vec2{x + lean + 0.01f, h}, at + qe::Vec2{x + lean - 0.01f, h}, i % 2 ? dark : leaf);
    }
    list.RoundedRect({at.x - 0.04f * s, at.y + 0.55f * s, 0.09f * s, 0.26f * s}, 0.04f * s, head);
}

// A tapering rock with a paler sliver on its left side; the disc rounds off the blunt tip, which
// is 0.12 * s wide.
void DrawSpire(qe::DrawList& list, qe::Vec2 at, float s, qe::Color rock) {
    const qe::Color lit = ArtDraw::Shade(rock, 1.18f);
    ArtDraw::Quad(list, at + qe::Vec2{-0.4f * s, 0}, at + qe::Vec2{0.4f * s, 0}, at + qe::Vec2{0.06f * s, 1.5f * s},
                  at + qe::Vec2{-0.06f * s, 1.5f * s}, rock);
    ArtDraw::Quad(list, at + qe::Vec2{-0.26f * s, 0}, at + qe::Vec2{-0.1f * s, 0}, at + qe::Vec2{-0.02f * s, 1.35f * s},
                  at + qe::Vec2{-0.05f * s, 1.35f * s}, lit);
    ArtDraw::Disc(list, at + qe::Vec2{0, 1.5f * s}, 0.065f * s, rock);
}
}  // namespace

qe::Color BackdropVisual::SkyTop(LevelTheme theme) { return BackdropLookOf(theme).skyTop; }
qe::Color BackdropVisual::SkyBottom(LevelTheme theme) { return BackdropLookOf(theme).skyBottom; }

// A layer that slides at its own speed, drawn in its own space: x along the layer (a point u of it shows
// at world x = u + camera x * parallax), y up from the layer's line, placed on whole pixels.
struct BackdropVisual::Layer {
    qe::Affine2D toPixels;  // layer space -> window pixels
    float ppu = 1;
    float originX = 0, originY = 0;  // pixel of the layer's (0, 0)
};

// Parallax 0 leaves the layer fixed in the world, and 1 makes it follow the camera across. Only
// the matrix's scale and offset terms are read, so the view must not be rotated.
BackdropVisual::Layer BackdropVisual::LayerAt(const qe::WorldDrawContext& context, float parallax, float line) {
    const qe::Affine2D& m = context.worldToPixels;
    const float ppu = context.pixelsPerUnit;
    const float camX = context.visibleWorld.x + context.visibleWorld.w * 0.5f;
    Layer layer;
    layer.ppu = ppu;
    // Rounding the origin moves the whole layer by whole pixels, so its strips stay on the pixel
    // grid and their edges meet.
    layer.originX = std::round(m.a * camX * parallax + m.tx);
    layer.originY = std::round(m.d * line + m.ty);
    // The negative scale turns y around: layer space runs up, window pixels run down.
    layer.toPixels = qe::Affine2D{ppu, 0, 0, -ppu, layer.originX, layer.originY};
    return layer;
}

// Goes into the cache version: another theme gives another number, so strips kept under the same
// keys are painted again.
uint32_t BackdropVisual::LookOf(int part) const {
    return static_cast<uint32_t>(theme) * 131u + static_cast<uint32_t>(part);
}

// Each step paints over the one before, which relies on the theme listing its layers from far to
// near.
void BackdropVisual::Draw(const qe::WorldDrawContext& context) {
    const BackdropLook& look = BackdropLookOf(theme);
    const qe::RectF view = context.visibleWorld;
    const float screenH = context.graphics.Viewport().y;
    DrawSky(context, look);
    if (look.clouds) DrawClouds(context, look, 0.62f, 0.25f, 0);
    if (look.lowClouds) DrawClouds(context, look, 0.04f, 0.22f, 1);
    // Without an area the ground counts as y = 0.
    const float ground = area.HasSize() ? area.min.y : 0;
    const float horizon = view.y + view.h * 0.22f;
    const size_t n = look.layers.size();
    // Every position is worked out before anything is drawn, because the cover of a far layer
    // depends on the nearer ones.
    std::vector<Layer> layers(n);
    for (size_t i = 0; i < n; ++i) {
        const BackdropLayer& l = look.layers[i];
        // Ceilings hang from the top of the view and trunks from its middle, so both keep their
        // height on the screen; the other kinds stand on a line tied to the world.
        if (l.kind == Kind::Ceiling)
            layers[i] = LayerAt(context, l.parallax, view.y + view.h);
        else if (l.kind == Kind::Trunks)
            layers[i] = LayerAt(context, l.parallax, view.y + view.h * 0.5f);
        else
            layers[i] = LayerAt(context, l.parallax,
                                HillLine(view, l.parallax, std::max(horizon + l.overHorizon, ground + l.overGround)));
    }
    // Below its strip a hill layer is solid: what lies under a nearer one there is never drawn, which
    // saves most of the screen's overdraw.
    std::vector<float> coveredFrom(n, screenH);
    // Window y grows downward, so this is the row from which nearer hills fill everything. Going
    // from front to back, each layer is given the cover of those before it, then adds its own. A
    // hill with originY 700, amplitude 0.9 and 40 pixels per unit covers from 700 + 36 = 736.
    // Trees, ceilings and trunks have gaps, so they add nothing.
    float covered = screenH;
    for (size_t i = n; i-- > 0;) {
        coveredFrom[i] = covered;
        const BackdropLayer& l = look.layers[i];
        if (l.kind == Kind::Hills || l.kind == Kind::River)
            covered = std::min(covered, layers[i].originY + std::ceil(layers[i].ppu * l.amplitude));
    }
    for (size_t i = 0; i < n; ++i) {
        const BackdropLayer& l = look.layers[i];
        const int index = static_cast<int>(i);
        switch (l.kind) {
            case Kind::Hills:
            case Kind::River:
                DrawHills(context, layers[i], l, index, coveredFrom[i]);
                // Drawn right after the water, so that nearer banks still cover the sparkles.
                if (l.kind == Kind::River && look.motes == BackdropLook::Motes::Glints)
                    DrawGlints(context, layers[i], 1.4f);
                break;
            case Kind::Trees:
                DrawTrees(context, layers[i], l, index);
                break;
            case Kind::Ceiling:
                DrawCeiling(context, layers[i], l, index);
                break;
            case Kind::Trunks:
                DrawTrunks(context, layers[i], l, index);
                break;
        }
    }
    DrawMotes(context, look);
}

// Whatever changes the picture has to go into the version below; scale, theme and window size do.
// Nothing here may depend on the time or the camera's position.
void BackdropVisual::DrawSky(const qe::WorldDrawContext& context, const BackdropLook& look) const {
    qe::DrawList& list = context.list;
    const qe::Vec2 screen = context.graphics.Viewport();
    const float ppu = context.pixelsPerUnit;
    // The sky stands still on the screen: one kept image, copied whole every frame.
    list.BeginCached(
        ArtDraw::LayerKey(this, 0),
        ArtDraw::LayerVersion(ppu, static_cast<uint32_t>(theme) * 7919u + static_cast<uint32_t>(screen.x) * 31u +
                                       static_cast<uint32_t>(screen.y)),
        {0, 0, screen.x, screen.y}, /*opaque=*/true);
    // In window pixels, on whole pixels: the image is the same whenever it is painted again.
    list.PushTransform(context.worldToPixels.Inverse());
    // Reaches one unit past each edge of the window, so every pixel of the image, which is
    // declared opaque, gets sky. In window pixels the rectangle's y is its top edge, hence skyTop
    // first.
    list.GradientRect({-ppu, -ppu, screen.x + 2 * ppu, screen.y + 2 * ppu}, look.skyTop, look.skyBottom);
    for (const BackdropLook::Glow& g : look.glows) {
        const qe::Vec2 at{std::round(screen.x * g.at.x), std::round(screen.y * g.at.y)};
        // Soft discs whose wide feathers fade them out: a glow in two shapes.
        ArtDraw::Disc(list, at, g.radius * ppu * 0.45f, g.color.WithAlpha(0.3f), g.radius * ppu * 0.55f);
    }
    for (int i = 0; i < look.shafts; ++i) {
        // Beams of light slanting down from the top, fading out before the ground.
        const float x = screen.x * (0.08f + 0.2f * i + 0.08f * ArtDraw::Hash(i, 1, 31));
        // A beam is 3% to 6% of the screen wide at the top, spreads to 1.8 times that and drifts
        // 16% of the screen to the left on its way down.
        const float w = screen.x * (0.03f + 0.03f * ArtDraw::Hash(i, 2, 31)), slant = screen.x * 0.16f;
        const qe::Vec2 beam[4] = {{x, 0}, {x + w, 0}, {x + w * 1.8f - slant, screen.y}, {x - slant, screen.y}};
        const qe::Color top = look.shaftColor.WithAlpha(0.16f), bottom = look.shaftColor.WithAlpha(0);
        const qe::Color colors[4] = {top, top, bottom, bottom};
        list.ConvexPolygon(beam, colors, 0);
    }
    for (int i = 0; i < look.stars; ++i) {
        // One number sets both size and brightness, so the large stars are also the bright ones.
        const float h = ArtDraw::Hash(i, 7, 41);
        // Stars keep to the upper 70% of the screen, and the power crowds them toward the top: a
        // hash of 0.5 becomes 0.38, which puts the star 27% of the way down.
        const qe::Vec2 at{std::round(screen.x * ArtDraw::Hash(i, 5, 41)),
                          std::round(screen.y * 0.7f * std::pow(ArtDraw::Hash(i, 6, 41), 1.4f))};
        const float r = ppu * (0.025f + 0.045f * h * h);
        const qe::Color star{1, 1, 0.92f, 0.45f + 0.55f * h};
        // Most stars are a few pixels: a square is as good as a disc there and far cheaper.
        if (r < 2.5f) {
            list.Rect({at.x - r, at.y - r, 2 * r, 2 * r}, star);
        } else {
            const qe::Vec2 diamond[4] = {
                {at.x, at.y - 1.3f * r}, {at.x + 1.3f * r, at.y}, {at.x, at.y + 1.3f * r}, {at.x - 1.3f * r, at.y}};
            list.ConvexPolygon(diamond, star);
        }
        // About one star in fifty passes, so roughly three in a sky of 150.
        if (h > 0.98f) {
            // The brightest few twinkle with a cross of light.
            list.Rect({at.x - 2.5f * r, at.y - 0.25f * r, 5 * r, 0.5f * r}, qe::Color{1, 1, 0.92f, 0.45f});
            list.Rect({at.x - 0.25f * r, at.y - 2.5f * r, 0.5f * r, 5 * r}, qe::Color{1, 1, 0.92f, 0.45f});
        }
    }
    const qe::Color light = look.lightColor;
    switch (look.light) {
        case BackdropLook::Light::Sun: {
            // The sun hangs still, high on the right.
            const qe::Vec2 sun{std::round(screen.x * 0.8f), std::round(screen.y * 0.22f)};
            // Wide and faint first, then smaller and stronger, so the discs add up to a halo
            // around the solid one.
            ArtDraw::Disc(list, sun, 2.2f * ppu, light.WithAlpha(0.18f));
            ArtDraw::Disc(list, sun, 1.5f * ppu, light.WithAlpha(0.35f));
            ArtDraw::Disc(list, sun, 1.0f * ppu, light);
            break;
        }
        case BackdropLook::Light::LowSun: {
            // Low and large, sinking behind the far hills.
            const qe::Vec2 sun{std::round(screen.x * 0.72f), std::round(screen.y * 0.5f)};
            // The wide feather makes this disc a glow; the two hard-edged ones over it are the sun
            // and its paler core.
            ArtDraw::Disc(list, sun, 2.2f * ppu, light.WithAlpha(0.3f), 1.4f * ppu);
            ArtDraw::Disc(list, sun, 1.6f * ppu, light);
            ArtDraw::Disc(list, sun, 1.25f * ppu, ArtDraw::Mix(light, qe::Color::White(), 0.35f));
            break;
        }
        case BackdropLook::Light::Moon: {
            const qe::Vec2 moon{std::round(screen.x * 0.8f), std::round(screen.y * 0.2f)};
            ArtDraw::Disc(list, moon, 1.35f * ppu, light.WithAlpha(0.3f), 1.4f * ppu);
            ArtDraw::Disc(list, moon, 1.0f * ppu, light);
            const qe::Color crater = ArtDraw::Shade(light, 0.9f);
            // Offsets are in window pixels, where y grows downward: -0.25 lies above the moon's
            // middle and 0.45 below it.
            ArtDraw::Disc(list, moon + qe::Vec2{-0.3f, -0.25f} * ppu, 0.22f * ppu, crater);
            ArtDraw::Disc(list, moon + qe::Vec2{0.35f, 0.1f} * ppu, 0.15f * ppu, crater);
            ArtDraw::Disc(list, moon + qe::Vec2{-0.05f, 0.45f} * ppu, 0.12f * ppu, crater);
            break;
        }
        case BackdropLook::Light::None:
            break;
    }
    // The transform was pushed inside the cached layer, so it has to be popped before that layer
    // ends.
    list.PopTransform();
    list.EndCached();
}

float BackdropVisual::HillLine(const qe::RectF& view, float parallax, float base) {
    const float camY = view.y + view.h * 0.5f;
    // Moves the line part of the way toward the camera's height, so layers with a high parallax
    // shift less on the screen. With base 2, camera height 10 and parallax 0.85 the line lies at 2
    // + 8 * 0.425 = 5.4.
    return base + (camY - base) * parallax * 0.5f;
}

// Cuts a layer into strips kStripPixels wide, counted from the layer's own origin, and calls
// drawStrip with the range of each visible one in layer units. `up` and `down` say how far the art
// reaches from the layer's line, and set the height of the kept image. A strip keeps its number
// while the camera moves, which is what lets it be reused.
template <class DrawStrip>
void BackdropVisual::DrawStrips(const qe::WorldDrawContext& context, const Layer& layer, uint64_t id, float up,
                                float down, uint32_t look, DrawStrip&& drawStrip) const {
    qe::DrawList& list = context.list;
    const float screenW = context.graphics.Viewport().x;
    const float top = layer.originY - std::ceil(up * layer.ppu), bottom = layer.originY + std::ceil(down * layer.ppu);
    // If strips were 100 pixels wide, an originX of -250 and a 1000 pixel window would give strips
    // 2 to 12. The window's last column is screenW - 1, so a strip that begins just past it is
    // left out.
    const int first = static_cast<int>(std::floor(-layer.originX / kStripPixels));
    const int last = static_cast<int>(std::floor((screenW - 1 - layer.originX) / kStripPixels));
    const uint32_t version = ArtDraw::LayerVersion(layer.ppu, look);
    // The list already maps world to pixels; undoing that first leaves layer space mapped straight
    // to window pixels.
    list.PushTransform(context.worldToPixels.Inverse() * layer.toPixels);
    for (int k = first; k <= last; ++k) {
        const float left = layer.originX + static_cast<float>(k) * kStripPixels;
        // The layer's id fills the upper half of the part and the strip number the lower half,
        // where the cast keeps a negative number from spilling into the id. Ids start at 1, so no
        // strip shares part 0 with the sky.
        list.BeginCached(ArtDraw::LayerKey(this, id << 32 ^ static_cast<uint32_t>(k)), version,
                         {left, top, kStripPixels, bottom - top});
        const float u0 = static_cast<float>(k) * kStripPixels / layer.ppu, u1 = u0 + kStripPixels / layer.ppu;
        // Callbacks paint whole steps and whole trees that hang over the sides. The clip trims
        // them to this strip, and the neighbour paints the rest. Top and bottom get a unit of
        // slack, as it is the sides that need trimming.
        list.PushClip({u0, -down - 1, u1 - u0, up + down + 2});
        drawStrip(u0, u1);
        list.PopClip();
        list.EndCached();
    }
    list.PopTransform();
}

void BackdropVisual::DrawHills(const qe::WorldDrawContext& context, const Layer& layer, const BackdropLayer& hills,
                               int index, float coveredFrom) const {
    // The shade depends on height alone (lit at the highest crest, darker below), so below the band the
    // skyline wanders in every row is one colour and fills as a plain span; the band itself is kept in
    // strips that are drawn once as they come into view.
    const bool river = hills.kind == Kind::River;
    // The shade runs from lit to dark over `span`: with amplitude 0.9 that is 5.8 units, from the
    // crest at 0.9 down to -4.9.
    const float amp = hills.amplitude, span = 2 * amp + 4, step = StepOf(hills);
    // A river's strip reaches down far enough for the ripples drawn on it.
    const float low = river ? -1.5f : -std::ceil(amp * layer.ppu) / layer.ppu;  // the strip's bottom
    const qe::Color lit =
        river ? ArtDraw::Mix(hills.color, qe::Color::White(), 0.3f) : ArtDraw::Shade(hills.color, 1.06f);
    const qe::Color dark = river ? ArtDraw::Shade(hills.color, 0.8f) : ArtDraw::Shade(hills.color, 0.9f);
    const auto shade = [&](float h) { return ArtDraw::Mix(lit, dark, std::clamp((amp - h) / span, 0.0f, 1.0f)); };
    // The strip's bottom row has this one colour, and the fill below starts with it, so no seam
    // shows between them.
    const qe::Color lowColor = shade(low);
    qe::DrawList& list = context.list;
    const float reach = DressingReach(hills) * hills.size;
    // The strip reaches up far enough for crests and dressing, and down just to `low`, where the
    // fill takes over.
    DrawStrips(
        context, layer, static_cast<uint64_t>(index + 1), amp + reach, -low, LookOf(index), [&](float u0, float u1) {
            // Begins a step early because kPhase shifts the grid to the right, which would
            // otherwise leave a gap at u0. Counting from multiples of the step makes neighbouring
            // strips sample the same points of the skyline.
            for (float u = std::floor(u0 / step) * step - step + kPhase; u < u1 + step; u += step) {
                const float h0 = river ? 0 : amp * Skyline(hills, u);
                const float h1 = river ? 0 : amp * Skyline(hills, u + step);
                // The extra 0.01 lets neighbouring slices overlap, so no gap opens between them;
                // the polygon's feather of 0 keeps their edges hard.
                const qe::Vec2 quad[4] = {{u, low}, {u + step + 0.01f, low}, {u + step + 0.01f, h1}, {u, h0}};
                const qe::Color colors[4] = {lowColor, lowColor, shade(h1), shade(h0)};
                list.ConvexPolygon(quad, colors, 0);
            }
            if (river) {
                // The far shore's bright edge, and ripples lying still on the water.
                list.Rect({u0 - 0.1f, -0.08f, u1 - u0 + 0.2f, 0.1f}, ArtDraw::Mix(lit, qe::Color::White(), 0.5f));
                ForCells(u0, u1, 0.9f, 0.6f, [&](int cell, float x) {
                    // Ripples lie between -0.3 and -1.3, above the strip's bottom at -1.5, and
                    // their half width of at most 0.55 fits the reach of 0.6.
                    const float y = -0.3f - 1.0f * ArtDraw::Hash(cell, 1, 51);
                    const float w = 0.2f + 0.35f * ArtDraw::Hash(cell, 2, 51);
                    list.RoundedRect({x - w, y, 2 * w, 0.06f}, 0.03f, qe::Color{1, 1, 1, 0.35f});
                });
            }
            // Leaves just this strip's callback; the fill under the strips still runs.
            if (hills.dressing == Dressing::None) return;
            ForCells(u0, u1, hills.spacing * 0.6f, 1.2f, [&](int cell, float x0) {
                // What a cell holds follows from its number and the seed, with a separate salt for
                // presence, place, size and colour. Two strips that share a piece therefore agree
                // on it.
                if (ArtDraw::Hash(cell, hills.seed, 61) > hills.chance) return;
                // With a spacing of 3.5 the cells are 2.1 wide, and a piece stands up to 1.75 from
                // its cell's left edge.
                const float x = x0 + ArtDraw::Hash(cell, hills.seed, 62) * hills.spacing * 0.5f;
                // Sunk a little into the hill, so that the foot does not float where the ground
                // slopes or is drawn in straight steps.
                const float y = amp * Skyline(hills, x) - 0.08f;
                const float s = hills.size * (0.6f + 0.5f * ArtDraw::Hash(cell, hills.seed, 63));
                switch (hills.dressing) {
                    case Dressing::Crystals:
                        DrawCrystal(list, {x, y}, s, ArtDraw::Hash(cell, hills.seed, 64) > 0.5f);
                        break;
                    case Dressing::Reeds:
                        DrawReedTuft(list, {x, y}, s, ArtDraw::Shade(hills.color, 0.85f));
                        break;
                    case Dressing::Spires:
                        DrawSpire(list, {x, y}, s, ArtDraw::Shade(hills.color, 1.08f));
                        break;
                    case Dressing::None:
                        break;
                }
            });
        });
    // Under the strips, in window pixels: the fading part, then the plain dark to where it is covered.
    const float screenW = context.graphics.Viewport().x;
    // With originY 700, 40 pixels per unit and amplitude 0.9 the strips end at 736 and the fade at
    // 700 + 4.9 * 40 = 896; from there the hill is plain dark.
    const float from = layer.originY - low * layer.ppu, fade = layer.originY + (span - amp) * layer.ppu;
    const float to = std::min(coveredFrom, context.graphics.Viewport().y);
    // Nearer hills or the window's edge leave nothing of the fill to see.
    if (to <= from) return;
    list.PushTransform(context.worldToPixels.Inverse());
    if (fade > from) list.GradientRect({0, from, screenW, std::min(fade, to) - from}, lowColor, shade(amp - span));
    if (to > fade) list.Rect({0, std::max(fade, from), screenW, to - std::max(fade, from)}, dark);
    list.PopTransform();
}

// Draws a row with at most one tree per cell. The strip's height of 4.4 * size has to hold the
// tallest one: at size 1 a pine of height 3 ends at 0.3 + 1.13 * 3 = 3.69.
void BackdropVisual::DrawTrees(const qe::WorldDrawContext& context, const Layer& layer, const BackdropLayer& trees,
                               int index) const {
    qe::DrawList& list = context.list;
    const float spacing = trees.spacing, size = trees.size;
    const qe::Color color = trees.color;
    DrawStrips(
        context, layer, static_cast<uint64_t>(index + 1), 4.4f * size, 2.3f, LookOf(index), [&](float u0, float u1) {
            ForCells(u0, u1, spacing, 2.0f * size, [&](int cell, float x0) {
                // With a chance of 0.55, a hash below 0.45 leaves the cell empty.
                if (ArtDraw::Hash(cell, 3, 9) < 1 - trees.chance) return;
                const float x = x0 + ArtDraw::Hash(cell, 4, 9) * spacing * 0.43f;
                const float h = (1.6f + ArtDraw::Hash(cell, 5, 9) * 1.4f) * size;
                const float y = 0.3f;
                // The trunk reaches well down, behind whatever layer stands in front of the row.
                list.Rect({x - 0.08f * size, y - 2.2f, 0.16f * size, h * 0.7f + 1.7f}, ArtDraw::Shade(color, 0.8f));
                if (trees.style == Style::Pine) {
                    // Stacked pine tiers.
                    for (int tier = 0; tier < 3; ++tier) {
                        // Tiers start at 0.15, 0.43 and 0.71 of the height and are 0.42 of it
                        // tall, so each overlaps the one below. Taller trees are wider too: at
                        // size 1 the second factor grows from 1.04 for h = 1.6 to 1.25 for h = 3.
                        const float tierBase = y + h * (0.15f + tier * 0.28f),
                                    width = (0.75f - tier * 0.18f) * (0.8f + 0.15f * h / size) * size;
                        ArtDraw::Quad(list, {x - width, tierBase}, {x + width, tierBase},
                                      {x + 0.02f, tierBase + h * 0.42f}, {x - 0.02f, tierBase + h * 0.42f},
                                      ArtDraw::Shade(color, 1.0f - tier * 0.04f));
                    }
                    // A pine is finished here; the crown below is for the other styles.
                    return;
                }
                // Three overlapping discs of one colour merge into a single crown, which also
                // hides the top of the trunk.
                ArtDraw::Disc(list, {x, y + h * 0.55f}, 0.42f * size + 0.1f * h, color);
                ArtDraw::Disc(list, {x - 0.3f * size, y + h * 0.4f}, 0.3f * size + 0.06f * h, color);
                ArtDraw::Disc(list, {x + 0.32f * size, y + h * 0.42f}, 0.3f * size + 0.06f * h, color);
            });
        });
}

void BackdropVisual::DrawCeiling(const qe::WorldDrawContext& context, const Layer& layer, const BackdropLayer& ceiling,
                                 int index) const {
    // Hangs from the top of the view: its line is the top row of the screen, its art below it.
    qe::DrawList& list = context.list;
    const float hang = ceiling.overHorizon, amp = ceiling.amplitude, drip = 1.8f * ceiling.size;
    const bool leaves = ceiling.style == Style::Leaves;
    // A copy with a shape of its own: leaves hang in round bumps and rock in rolling waves,
    // whatever shape the layer names.
    BackdropLayer edgeShape = ceiling;
    edgeShape.shape = leaves ? Shape::Bumpy : Shape::Rolling;
    // The minus sign turns the skyline upside down, so a crest of 1 hangs lowest, at -hang - amp.
    const auto edge = [&](float u) { return -hang - amp * Skyline(edgeShape, u); };
    const qe::Color body = ceiling.color, rim = ArtDraw::Shade(ceiling.color, leaves ? 1.15f : 1.3f);
    const qe::Color top = ArtDraw::Shade(ceiling.color, 0.8f);
    const float step = StepOf(edgeShape);
    // Rock carries a second, paler row of longer stalactites behind its own, leaves a paler canopy: the
    // depth of a second ceiling without a second layer to copy every frame.
    const float reach = leaves ? drip + 0.8f : drip * 1.45f;
    const qe::Color far = leaves ? ArtDraw::Mix(ceiling.color, qe::Color::FromBytes(200, 236, 220), 0.45f)
                                 : ArtDraw::Shade(ceiling.color, 1.45f);
    const qe::Color farLit = ArtDraw::Shade(ceiling.color, 1.7f);
    // The strip has to hold the longest drip at the lowest edge: hang 0.7, amplitude 0.45 and size
    // 1.05 on rock give a reach of 2.74 and a depth of 4.19 below the top.
    DrawStrips(
        context, layer, static_cast<uint64_t>(index + 1), 0.6f, hang + amp + reach + 0.3f, LookOf(index),
        [&](float u0, float u1) {
            // The far row comes first, so the near edge and its drips paint over it.
            if (!leaves)
                ForCells(u0, u1, ceiling.spacing * 0.7f, 1.0f, [&](int cell, float x0) {
                    if (ArtDraw::Hash(cell, ceiling.seed, 75) > 0.7f) return;
                    const float x = x0 + ArtDraw::Hash(cell, ceiling.seed, 76) * ceiling.spacing * 0.4f;
                    const float length = reach * (0.45f + 0.55f * ArtDraw::Hash(cell, ceiling.seed, 77));
                    // Roots start 0.3 above the edge, where the body painted later covers them.
                    const float from = edge(x) + 0.3f, w = 0.32f * ceiling.size;
                    ArtDraw::Quad(list, {x - w, from}, {x + w, from}, {x + 0.05f, from - length},
                                  {x - 0.05f, from - length}, far);
                    ArtDraw::Quad(list, {x - w * 0.6f, from}, {x - w * 0.2f, from}, {x - 0.01f, from - length * 0.8f},
                                  {x - 0.04f, from - length * 0.8f}, farLit);
                });
            if (leaves)
                // Leaves carry a paler canopy farther off behind their own edge.
                for (float u = std::floor(u0 / step) * step - step + kPhase; u < u1 + step; u += step) {
                    // Reading the edge 3.7 units farther along and 0.75 lower gives the far canopy
                    // an outline of its own that shows beneath the near one.
                    const float e0 = edge(u + 3.7f) - 0.75f, e1 = edge(u + step + 3.7f) - 0.75f;
                    const qe::Vec2 quad[4] = {{u, e0}, {u + step + 0.01f, e1}, {u + step + 0.01f, 0.6f}, {u, 0.6f}};
                    list.ConvexPolygon(quad, far, 0);
                }
            for (float u = std::floor(u0 / step) * step - step + kPhase; u < u1 + step; u += step) {
                const float e0 = edge(u), e1 = edge(u + step);
                // The rim is 0.22 high and the body begins at 0.16, so the two overlap without a
                // gap and 0.16 of the rim stays in sight.
                const qe::Vec2 rimQuad[4] = {
                    {u, e0}, {u + step + 0.01f, e1}, {u + step + 0.01f, e1 + 0.22f}, {u, e0 + 0.22f}};
                list.ConvexPolygon(rimQuad, rim, 0);
                const qe::Vec2 quad[4] = {
                    {u, e0 + 0.16f}, {u + step + 0.01f, e1 + 0.16f}, {u + step + 0.01f, 0.6f}, {u, 0.6f}};
                const qe::Color colors[4] = {body, body, top, top};
                list.ConvexPolygon(quad, colors, 0);
            }
            ForCells(u0, u1, ceiling.spacing, 0.6f, [&](int cell, float x0) {
                if (ArtDraw::Hash(cell, ceiling.seed, 71) > ceiling.chance) return;
                const float x = x0 + ArtDraw::Hash(cell, ceiling.seed, 72) * ceiling.spacing * 0.6f;
                // Between 30% and 100% of `drip`, so for any positive size it is above 0, which
                // the division by length below needs.
                const float length = drip * (0.3f + 0.7f * ArtDraw::Hash(cell, ceiling.seed, 73));
                const float from = edge(x) + 0.12f;
                if (leaves) {
                    // A vine with leaves in pairs down its length.
                    const qe::Color vine = ArtDraw::Shade(body, 0.85f), leaf = ArtDraw::Shade(body, 1.1f);
                    list.Line({x, from}, {x + 0.1f, from - length}, 0.06f, vine);
                    for (float d = 0.3f; d < length; d += 0.42f) {
                        // d grows by 0.42 per leaf, so the whole part of the quotient counts 0, 1,
                        // 2 and the leaves alternate left and right.
                        const float side = static_cast<int>(d / 0.42f) % 2 ? 1.0f : -1.0f;
                        // The term 0.1 * d / length follows the vine's slant and keeps each leaf
                        // beside the stem.
                        ArtDraw::Ellipse(list, {x + 0.1f * d / length + 0.13f * side, from - d}, {0.15f, 0.075f}, leaf,
                                         8);
                    }
                    ArtDraw::Disc(list, {x + 0.1f, from - length}, 0.08f, leaf);
                    return;
                }
                const float w = (0.2f + 0.22f * ArtDraw::Hash(cell, ceiling.seed, 74)) * ceiling.size;
                ArtDraw::Quad(list, {x - w, from}, {x + w, from}, {x + 0.05f, from - length},
                              {x - 0.05f, from - length}, body);
                ArtDraw::Quad(list, {x - w * 0.55f, from}, {x - w * 0.15f, from}, {x - 0.01f, from - length * 0.8f},
                              {x - 0.04f, from - length * 0.8f}, rim);
                // Rounds off the tip, which is 0.1 wide.
                ArtDraw::Disc(list, {x, from - length}, 0.055f, body);
            });
        });
}

void BackdropVisual::DrawTrunks(const qe::WorldDrawContext& context, const Layer& layer, const BackdropLayer& trunks,
                                int index) const {
    // Giant trunks from below the screen to above it: the line is the view's middle.
    qe::DrawList& list = context.list;
    // The extra 0.4 carries the trunks past the top and bottom of the view, so their ends stay out
    // of sight.
    const float half = context.visibleWorld.h * 0.5f + 0.4f;
    const qe::Color bark = trunks.color, dark = ArtDraw::Shade(trunks.color, 0.82f),
                    lit = ArtDraw::Shade(trunks.color, 1.12f);
    const qe::Color leaf = ArtDraw::Mix(trunks.color, qe::Color::FromBytes(90, 180, 90), 0.55f);
    DrawStrips(context, layer, static_cast<uint64_t>(index + 1), half, half, LookOf(index), [&](float u0, float u1) {
        // A branch can run 3.6 * size beyond its trunk, so trunks standing well outside the strip
        // have to be drawn too.
        ForCells(u0, u1, trunks.spacing, 4.5f * trunks.size, [&](int cell, float x0) {
            if (ArtDraw::Hash(cell, trunks.seed, 81) > trunks.chance) return;
            const float x = x0 + ArtDraw::Hash(cell, trunks.seed, 82) * trunks.spacing * 0.5f;
            const float w = trunks.size * (0.9f + 0.5f * ArtDraw::Hash(cell, trunks.seed, 83));
            // Branches first, so the trunk covers where they grow from.
            for (int b = 0; b < 2; ++b) {
                // The two branches take opposite sides, and the next cell swaps them. A remainder
                // of -1 also counts as true, so cells left of 0 alternate as well.
                const float side = (b + cell) % 2 ? 1.0f : -1.0f;
                const float y = half * (-0.5f + 1.1f * ArtDraw::Hash(cell, trunks.seed, 84 + b));
                const float length = trunks.size * (2.0f + 1.6f * ArtDraw::Hash(cell, trunks.seed, 86 + b));
                const qe::Vec2 tip{x + side * (w * 0.5f + length), y + 0.5f * length};
                ArtDraw::Quad(list, {x, y - 0.22f * trunks.size}, {x, y + 0.3f * trunks.size}, tip + qe::Vec2{0, 0.05f},
                              tip - qe::Vec2{0, 0.05f}, bark);
                const float r = 0.45f * trunks.size;
                ArtDraw::Disc(list, tip + qe::Vec2{-side * 0.3f * r, 0.1f}, r * 1.2f, ArtDraw::Shade(leaf, 0.9f));
                ArtDraw::Disc(list, tip + qe::Vec2{side * 0.5f * r, 0.35f * r}, r, leaf);
                ArtDraw::Disc(list, tip + qe::Vec2{-side * 1.2f * r, 0.5f * r}, r * 0.8f, leaf);
            }
            list.Rect({x - w * 0.5f, -half, w, 2 * half}, bark);
            // A dark band on the left and a pale one right of the middle make the flat rectangle
            // look round.
            list.Rect({x - w * 0.5f, -half, w * 0.22f, 2 * half}, dark);
            list.Rect({x + w * 0.12f, -half, w * 0.16f, 2 * half}, lit);
            for (int k = 0; k < 3; ++k) {
                // The grooves sit at -0.2, 0.05 and 0.3 of the width from the middle; 2 * hash - 1
                // spreads them over the trunk's height.
                const float gx = x - w * 0.2f + w * 0.25f * k, gy = half * (2 * ArtDraw::Hash(cell, k, 88) - 1);
                list.Rect({gx, gy, 0.06f * trunks.size, 1.2f * trunks.size}, dark);
            }
            // Index 5 stays clear of the grooves' 0 to 2, so the knot gets a height of its own.
            ArtDraw::Ellipse(list, {x - w * 0.1f, half * (2 * ArtDraw::Hash(cell, 5, 88) - 1)},
                             {0.16f * trunks.size, 0.24f * trunks.size}, dark, 12);
        });
    });
}

void BackdropVisual::DrawGlints(const qe::WorldDrawContext& context, const Layer& layer, float depth) const {
    // Sparkles on the river, at places fixed along it, each flashing in its own time.
    qe::DrawList& list = context.list;
    const float t = static_cast<float>(qe::Time::Now());
    const float screenW = context.graphics.Viewport().x;
    const float u0 = -layer.originX / layer.ppu, u1 = (screenW - layer.originX) / layer.ppu;
    // No cached layer here, as the sparkles change with the clock.
    list.PushTransform(context.worldToPixels.Inverse() * layer.toPixels);
    ForCells(u0, u1, 1.3f, 0, [&](int cell, float x0) {
        const float on = std::sin(t * 2.1f + ArtDraw::Hash(cell, 1, 91) * 6.28f);
        // A sparkle shows while its sine is above 0.55, about 31% of the cycle; meanwhile r grows
        // from 0.05 to about 0.1 and shrinks back.
        if (on < 0.55f) return;
        const float x = x0 + ArtDraw::Hash(cell, 2, 91) * 1.1f, y = -0.2f - depth * ArtDraw::Hash(cell, 3, 91);
        const float r = 0.05f + 0.12f * (on - 0.55f);
        const qe::Color white{1, 1, 1, 0.9f};
        list.Rect({x - 3 * r, y - 0.02f, 6 * r, 0.04f}, white);
        list.Rect({x - 0.02f, y - 1.6f * r, 0.04f, 3.2f * r}, white);
    });
    list.PopTransform();
}

void BackdropVisual::DrawMotes(const qe::WorldDrawContext& context, const BackdropLook& look) const {
    // Glints belong to the river, and Draw paints them together with it.
    if (look.motes != BackdropLook::Motes::Fireflies && look.motes != BackdropLook::Motes::Dust) return;
    // A few lights that drift in the middle distance: fireflies blink as they wander, dust rises slowly.
    qe::DrawList& list = context.list;
    const qe::RectF view = context.visibleWorld;
    const float t = static_cast<float>(qe::Time::Now());
    const float parallax = 0.6f, camX = view.x + view.w * 0.5f, shift = camX * parallax;
    const bool fireflies = look.motes == BackdropLook::Motes::Fireflies;
    // Taking off the shift turns the view's range into the motes' own coordinates, and adding it
    // to x below leads back to the world. A mote thus keeps its cell number, and with it its
    // hashes, while the camera moves.
    ForCells(view.x - shift, view.Right() - shift, 2.6f, 0.5f, [&](int cell, float u) {
        if (ArtDraw::Hash(cell, 1, 95) < 0.35f) return;
        const float phase = ArtDraw::Hash(cell, 2, 95) * 6.28f;
        float x = u + shift + ArtDraw::Hash(cell, 3, 95) * 1.5f, y, alpha;
        if (fireflies) {
            x += 0.5f * std::sin(t * 0.6f + phase);
            // Heights are fractions of the view, so motes follow the camera up and down.
            y = view.y + view.h * (0.12f + 0.5f * ArtDraw::Hash(cell, 4, 95)) + 0.35f * std::sin(t * 0.8f + 2 * phase);
            alpha = 0.5f + 0.5f * std::sin(t * 2.3f + phase);
        } else {
            // Runs from 0 to 1 in 20 units of time and jumps back. The alpha below is 0 at both
            // ends, which hides the jump from top to bottom.
            const float rise = std::fmod(t * 0.05f + ArtDraw::Hash(cell, 4, 95), 1.0f);
            x += 0.3f * std::sin(t * 0.4f + phase);
            y = view.y + view.h * (0.1f + 0.75f * rise);
            alpha = 0.6f * std::sin(rise * qe::kPi);
        }
        if (alpha < 0.05f) return;
        // One shape each: a bright core whose wide feather is its glow.
        const float ppu = context.pixelsPerUnit;
        // The radius is in world units but the feather in pixels, hence the factor ppu.
        ArtDraw::Disc(list, {x, y}, fireflies ? 0.07f : 0.04f,
                      fireflies ? qe::Color{1, 1, 0.85f, alpha} : look.moteColor.WithAlpha(0.3f + 0.7f * alpha),
                      (fireflies ? 0.22f : 0.06f) * ppu);
    });
}

// Draws a band with one cloud per cell of 9 units. `low` is the lowest height and `high` the
// spread above it, as fractions of the view: 0.62 and 0.25 put clouds between 62% and 87%. `salt`
// gives each band its own clouds and cache keys.
void BackdropVisual::DrawClouds(const qe::WorldDrawContext& context, const BackdropLook& look, float low, float high,
                                uint64_t salt) const {
    qe::DrawList& list = context.list;
    const qe::RectF view = context.visibleWorld;
    const float drift = static_cast<float>(qe::Time::RealNow()) * 0.25f;
    const float camX = view.x + view.w * 0.5f;
    // With a factor of 0.92 the clouds nearly keep up with the camera, while the drift carries
    // them slowly to the right.
    const float shiftX = camX * 0.92f + drift;
    const float spacing = 9;
    const uint32_t version = ArtDraw::LayerVersion(context.pixelsPerUnit, static_cast<uint32_t>(theme) + 1000u);
    // Goes a cell further on both sides: a cloud may stand 4 units right of its cell's start and
    // reaches up to 1.95 units to either side.
    for (float u = std::floor((view.x - shiftX) / spacing) * spacing - spacing; u < view.Right() - shiftX + spacing;
         u += spacing) {
        // u / spacing is a whole number but for rounding errors; adding 0.5 before floor finds the
        // nearest cell instead of slipping to the one below.
        const int cell = static_cast<int>(std::floor(u / spacing + 0.5f));
        const int seed = static_cast<int>(salt) * 7919 + cell;
        const float x = u + shiftX + ArtDraw::Hash(seed, 1, 2) * 4;
        const float y = view.y + view.h * (low + high * ArtDraw::Hash(seed, 2, 2));
        const float s = 0.7f + 0.6f * ArtDraw::Hash(seed, 6, 2);
        // Each cloud is kept as an image that drifts along with it, a whole pixel at a time.
        const qe::Vec2 at = context.worldToPixels.Apply({x, y});
        const float ox = std::round(at.x), oy = std::round(at.y), ppu = context.pixelsPerUnit;
        // The key follows the cell, not the position, so the kept image moves with its cloud. The
        // box needs room for the whole shape plus 2 pixels: at s = 1 and 40 pixels per unit it is
        // about 132 by 80, from 50 above the middle.
        list.BeginCached(ArtDraw::LayerKey(this, 0x1000000ull + (salt << 20) + static_cast<uint32_t>(cell)), version,
                         {ox - std::ceil(1.6f * s * ppu) - 2, oy - std::ceil(1.2f * s * ppu) - 2,
                          2 * std::ceil(1.6f * s * ppu) + 4, std::ceil(1.9f * s * ppu) + 4});
        // Painted around its own (0, 0), so the image comes out the same wherever the cloud is.
        list.PushTransform(context.worldToPixels.Inverse() * qe::Affine2D{ppu, 0, 0, -ppu, ox, oy});
        // A quarter of the way to the sky's colour and drawn first and lowest, this ellipse shows
        // beneath the others as the cloud's shaded underside.
        const qe::Color shade = ArtDraw::Mix(look.cloud, look.skyTop, 0.25f);
        ArtDraw::Ellipse(list, {0, -0.12f * s}, {1.5f * s, 0.45f * s}, shade.WithAlpha(0.9f));
        ArtDraw::Disc(list, {-0.6f * s, 0.1f * s}, 0.55f * s, look.cloud);
        ArtDraw::Disc(list, {0.1f * s, 0.35f * s}, 0.75f * s, look.cloud);
        ArtDraw::Disc(list, {0.8f * s, 0.05f * s}, 0.5f * s, look.cloud);
        ArtDraw::Ellipse(list, {0, 0}, {1.45f * s, 0.38f * s}, look.cloud);
        list.PopTransform();
        list.EndCached();
    }
}
