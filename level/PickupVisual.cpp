#include "level/PickupVisual.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/DrawList.h"
#include "level/ArtDraw.h"

namespace {
const char kCoinArt = 0;        // owner of the coin images every coin shares
const char kShadowArt = 0;      // and of their shadow
constexpr int kCoinTurns = 24;  // how many widths a spinning coin is kept at
}  // namespace

void PickupVisual::Draw(const qe::WorldDrawContext& context) {
    const qe::Vec2 at = GetTransform().Position().XY();
    if (!context.visibleWorld.Contains(at) && !context.visibleWorld.Contains(at + qe::Vec2{1, 1})) return;
    // Each pickup has its own phase so a row of coins ripples instead of moving as one.
    const float t = static_cast<float>(qe::Time::Now()) + at.x * 0.37f;
    if (kind == Kind::Coin)
        DrawCoin(context, at, t);
    else
        DrawStar(context.list, at, t);
}

void PickupVisual::DrawCoin(const qe::WorldDrawContext& context, qe::Vec2 at, float t) const {
    qe::DrawList& list = context.list;
    const qe::Vec2 c = at + qe::Vec2{0, 0.08f * std::sin(t * 3)};
    // The spin is kept as a few images shared by all coins; a coin picks the one nearest its turn.
    const int step =
        std::clamp(static_cast<int>(std::fabs(std::cos(t * 2.2f)) * (kCoinTurns - 1) + 0.5f), 0, kCoinTurns - 1);
    const float turn = static_cast<float>(step) / (kCoinTurns - 1) * 0.85f + 0.15f;
    // The shadow too is one kept image for every coin: drawn as it stands, its soft ellipse would cost
    // emulated GL a slow pass over every tile it touches.
    const qe::Vec2 shadowCorner = context.worldToPixels.Apply({at.x - 0.22f, at.y - 0.37f});
    list.BeginCached(ArtDraw::LayerKey(&kShadowArt, 0), ArtDraw::LayerVersion(context.pixelsPerUnit),
                     {std::floor(shadowCorner.x) - 2, std::floor(shadowCorner.y) - 2,
                      std::ceil(0.44f * context.pixelsPerUnit) + 4, std::ceil(0.1f * context.pixelsPerUnit) + 4});
    ArtDraw::Ellipse(list, {at.x, at.y - 0.42f}, {0.22f, 0.05f}, qe::Color{0, 0, 0, 0.15f}, 12);
    list.EndCached();
    const qe::Vec2 corner = context.worldToPixels.Apply({c.x - 0.36f, c.y + 0.36f});
    const float side = std::ceil(0.72f * context.pixelsPerUnit) + 4;
    list.BeginCached(ArtDraw::LayerKey(&kCoinArt, static_cast<uint64_t>(step)),
                     ArtDraw::LayerVersion(context.pixelsPerUnit),
                     {std::floor(corner.x) - 2, std::floor(corner.y) - 2, side, side});
    ArtDraw::Ellipse(list, c, {0.34f * turn, 0.34f}, qe::Color::FromBytes(214, 140, 16));
    ArtDraw::Ellipse(list, c, {0.27f * turn, 0.27f}, qe::Color::FromBytes(255, 208, 60));
    ArtDraw::Ellipse(list, c + qe::Vec2{0, 0.02f}, {0.16f * turn, 0.18f}, qe::Color::FromBytes(255, 232, 120));
    ArtDraw::Ellipse(list, c + qe::Vec2{-0.1f * turn, 0.12f}, {0.05f * turn, 0.07f}, qe::Color{1, 1, 1, 0.85f}, 10);
    list.EndCached();
}

void PickupVisual::DrawStar(qe::DrawList& list, qe::Vec2 at, float t) const {
    const float s = 0.42f * (1 + 0.08f * std::sin(t * 4));
    const qe::Vec2 c = at + qe::Vec2{0, 0.06f * std::sin(t * 2.5f)};
    list.Circle(c, s * 1.3f, qe::Color::FromBytes(255, 240, 160, 70));
    for (int i = 0; i < 5; ++i) {
        const float a = qe::kPi / 2 + i * 2 * qe::kPi / 5;
        const float a1 = a + qe::kPi / 5, a2 = a - qe::kPi / 5;
        const qe::Vec2 tip = c + qe::Vec2{std::cos(a), std::sin(a)} * s;
        const qe::Vec2 l = c + qe::Vec2{std::cos(a1), std::sin(a1)} * (s * 0.45f);
        const qe::Vec2 r = c + qe::Vec2{std::cos(a2), std::sin(a2)} * (s * 0.45f);
        ArtDraw::Quad(list, c, r, tip, l, qe::Color::FromBytes(255, 200, 40));
    }
    list.Circle(c, s * 0.45f, qe::Color::FromBytes(255, 226, 90));
}
