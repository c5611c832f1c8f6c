/*
 * Draws one decoration of a level from plain shapes. Draw skips what is far to the side, moves the
 * origin to the decoration's foot with its scale and mirror, and calls the method of its kind,
 * which works in unscaled units with y upwards. Signs take their own path in world units. The
 * drawing is kept as images keyed by the object and a version, so whatever changes the look has to
 * be part of that version. OnStart must run first, as it sets the tint that the colours use.
 */
#include "level/DecorVisual.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontCache.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextLayout.h"
#include "level/ArtDraw.h"

namespace {

// How far each kind's art reaches from its foot, in units before scaling: either side, below, above.
struct Reach {
    // One half width serves both sides, so a mirrored decoration fits the same box. Whoever
    // enlarges a drawing has to enlarge its numbers here too, because the kept image is sized from
    // them.
    float half, below, above;
};

Reach ReachOf(DecorVisual::Kind kind) {
    switch (kind) {
        case DecorVisual::Kind::Tree:
            // The crown's outer circles end at 0.75 + 0.8 = 1.55, plus 0.05 of sway; its top is at
            // 2.7 + 0.35 + 1.0 = 4.05.
            return {1.7f, 0.1f, 4.2f};
        case DecorVisual::Kind::Bush:
            return {1.0f, 0.1f, 1.15f};
        case DecorVisual::Kind::Rock:
            return {0.75f, 0.1f, 0.8f};
        case DecorVisual::Kind::Flower:
            return {0.3f, 0.1f, 0.8f};
        case DecorVisual::Kind::Fence:
            return {1.7f, 0.1f, 1.1f};
        case DecorVisual::Kind::Mushroom:
            return {0.45f, 0.1f, 0.7f};
        case DecorVisual::Kind::Lantern:
            return {1.1f, 0.1f, 2.3f};
        case DecorVisual::Kind::Reeds:
            return {0.7f, 0.1f, 1.6f};
        case DecorVisual::Kind::Crystal:
            return {1.0f, 0.1f, 1.5f};
        case DecorVisual::Kind::Stalagmite:
            return {0.8f, 0.1f, 1.9f};
        case DecorVisual::Kind::Vine:
            // The stem ends 3.0 down and its end circle adds 0.09, which gives 3.09 within the
            // 3.2.
            return {0.5f, 3.2f, 0.15f};  // hangs below its foot
        case DecorVisual::Kind::Log:
            return {1.5f, 0.1f, 0.85f};
        default:
            // Grass lands here, but it is drawn without a kept image, so its numbers are not used.
            return {0.6f, 0.1f, 0.6f};
    }
}

// The window-pixel box of a world rectangle, grown to whole pixels and a pixel more for feathers.
qe::RectF PixelBox(const qe::WorldDrawContext& context, qe::RectF world) {
    // Two opposite corners are enough: min and max sort them afterwards, whichever way the y axis
    // of the pixels runs.
    const qe::Vec2 a = context.worldToPixels.Apply({world.x, world.Bottom()});
    const qe::Vec2 b = context.worldToPixels.Apply({world.Right(), world.y});
    // Two pixels are added on each side after rounding outwards: edges at 10.4 and 20.3 become 8
    // and 23, a width of 15.
    const float l = std::floor(std::min(a.x, b.x)) - 2, t = std::floor(std::min(a.y, b.y)) - 2;
    return {l, t, std::ceil(std::max(a.x, b.x)) + 2 - l, std::ceil(std::max(a.y, b.y)) + 2 - t};
}

}  // namespace

void DecorVisual::OnStart() {
    // Order and tint are read once, so front and theme have to be set before the start.
    drawOrder = front ? 40 : 2;
    _tint = BackdropLookOf(theme).foreground;
}

// Theme-dependent colours come through here; parts with their own light use FromBytes directly and
// stay untinted.
qe::Color DecorVisual::Rgb(int r, int g, int b) const { return Paint(qe::Color::FromBytes(r, g, b)); }

