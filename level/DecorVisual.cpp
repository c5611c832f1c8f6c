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
    float half, below, above;
};

Reach ReachOf(DecorVisual::Kind kind) {
    switch (kind) {
        case DecorVisual::Kind::Tree:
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
        default:
            return {0.6f, 0.1f, 0.6f};
    }
}

// The window-pixel box of a world rectangle, grown to whole pixels and a pixel more for feathers.
qe::RectF PixelBox(const qe::WorldDrawContext& context, qe::RectF world) {
    const qe::Vec2 a = context.worldToPixels.Apply({world.x, world.Bottom()});
    const qe::Vec2 b = context.worldToPixels.Apply({world.Right(), world.y});
    const float l = std::floor(std::min(a.x, b.x)) - 2, t = std::floor(std::min(a.y, b.y)) - 2;
    return {l, t, std::ceil(std::max(a.x, b.x)) + 2 - l, std::ceil(std::max(a.y, b.y)) + 2 - t};
}

}  // namespace

void DecorVisual::Draw(const qe::WorldDrawContext& context) {
    const qe::Vec2 at = GetTransform().Position().XY();
    const float reach = 4 * scale;
    if (at.x < context.visibleWorld.x - reach || at.x > context.visibleWorld.Right() + reach) return;
    qe::DrawList& list = context.list;
    if (kind == Kind::Sign) {
        DrawSign(context, at);
        return;
    }
    // Scale and mirror about the foot of the decoration.
    list.PushTransform(qe::Affine2D::TRS(at, 0, {flip ? -scale : scale, scale}));
    // Still decorations are kept as images; grass and a tree's crown sway, so only the trunk is kept.
    const Reach r = ReachOf(kind);
    const uint32_t version = ArtDraw::LayerVersion(context.pixelsPerUnit, static_cast<uint32_t>(kind));
    const bool kept = kind != Kind::Grass;
    if (kept)
        list.BeginCached(ArtDraw::LayerKey(this, 0), version,
                         PixelBox(context, {at.x - r.half * scale, at.y - r.below * scale, 2 * r.half * scale,
                                            (r.below + (kind == Kind::Tree ? 2.3f : r.above)) * scale}));
    switch (kind) {
        case Kind::Tree:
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
        case Kind::Sign:
            break;
    }
    if (kept) list.EndCached();
    if (kind == Kind::Tree) {
        // The crown keeps its look as it sways: its image moves with it.
        const float sway = 0.05f * std::sin(static_cast<float>(qe::Time::Now()) * 1.3f + GetTransform().Position().x);
        const float shift = (flip ? -sway : sway) * scale;
        list.BeginCached(ArtDraw::LayerKey(this, 1), version,
                         PixelBox(context, {at.x + shift - r.half * scale, at.y + 1.5f * scale, 2 * r.half * scale,
                                            (r.above - 1.5f) * scale}));
        DrawCrown(list, {sway, 0});
        list.EndCached();
    }
    list.PopTransform();
}

void DecorVisual::DrawTrunk(qe::DrawList& list, qe::Vec2 at) const {
    ArtDraw::Quad(list, at + qe::Vec2{-0.22f, 0}, at + qe::Vec2{0.22f, 0}, at + qe::Vec2{0.14f, 2.2f},
                  at + qe::Vec2{-0.14f, 2.2f}, qe::Color::FromBytes(140, 90, 56));
}

void DecorVisual::DrawCrown(qe::DrawList& list, qe::Vec2 at) const {
    const qe::Color dark = qe::Color::FromBytes(56, 150, 76), mid = qe::Color::FromBytes(84, 186, 92),
                    light = qe::Color::FromBytes(140, 220, 110);
    const qe::Vec2 top = at + qe::Vec2{0, 2.7f};
    list.Circle(top + qe::Vec2{-0.75f, -0.2f}, 0.8f, dark);
    list.Circle(top + qe::Vec2{0.75f, -0.25f}, 0.8f, dark);
    list.Circle(top + qe::Vec2{0, 0.35f}, 1.0f, mid);
    list.Circle(top + qe::Vec2{-0.55f, 0.1f}, 0.7f, mid);
    list.Circle(top + qe::Vec2{0.55f, 0.05f}, 0.7f, mid);
    list.Circle(top + qe::Vec2{-0.25f, 0.65f}, 0.45f, light);
}

void DecorVisual::DrawBush(qe::DrawList& list, qe::Vec2 at) const {
    const qe::Color dark = qe::Color::FromBytes(60, 160, 74), mid = qe::Color::FromBytes(96, 200, 96);
    list.Circle(at + qe::Vec2{-0.5f, 0.33f}, 0.42f, dark);
    list.Circle(at + qe::Vec2{0.5f, 0.33f}, 0.42f, dark);
    list.Circle(at + qe::Vec2{0, 0.5f}, 0.58f, mid);
    list.Circle(at + qe::Vec2{-0.35f, 0.42f}, 0.38f, mid);
    list.Circle(at + qe::Vec2{-0.15f, 0.8f}, 0.18f, qe::Color::FromBytes(150, 230, 120));
    list.Circle(at + qe::Vec2{0.35f, 0.45f}, 0.07f, qe::Color::FromBytes(255, 110, 120));
}

void DecorVisual::DrawRock(qe::DrawList& list, qe::Vec2 at) const {
    ArtDraw::Ellipse(list, at + qe::Vec2{0, 0.32f}, {0.62f, 0.38f}, qe::Color::FromBytes(120, 128, 150));
    ArtDraw::Ellipse(list, at + qe::Vec2{-0.1f, 0.42f}, {0.45f, 0.26f}, qe::Color::FromBytes(160, 168, 190));
    list.Rect({at.x - 0.62f, at.y, 1.24f, 0.2f}, qe::Color::FromBytes(120, 128, 150));
}