void DecorVisual::Draw(const qe::WorldDrawContext& context) {
    const qe::Vec2 at = GetTransform().Position().XY();
    // The margin grows with the scale, 8 units at scale 2, so art whose foot is just outside the
    // view is still drawn. Only x is tested.
    const float reach = 4 * scale;
    if (at.x < context.visibleWorld.x - reach || at.x > context.visibleWorld.Right() + reach) return;
    qe::DrawList& list = context.list;
    // Branches off before the mirror is pushed, so a flipped sign keeps its words readable;
    // DrawSign applies the scale itself.
    if (kind == Kind::Sign) {
        DrawSign(context, at);
        return;
    }
    // Scale and mirror about the foot of the decoration.
    list.PushTransform(qe::Affine2D::TRS(at, 0, {flip ? -scale : scale, scale}));
    // Still decorations are kept as images; grass and a tree's crown sway, so only the trunk is kept.
    const Reach r = ReachOf(kind);
    // Kept per theme: the same decoration in another look is another image.
    const uint32_t version =
        ArtDraw::LayerVersion(context.pixelsPerUnit, static_cast<uint32_t>(kind) | static_cast<uint32_t>(theme) << 8);
    // Each blade of grass bends with its own phase, so no single image could be shifted to follow
    // them as the crown's can.
    const bool kept = kind != Kind::Grass;
    // The box is in world units, outside the pushed transform, hence the scale on each number: a
    // rock at scale 2 gets 3 by 1.8. The tree's box stops at 2.3 because only the trunk, 2.2 tall,
    // goes into this image.
    if (kept)
        list.BeginCached(ArtDraw::LayerKey(this, 0), version,
                         PixelBox(context, {at.x - r.half * scale, at.y - r.below * scale, 2 * r.half * scale,
                                            (r.below + (kind == Kind::Tree ? 2.3f : r.above)) * scale}));
    switch (kind) {
        case Kind::Tree:
            // An empty offset, here and below, means the foot, which the pushed transform has
            // already made the origin.
            DrawTrunk(list, {});
            break;
        case Kind::Bush:
            DrawBush(list, {});
            break;
        case Kind::Rock:
            DrawRock(list, {});
            break;
        case Kind::Flower:
            DrawFlower(list, {});
            break;
        case Kind::Fence:
            DrawFence(list, {});
            break;
        case Kind::Mushroom:
            DrawMushroom(list, {});
            break;
        case Kind::Grass:
            DrawGrass(list, {});
            break;
        case Kind::Lantern:
            DrawLantern(list, {});
            break;
        case Kind::Reeds:
            DrawReeds(list, {});
            break;
        case Kind::Crystal:
            DrawCrystal(list, {});
            break;
        case Kind::Stalagmite:
            DrawStalagmite(list, {});
            break;
        case Kind::Vine:
            DrawVine(list, {});
            break;
        case Kind::Log:
            DrawLog(list, {});
            break;
        // Signs have returned above; the case only completes the switch.
        case Kind::Sign:
            break;
    }
    if (kept) list.EndCached();
    // The tree's x is added to the phase of the sway, so trees at different places do not move in
    // step.
    if (kind == Kind::Tree) {
        // The crown keeps its look as it sways: its image moves with it.
        const float sway = 0.05f * std::sin(static_cast<float>(qe::Time::Now()) * 1.3f + GetTransform().Position().x);
        // The box needs the sway in world units, while the pushed transform mirrors and scales the
        // drawing itself: a sway of 0.04 on a flipped tree at scale 2 is a shift of -0.08.
        const float shift = (flip ? -sway : sway) * scale;
        // Layer 1 keeps the crown apart from the trunk in layer 0. The box starts at 1.5, under
        // the lowest circle, which reaches down to 2.7 - 0.25 - 0.8 = 1.65.
        list.BeginCached(ArtDraw::LayerKey(this, 1), version,
                         PixelBox(context, {at.x + shift - r.half * scale, at.y + 1.5f * scale, 2 * r.half * scale,
                                            (r.above - 1.5f) * scale}));
        DrawCrown(list, {sway, 0});
        list.EndCached();
    }
    list.PopTransform();
}

// Tapers from 0.44 wide at the foot to 0.28 at the top. It ends at 2.2, inside the crown, which is
// drawn later and hides the joint as it sways.
void DecorVisual::DrawTrunk(qe::DrawList& list, qe::Vec2 at) const {
    ArtDraw::Quad(list, at + qe::Vec2{-0.22f, 0}, at + qe::Vec2{0.22f, 0}, at + qe::Vec2{0.14f, 2.2f},
                  at + qe::Vec2{-0.14f, 2.2f}, Rgb(140, 90, 56));
}

void DecorVisual::DrawCrown(qe::DrawList& list, qe::Vec2 at) const {
    const qe::Color dark = Rgb(56, 150, 76), mid = Rgb(84, 186, 92), light = Rgb(140, 220, 110);
    // Circles go from dark at the back to light in front; later ones cover earlier ones, so their
    // order makes the shading.
    const qe::Vec2 top = at + qe::Vec2{0, 2.7f};
    list.Circle(top + qe::Vec2{-0.75f, -0.2f}, 0.8f, dark);
    list.Circle(top + qe::Vec2{0.75f, -0.25f}, 0.8f, dark);
    list.Circle(top + qe::Vec2{0, 0.35f}, 1.0f, mid);
    list.Circle(top + qe::Vec2{-0.55f, 0.1f}, 0.7f, mid);
    list.Circle(top + qe::Vec2{0.55f, 0.05f}, 0.7f, mid);
    list.Circle(top + qe::Vec2{-0.25f, 0.65f}, 0.45f, light);
}

void DecorVisual::DrawBush(qe::DrawList& list, qe::Vec2 at) const {
    const qe::Color dark = Rgb(60, 160, 74), mid = Rgb(96, 200, 96);
    list.Circle(at + qe::Vec2{-0.5f, 0.33f}, 0.42f, dark);
    list.Circle(at + qe::Vec2{0.5f, 0.33f}, 0.42f, dark);
    // The big middle circle sets the height, 0.5 + 0.58 = 1.08, within the bush's reach of 1.15.
    list.Circle(at + qe::Vec2{0, 0.5f}, 0.58f, mid);
    list.Circle(at + qe::Vec2{-0.35f, 0.42f}, 0.38f, mid);
    list.Circle(at + qe::Vec2{-0.15f, 0.8f}, 0.18f, Rgb(150, 230, 120));
    list.Circle(at + qe::Vec2{0.35f, 0.45f}, 0.07f, Rgb(255, 110, 120));
}

void DecorVisual::DrawRock(qe::DrawList& list, qe::Vec2 at) const {
    ArtDraw::Ellipse(list, at + qe::Vec2{0, 0.32f}, {0.62f, 0.38f}, Rgb(120, 128, 150));
    ArtDraw::Ellipse(list, at + qe::Vec2{-0.1f, 0.42f}, {0.45f, 0.26f}, Rgb(160, 168, 190));
    // Squares off the foot: the ellipse alone curves in and dips to 0.32 - 0.38 = -0.06, while
    // this strip has its full width of 1.24 down to the ground.
    list.Rect({at.x - 0.62f, at.y, 1.24f, 0.2f}, Rgb(120, 128, 150));
}

void DecorVisual::DrawFlower(qe::DrawList& list, qe::Vec2 at) const {
    list.Line(at, at + qe::Vec2{0, 0.5f}, 0.05f, Rgb(60, 150, 62));
    // Hashing the position instead of drawing a random number gives the same colour on every
    // redraw. The cast drops the fraction, so x = 3.21 and x = 3.27 both hash 32.
    const qe::Color petal = ArtDraw::Hash(static_cast<int>(GetTransform().Position().x * 10), 1) > 0.5f
                                ? Rgb(255, 120, 160)
                                : Rgb(255, 230, 90);
    for (int i = 0; i < 5; ++i) {
        // Five petals, 72 degrees apart, on a ring of 0.12 round the head; the centre drawn after
        // them covers their inner ends.
        const float a = i * 2 * qe::kPi / 5;
        list.Circle(at + qe::Vec2{0, 0.55f} + qe::Vec2{std::cos(a), std::sin(a)} * 0.12f, 0.09f, petal);
    }
    list.Circle(at + qe::Vec2{0, 0.55f}, 0.07f, Rgb(255, 200, 60));
}

void DecorVisual::DrawFence(qe::DrawList& list, qe::Vec2 at) const {
    const qe::Color wood = Rgb(224, 180, 120), dark = Rgb(150, 104, 62);
    list.Rect({at.x - 1.5f, at.y + 0.55f, 3, 0.14f}, dark);
    list.Rect({at.x - 1.5f, at.y + 0.25f, 3, 0.14f}, dark);
    for (int i = 0; i < 4; ++i) {
        // Pickets stand at -1.35, -0.45, 0.45 and 1.35 from the foot, in front of the rails drawn
        // before them.
        const float x = at.x - 1.35f + i * 0.9f;
        // A pointed picket has five corners, so it takes two pieces: this quad leaves out the left
        // shoulder, and the next one, a triangle with its last corner repeated, fills it in.
        ArtDraw::Quad(list, {x - 0.12f, at.y}, {x + 0.12f, at.y}, {x + 0.12f, at.y + 0.85f}, {x, at.y + 1.0f}, wood);
        ArtDraw::Quad(list, {x, at.y + 1.0f}, {x - 0.12f, at.y + 0.85f}, {x - 0.12f, at.y}, {x - 0.12f, at.y}, wood);
    }
}