void DecorVisual::DrawFlower(qe::DrawList& list, qe::Vec2 at) const {
    list.Line(at, at + qe::Vec2{0, 0.5f}, 0.05f, qe::Color::FromBytes(60, 150, 62));
    const qe::Color petal = ArtDraw::Hash(static_cast<int>(GetTransform().Position().x * 10), 1) > 0.5f
                                ? qe::Color::FromBytes(255, 120, 160)
                                : qe::Color::FromBytes(255, 230, 90);
    for (int i = 0; i < 5; ++i) {
        const float a = i * 2 * qe::kPi / 5;
        list.Circle(at + qe::Vec2{0, 0.55f} + qe::Vec2{std::cos(a), std::sin(a)} * 0.12f, 0.09f, petal);
    }
    list.Circle(at + qe::Vec2{0, 0.55f}, 0.07f, qe::Color::FromBytes(255, 200, 60));
}

void DecorVisual::DrawFence(qe::DrawList& list, qe::Vec2 at) const {
    const qe::Color wood = qe::Color::FromBytes(224, 180, 120), dark = qe::Color::FromBytes(150, 104, 62);
    list.Rect({at.x - 1.5f, at.y + 0.55f, 3, 0.14f}, dark);
    list.Rect({at.x - 1.5f, at.y + 0.25f, 3, 0.14f}, dark);
    for (int i = 0; i < 4; ++i) {
        const float x = at.x - 1.35f + i * 0.9f;
        ArtDraw::Quad(list, {x - 0.12f, at.y}, {x + 0.12f, at.y}, {x + 0.12f, at.y + 0.85f}, {x, at.y + 1.0f}, wood);
        ArtDraw::Quad(list, {x, at.y + 1.0f}, {x - 0.12f, at.y + 0.85f}, {x - 0.12f, at.y}, {x - 0.12f, at.y}, wood);
    }
}

void DecorVisual::DrawMushroom(qe::DrawList& list, qe::Vec2 at) const {
    list.RoundedRect({at.x - 0.12f, at.y, 0.24f, 0.4f}, 0.08f, qe::Color::FromBytes(250, 236, 210));
    ArtDraw::Ellipse(list, at + qe::Vec2{0, 0.42f}, {0.38f, 0.24f}, qe::Color::FromBytes(230, 70, 80));
    list.Circle(at + qe::Vec2{-0.14f, 0.48f}, 0.06f, qe::Color::White());
    list.Circle(at + qe::Vec2{0.12f, 0.54f}, 0.05f, qe::Color::White());
}

void DecorVisual::DrawGrass(qe::DrawList& list, qe::Vec2 at) const {
    const float t = static_cast<float>(qe::Time::Now());
    for (int i = -2; i <= 2; ++i) {
        const float sway = 0.06f * std::sin(t * 2 + i);
        ArtDraw::Quad(list, at + qe::Vec2{i * 0.12f - 0.04f, 0}, at + qe::Vec2{i * 0.12f + 0.04f, 0},
                      at + qe::Vec2{i * 0.16f + sway + 0.01f, 0.35f + 0.08f * (i % 2)},
                      at + qe::Vec2{i * 0.16f + sway - 0.01f, 0.35f + 0.08f * (i % 2)},
                      qe::Color::FromBytes(84, 180, 70));
    }
}

void DecorVisual::DrawSign(const qe::WorldDrawContext& context, qe::Vec2 at) const {
    qe::DrawList& list = context.list;
    const float w = 2.8f * scale;
    // The words are laid out in screen pixels first, so they stay crisp at any zoom and the board fits them.
    const float ppu = context.pixelsPerUnit;
    qe::TextStyle style;
    style.pixelSize = std::max(8.0f, 0.3f * scale * ppu);
    style.weight = qe::FontWeight::Bold;
    style.align = qe::TextAlign::Center;
    style.wrap = true;
    const qe::TextRun run{text, qe::Color::FromBytes(90, 52, 30)};
    const float inner = (w - 0.34f) * ppu;
    qe::TextBlock block;
    if (!text.empty()) block = qe::TextLayout::Layout(context.graphics.Fonts(), {&run, 1}, style, {inner, 1e5f});
    const float h = std::max(0.9f * scale, block.size.y / ppu + 0.34f);
    // A sign never changes: kept as one image with its words.
    list.BeginCached(ArtDraw::LayerKey(this, 0),
                     ArtDraw::LayerVersion(ppu, static_cast<uint32_t>(std::hash<std::string>{}(text))),
                     PixelBox(context, {at.x - w * 0.5f - 0.1f, at.y - 0.2f, w + 0.2f, 1.3f + h}));
    list.Rect({at.x - 0.09f, at.y, 0.18f, 1.1f}, qe::Color::FromBytes(140, 90, 56));
    const qe::RectF board{at.x - w * 0.5f, at.y + 1.0f, w, h};
    list.RoundedRect(board.Offset({0.05f, -0.07f}), 0.14f, qe::Color{0, 0, 0, 0.2f});
    list.RoundedRect(board, 0.14f, qe::Color::FromBytes(150, 98, 56));
    list.RoundedRect(board.Inset(0.07f), 0.1f, qe::Color::FromBytes(236, 196, 132));
    if (!text.empty()) {
        const qe::Vec2 topLeft = context.worldToPixels.Apply({board.x + 0.17f, board.Bottom() - 0.17f});
        list.PushTransform(context.worldToPixels.Inverse());
        qe::TextLayout::Draw(list, block, topLeft);
        list.PopTransform();
    }
    list.EndCached();
}