void DecorVisual::DrawMushroom(qe::DrawList& list, qe::Vec2 at) const {
    list.RoundedRect({at.x - 0.12f, at.y, 0.24f, 0.4f}, 0.08f, Rgb(250, 236, 210));
    // The cap reaches down to 0.42 - 0.24 = 0.18 and so covers the stem's top at 0.4.
    ArtDraw::Ellipse(list, at + qe::Vec2{0, 0.42f}, {0.38f, 0.24f}, Rgb(230, 70, 80));
    list.Circle(at + qe::Vec2{-0.14f, 0.48f}, 0.06f, Paint(qe::Color::White()));
    list.Circle(at + qe::Vec2{0.12f, 0.54f}, 0.05f, Paint(qe::Color::White()));
}

void DecorVisual::DrawGrass(qe::DrawList& list, qe::Vec2 at) const {
    const float t = static_cast<float>(qe::Time::Now());
    for (int i = -2; i <= 2; ++i) {
        const float sway = 0.06f * std::sin(t * 2 + i);
        // Tips are spaced 0.16 apart and feet 0.12, which fans the tuft out. In C++ -1 % 2 is -1,
        // so the blades at -1 and 1 are 0.27 and 0.43 tall and the even ones 0.35.
        ArtDraw::Quad(list, at + qe::Vec2{i * 0.12f - 0.04f, 0}, at + qe::Vec2{i * 0.12f + 0.04f, 0},
                      at + qe::Vec2{i * 0.16f + sway + 0.01f, 0.35f + 0.08f * (i % 2)},
                      at + qe::Vec2{i * 0.16f + sway - 0.01f, 0.35f + 0.08f * (i % 2)}, Rgb(84, 180, 70));
    }
}

void DecorVisual::DrawSign(const qe::WorldDrawContext& context, qe::Vec2 at) const {
    qe::DrawList& list = context.list;
    const float w = 2.8f * scale;
    // The words are laid out in screen pixels first, so they stay crisp at any zoom and the board fits them.
    const float ppu = context.pixelsPerUnit;
    qe::TextStyle style;
    // At 100 pixels a unit and scale 1 the words are 30 pixels high; zoomed out to 20 pixels a
    // unit they would be 6, so the floor of 8 holds.
    style.pixelSize = std::max(8.0f, 0.3f * scale * ppu);
    style.weight = qe::FontWeight::Bold;
    style.align = qe::TextAlign::Center;
    style.wrap = true;
    const qe::TextRun run{text, Rgb(90, 52, 30)};
    // Leaves 0.17 free on both sides: at scale 1 and 100 pixels a unit the lines wrap at 246
    // pixels. The huge height given to the layout leaves the number of lines open.
    const float inner = (w - 0.34f) * ppu;
    qe::TextBlock block;
    if (!text.empty()) block = qe::TextLayout::Layout(context.graphics.Fonts(), {&run, 1}, style, {inner, 1e5f});
    // Pixels go back to world units: a block 120 pixels high at 100 a unit makes a board of 1.2 +
    // 0.34 = 1.54.
    const float h = std::max(0.9f * scale, block.size.y / ppu + 0.34f);
    // A sign never changes: kept as one image with its words.
    list.BeginCached(ArtDraw::LayerKey(this, 0),
                     ArtDraw::LayerVersion(ppu, static_cast<uint32_t>(std::hash<std::string>{}(text)) ^
                                                    static_cast<uint32_t>(theme) << 24),
                     PixelBox(context, {at.x - w * 0.5f - 0.1f, at.y - 0.2f, w + 0.2f, 1.3f + h}));
    // The post runs 0.1 up behind the board, which starts at 1.0, so no gap shows between them.
    list.Rect({at.x - 0.09f, at.y, 0.18f, 1.1f}, Rgb(140, 90, 56));
    // The image box above starts 0.2 below the foot and is 1.3 + h tall, so it ends 0.1 over this
    // board's top at 1.0 + h. Moving the board means changing both.
    const qe::RectF board{at.x - w * 0.5f, at.y + 1.0f, w, h};
    list.RoundedRect(board.Offset({0.05f, -0.07f}), 0.14f, qe::Color{0, 0, 0, 0.2f});
    list.RoundedRect(board, 0.14f, Rgb(150, 98, 56));
    list.RoundedRect(board.Inset(0.07f), 0.1f, Rgb(236, 196, 132));
    if (!text.empty()) {
        // With y upwards, Bottom() is y plus the height and thus the board's upper edge, so this
        // is the text's top left corner inside the margin.
        const qe::Vec2 topLeft = context.worldToPixels.Apply({board.x + 0.17f, board.Bottom() - 0.17f});
        // The inverse cancels the world-to-pixel map, so the block laid out in pixels is drawn at
        // exactly that size.
        list.PushTransform(context.worldToPixels.Inverse());
        qe::TextLayout::Draw(list, block, topLeft);
        list.PopTransform();
    }
    list.EndCached();
}

void DecorVisual::DrawLantern(qe::DrawList& list, qe::Vec2 at) const {
    // A post with a hook and a warm lamp whose light spills round it.
    const qe::Color wood = Rgb(120, 80, 52), metal = Rgb(70, 62, 72);
    const qe::Color glow = qe::Color::FromBytes(255, 214, 120);  // its own light: never tinted
    // The case, glass and light are placed from this point; the arm and the upper end of the hook
    // are placed from the foot, so moving the lamp means moving those too.
    const qe::Vec2 lamp = at + qe::Vec2{0.36f, 1.45f};
    // Drawn first, so the glow lies behind the post and the lamp.
    ArtDraw::Disc(list, lamp, 0.3f, glow.WithAlpha(0.3f), 0.35f * ArtDraw::PixelScale(list));
    list.RoundedRect({at.x - 0.09f, at.y, 0.18f, 2.0f}, 0.06f, wood);
    list.RoundedRect({at.x - 0.2f, at.y, 0.4f, 0.16f}, 0.06f, ArtDraw::Shade(wood, 0.8f));
    list.Rect({at.x - 0.02f, at.y + 1.86f, 0.4f, 0.08f}, wood);
    // Starts at 1.88, within the arm's 1.86 to 1.94, and ends at 1.45 + 0.26 = 1.71, just over the
    // lamp.
    list.Line(at + qe::Vec2{0.36f, 1.88f}, lamp + qe::Vec2{0, 0.26f}, 0.035f, metal);
    list.RoundedRect({lamp.x - 0.17f, lamp.y - 0.22f, 0.34f, 0.44f}, 0.1f, metal);
    list.RoundedRect({lamp.x - 0.12f, lamp.y - 0.17f, 0.24f, 0.34f}, 0.08f, glow);
    list.Circle(lamp + qe::Vec2{-0.03f, 0.04f}, 0.07f, qe::Color::FromBytes(255, 250, 220));
    list.RoundedRect({lamp.x - 0.2f, lamp.y + 0.18f, 0.4f, 0.08f}, 0.04f, metal);
}

void DecorVisual::DrawReeds(qe::DrawList& list, qe::Vec2 at) const {
    // Cattails: tall leaves leaning apart, brown heads on three of them.
    const qe::Color leaf = Rgb(92, 170, 84), dark = Rgb(60, 130, 70);
    const qe::Color head = Rgb(150, 96, 56);
    // Both arrays are read by the same index and the loop runs to 5, so a further leaf needs an
    // entry in each and a higher bound.
    constexpr float lean[] = {-0.32f, -0.14f, 0.02f, 0.18f, 0.34f};
    constexpr float tall[] = {0.9f, 1.35f, 1.1f, 1.5f, 0.95f};
    for (int i = 0; i < 5; ++i) {
        const float x = (i - 2) * 0.12f;
        const qe::Vec2 tip = at + qe::Vec2{x + lean[i], tall[i]};
        ArtDraw::Quad(list, at + qe::Vec2{x - 0.05f, 0}, at + qe::Vec2{x + 0.05f, 0}, tip + qe::Vec2{0.015f, 0},
                      tip - qe::Vec2{0.015f, 0}, i % 2 ? dark : leaf);
    }
    // The heads sit about four fifths along their leaves: leaf 3 leans from 0.12 to 0.30 and is
    // 1.5 tall, so its head is centred at x = 0.264 with 1.23 as its reference height.
    for (const int i : {1, 3, 4}) {
        const float x = (i - 2) * 0.12f + lean[i] * 0.8f;
        const qe::Vec2 top = at + qe::Vec2{x, tall[i] * 0.82f};
        list.RoundedRect({top.x - 0.06f, top.y - 0.26f, 0.12f, 0.3f}, 0.06f, head);
    }
}

void DecorVisual::DrawCrystal(qe::DrawList& list, qe::Vec2 at) const {
    // A cluster of glowing points; the colour is fixed by where it stands, blue or violet.
    const bool violet = ArtDraw::Hash(static_cast<int>(GetTransform().Position().x * 10), 5) > 0.5f;
    // They shine by their own light, so the theme's tint leaves them be.
    const qe::Color body = violet ? qe::Color::FromBytes(196, 130, 255) : qe::Color::FromBytes(110, 220, 255);
    const qe::Color light = ArtDraw::Mix(body, qe::Color::White(), 0.55f), dark = ArtDraw::Shade(body, 0.7f);
    ArtDraw::Disc(list, at + qe::Vec2{0, 0.5f}, 0.45f, body.WithAlpha(0.3f), 0.5f * ArtDraw::PixelScale(list));
    struct Point {
        float x, w, h, tilt;
    };
    // The tallest point comes last and so stands in front of the other two.
    constexpr Point points[] = {{-0.38f, 0.16f, 0.6f, -0.18f}, {0.34f, 0.15f, 0.7f, 0.2f}, {0, 0.22f, 1.15f, 0.02f}};
    for (const Point& p : points) {
        const qe::Vec2 base = at + qe::Vec2{p.x, 0.02f}, tip = base + qe::Vec2{p.tilt, p.h};
        // The shoulders lie at three quarters of the height and have moved by three quarters of
        // the tilt, which keeps them on the way to the tip. For the second point that is 0.15
        // sideways and 0.525 up.
        const qe::Vec2 shoulderL = base + qe::Vec2{-p.w + p.tilt * 0.75f, p.h * 0.75f};
        const qe::Vec2 shoulderR = base + qe::Vec2{p.w + p.tilt * 0.75f, p.h * 0.75f};
        ArtDraw::Quad(list, base + qe::Vec2{-p.w, 0}, base + qe::Vec2{p.w, 0}, shoulderR, shoulderL, dark);
        // Covers the right half of the dark shaft with the body colour, which makes two facets.
        ArtDraw::Quad(list, base, base + qe::Vec2{p.w, 0}, shoulderR, base + qe::Vec2{p.tilt * 0.75f, p.h * 0.75f},
                      body);
        // The tip is given twice, which turns the quad into a triangle.
        ArtDraw::Quad(list, shoulderL, shoulderR, tip, tip, light);
    }
    // Hides the feet of the points; unlike them it is plain ground and takes the theme's tint.
    ArtDraw::Ellipse(list, at + qe::Vec2{0, 0.05f}, {0.62f, 0.12f}, Rgb(90, 84, 110));
}

void DecorVisual::DrawStalagmite(qe::DrawList& list, qe::Vec2 at) const {
    // A rounded cone of rock with a lit side and a smaller one leaning on it.
    const qe::Color rock = Rgb(150, 124, 130), dark = Rgb(104, 84, 98);
    const qe::Color lit = Rgb(188, 164, 164);
    ArtDraw::Quad(list, at + qe::Vec2{-0.62f, 0}, at + qe::Vec2{0.55f, 0}, at + qe::Vec2{0.1f, 1.7f},
                  at + qe::Vec2{-0.06f, 1.7f}, dark);
    // Narrower than the dark cone beneath: the rim left showing at the foot is 0.12 on the left
    // and 0.35 on the right, so the light seems to come from the left.
    ArtDraw::Quad(list, at + qe::Vec2{-0.5f, 0}, at + qe::Vec2{0.2f, 0}, at + qe::Vec2{0.04f, 1.68f},
                  at + qe::Vec2{-0.05f, 1.68f}, rock);
    ArtDraw::Quad(list, at + qe::Vec2{-0.34f, 0.1f}, at + qe::Vec2{-0.18f, 0.1f}, at + qe::Vec2{-0.03f, 1.4f},
                  at + qe::Vec2{-0.06f, 1.4f}, lit);
    // Rounds off the cone's blunt end, which is 0.16 wide at 1.7.
    list.Circle(at + qe::Vec2{0.02f, 1.7f}, 0.075f, rock);
    ArtDraw::Quad(list, at + qe::Vec2{0.25f, 0}, at + qe::Vec2{0.78f, 0}, at + qe::Vec2{0.56f, 0.78f},
                  at + qe::Vec2{0.5f, 0.78f}, dark);
    ArtDraw::Quad(list, at + qe::Vec2{0.3f, 0}, at + qe::Vec2{0.6f, 0}, at + qe::Vec2{0.53f, 0.76f},
                  at + qe::Vec2{0.5f, 0.76f}, rock);
    // Drawn last, over the feet of both cones, so they grow out of one base.
    ArtDraw::Ellipse(list, at + qe::Vec2{0, 0.06f}, {0.85f, 0.12f}, dark);
}

void DecorVisual::DrawVine(qe::DrawList& list, qe::Vec2 at) const {
    // Hangs from its foot (a plank's underside, a ledge): a stem that wanders down with leaves in pairs.
    const qe::Color stem = Rgb(70, 140, 70), leaf = Rgb(104, 190, 90), leafDark = Rgb(66, 150, 76);
    constexpr int kSteps = 10;
    qe::Vec2 prev = at;
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        // The sine runs through 7 radians, a little more than one full wave, while the stem drops
        // evenly to -3.0.
        const qe::Vec2 p = at + qe::Vec2{0.14f * std::sin(t * 7.0f), -3.0f * t};
        list.Line(prev, p, 0.06f, stem);
        // Leaves grow at steps 2, 4, 6 and 8; the last step is left to the end circle.
        if (i % 2 == 0 && i < kSteps) {
            // Steps 4 and 8 go to the right in the darker green, 2 and 6 to the left in the
            // lighter.
            const float side = i % 4 == 0 ? 1.0f : -1.0f;
            ArtDraw::Ellipse(list, p + qe::Vec2{0.17f * side, 0.04f}, {0.17f, 0.09f}, i % 4 ? leaf : leafDark, 12);
        }
        prev = p;
    }
    list.Circle(prev, 0.09f, leaf);
    // Drawn last, so a tuft covers the point where the stem starts.
    ArtDraw::Ellipse(list, at, {0.22f, 0.1f}, leafDark, 12);
}

void DecorVisual::DrawLog(qe::DrawList& list, qe::Vec2 at) const {
    // A fallen trunk on its side: bark, a cut face with rings, moss along its top.
    const qe::Color bark = Rgb(140, 92, 58), barkDark = Rgb(100, 64, 42);
    const qe::Color face = Rgb(228, 186, 126), ring = Rgb(186, 136, 84);
    list.RoundedRect({at.x - 1.3f, at.y, 2.45f, 0.72f}, 0.34f, barkDark);
    // Starts 0.1 higher than the dark shape and ends 0.04 lower, which leaves a shadow along the
    // underside.
    list.RoundedRect({at.x - 1.3f, at.y + 0.1f, 2.4f, 0.58f}, 0.28f, bark);
    list.Line(at + qe::Vec2{-1.0f, 0.36f}, at + qe::Vec2{0.3f, 0.36f}, 0.04f, barkDark);
    list.Line(at + qe::Vec2{-0.5f, 0.2f}, at + qe::Vec2{0.6f, 0.2f}, 0.04f, barkDark);
    ArtDraw::Ellipse(list, at + qe::Vec2{-1.0f, 0.68f}, {0.3f, 0.08f}, Rgb(104, 180, 86), 12);
    ArtDraw::Ellipse(list, at + qe::Vec2{-0.25f, 0.72f}, {0.45f, 0.08f}, Rgb(120, 196, 96), 12);
    // The cut end is built from the outside in, each ellipse smaller than the one before; drawn in
    // another order, the wide ones would hide the rings.
    ArtDraw::Ellipse(list, at + qe::Vec2{1.1f, 0.36f}, {0.28f, 0.36f}, barkDark);
    ArtDraw::Ellipse(list, at + qe::Vec2{1.12f, 0.36f}, {0.22f, 0.3f}, face);
    ArtDraw::Ellipse(list, at + qe::Vec2{1.12f, 0.36f}, {0.12f, 0.17f}, ring);
    ArtDraw::Ellipse(list, at + qe::Vec2{1.12f, 0.36f}, {0.05f, 0.07f}, face, 10);
}
