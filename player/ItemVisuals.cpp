/*
 * Paints pickups and the hero's auras from simple filled shapes. ItemVisual::Draw chooses a helper
 * by kind; each helper lays its glow first and then works from back to front, so later calls cover
 * earlier ones. The helpers keep no state, as their motion follows from the clock passed in as t.
 * AuraVisual keeps its own age instead, which starts again from zero whenever the object is
 * enabled.
 */
#include "player/ItemVisuals.h"

#include <algorithm>
#include <cmath>

#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/DrawList.h"
#include "level/ArtDraw.h"

namespace {
using qe::Color;
using qe::Vec2;

// The smaller disc is laid over the larger one, so the middle looks denser than the rim, which
// reaches a quarter further out.
void Glow(qe::DrawList& list, Vec2 c, float r, Color tint) {
    list.Circle(c, r * 1.25f, tint.WithAlpha(0.18f));
    list.Circle(c, r, tint.WithAlpha(0.3f));
}

void Knife(qe::DrawList& list, Vec2 c, float t) {
    const float tilt = 0.15f * std::sin(t * 2);
    // Turns a point of the knife's own space, where the blade lies along +x, by 0.78 rad (about 45
    // degrees) plus a sway of up to 0.15, then moves it to c. Every part below the glow passes
    // through here, so the knife turns as one piece.
    const auto p = [&](float x, float y) {
        const float a = 0.78f + tilt;
        return c + Vec2{x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
    };
    Glow(list, c, 0.4f, Color::FromBytes(200, 230, 255));
    // The two middle corners are the same point, which folds the quad into a triangle with its tip
    // at x = 0.42.
    ArtDraw::Quad(list, p(-0.05f, 0.07f), p(0.42f, 0.0f), p(0.42f, 0.0f), p(-0.05f, -0.07f),
                  Color::FromBytes(230, 238, 248));
    // The half below y = 0 again in a darker tone, to give the blade an edge.
    ArtDraw::Quad(list, p(-0.05f, 0.0f), p(0.42f, 0.0f), p(0.42f, 0.0f), p(-0.05f, -0.07f),
                  Color::FromBytes(150, 170, 196));
    ArtDraw::Quad(list, p(-0.09f, 0.14f), p(-0.03f, 0.14f), p(-0.03f, -0.14f), p(-0.09f, -0.14f),
                  Color::FromBytes(255, 196, 60));
    ArtDraw::Quad(list, p(-0.34f, 0.05f), p(-0.09f, 0.05f), p(-0.09f, -0.05f), p(-0.34f, -0.05f),
                  Color::FromBytes(196, 60, 60));
    list.Ring(p(-0.4f, 0), 0.07f, 0.03f, Color::FromBytes(150, 170, 196));
}

void Sword(qe::DrawList& list, Vec2 c, float t) {
    Glow(list, c, 0.5f, Color::FromBytes(255, 220, 120));
    const float lift = 0.05f * std::sin(t * 3);
    // Only b bobs, by at most 0.05; the glow stays at c.
    const Vec2 b = c + Vec2{0, lift};
    ArtDraw::Quad(list, b + Vec2{-0.07f, -0.1f}, b + Vec2{0.07f, -0.1f}, b + Vec2{0.05f, 0.46f}, b + Vec2{0, 0.56f},
                  Color::FromBytes(232, 240, 250));
    ArtDraw::Quad(list, b + Vec2{0, -0.1f}, b + Vec2{0.07f, -0.1f}, b + Vec2{0.05f, 0.46f}, b + Vec2{0, 0.56f},
                  Color::FromBytes(160, 178, 204));
    ArtDraw::Quad(list, b + Vec2{-0.22f, -0.16f}, b + Vec2{0.22f, -0.16f}, b + Vec2{0.22f, -0.08f},
                  b + Vec2{-0.22f, -0.08f}, Color::FromBytes(255, 196, 60));
    ArtDraw::Quad(list, b + Vec2{-0.045f, -0.42f}, b + Vec2{0.045f, -0.42f}, b + Vec2{0.045f, -0.16f},
                  b + Vec2{-0.045f, -0.16f}, Color::FromBytes(120, 70, 40));
    list.Circle(b + Vec2{0, -0.46f}, 0.07f, Color::FromBytes(255, 196, 60));
}

void Magnet(qe::DrawList& list, Vec2 c, float t) {
    Glow(list, c, 0.48f, Color::FromBytes(255, 120, 120));
    const Color red = Color::FromBytes(230, 56, 66), tip = Color::FromBytes(228, 234, 244);
    const Vec2 m = c + Vec2{0, 0.05f * std::sin(t * 3) + 0.08f};
    // Ten strokes of 18 degrees each approximate the upper half circle of radius 0.22. The legs
    // below start at its ends, x = -0.22 and x = 0.22, so a new radius has to be changed there as
    // well.
    for (int i = 0; i < 10; ++i) {
        const float a0 = qe::kPi * i / 10, a1 = qe::kPi * (i + 1) / 10;
        list.Line(m + Vec2{std::cos(a0), std::sin(a0)} * 0.22f, m + Vec2{std::cos(a1), std::sin(a1)} * 0.22f, 0.14f,
                  red);
    }
    list.Line(m + Vec2{-0.22f, 0}, m + Vec2{-0.22f, -0.2f}, 0.14f, red);
    list.Line(m + Vec2{0.22f, 0}, m + Vec2{0.22f, -0.2f}, 0.14f, red);
    list.Line(m + Vec2{-0.22f, -0.2f}, m + Vec2{-0.22f, -0.34f}, 0.14f, tip);
    list.Line(m + Vec2{0.22f, -0.2f}, m + Vec2{0.22f, -0.34f}, 0.14f, tip);
}

void Shield(qe::DrawList& list, Vec2 c, float t) {
    Glow(list, c, 0.5f, Color::FromBytes(120, 190, 255));
    const Vec2 s = c + Vec2{0, 0.05f * std::sin(t * 2.5f)};
    // Both outlines list matching corners in the same order from the bottom point. The inner one
    // is filled second and leaves the outer colour showing as a border.
    const Vec2 outer[] = {s + Vec2{0, -0.42f}, s + Vec2{0.34f, -0.14f}, s + Vec2{0.34f, 0.3f},
                          s + Vec2{0, 0.4f},   s + Vec2{-0.34f, 0.3f},  s + Vec2{-0.34f, -0.14f}};
    const Vec2 inner[] = {s + Vec2{0, -0.32f}, s + Vec2{0.25f, -0.1f},  s + Vec2{0.25f, 0.24f},
                          s + Vec2{0, 0.31f},  s + Vec2{-0.25f, 0.24f}, s + Vec2{-0.25f, -0.1f}};
    list.ConvexPolygon(outer, Color::FromBytes(255, 200, 60));
    list.ConvexPolygon(inner, Color::FromBytes(60, 140, 250));
    ArtDraw::Quad(list, s + Vec2{-0.05f, -0.3f}, s + Vec2{0.05f, -0.3f}, s + Vec2{0.05f, 0.3f}, s + Vec2{-0.05f, 0.3f},
                  Color::FromBytes(230, 245, 255));
}

void Hand(qe::DrawList& list, Vec2 c, float t, Color tint) {
    Glow(list, c, 0.5f, tint);
    const Vec2 h = c + Vec2{0, 0.05f * std::sin(t * 2)};
    list.RoundedRect({h.x - 0.2f, h.y - 0.3f, 0.4f, 0.34f}, 0.12f, tint);
    // Fingers are 0.105 apart and 0.085 wide, which leaves gaps of 0.02: the first covers x from
    // -0.2 to -0.115 and the next starts at -0.095. The last ends at 0.2, flush with the palm.
    for (int i = 0; i < 4; ++i)
        list.RoundedRect({h.x - 0.2f + 0.105f * i, h.y, 0.085f, i == 1 || i == 2 ? 0.36f : 0.3f}, 0.04f, tint);
    list.Line(h + Vec2{-0.16f, -0.12f}, h + Vec2{-0.33f, 0.04f}, 0.1f, tint);
    list.Circle(h + Vec2{-0.08f, -0.2f}, 0.06f, Color{1, 1, 1, 0.4f});
}

void Fly(qe::DrawList& list, Vec2 c, float t) {
    Glow(list, c, 0.5f, Color::FromBytes(200, 255, 240));
    const float flap = 0.12f * std::sin(t * 9);
    // s mirrors the x offsets, so one set of numbers draws both wings. Each further feather sits
    // lower and is shorter, with tips at x = 0.42, 0.34 and 0.26. flap moves only the outer
    // corners, so the wings beat about fixed roots.
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        for (int f = 0; f < 3; ++f) {
            const Vec2 root = c + Vec2{0.05f * s, 0.02f - f * 0.08f};
            const Vec2 tip = c + Vec2{(0.42f - f * 0.08f) * s, 0.26f + flap - f * 0.1f};
            ArtDraw::Quad(list, root, root + Vec2{0, 0.08f}, tip, tip - Vec2{0.04f * s, 0.12f},
                          Color::FromBytes(250, 252, 255, 235));
        }
    }
    list.Circle(c, 0.09f, Color::FromBytes(255, 210, 80));
}

void Hourglass(qe::DrawList& list, Vec2 c, float t) {
    Glow(list, c, 0.48f, Color::FromBytes(190, 160, 255));
    const Color wood = Color::FromBytes(130, 80, 40), glass = Color::FromBytes(220, 236, 255, 220);
    const Color sand = Color::FromBytes(255, 200, 90);
    // Share of the sand that has run down; it climbs from 0 towards 1 and starts over each time t
    // grows by 2.
    const float k = std::fmod(t * 0.5f, 1.0f);
    list.RoundedRect({c.x - 0.28f, c.y + 0.3f, 0.56f, 0.08f}, 0.03f, wood);
    list.RoundedRect({c.x - 0.28f, c.y - 0.38f, 0.56f, 0.08f}, 0.03f, wood);
    ArtDraw::Quad(list, c + Vec2{-0.22f, 0.3f}, c + Vec2{0.22f, 0.3f}, c + Vec2{0.03f, 0}, c + Vec2{-0.03f, 0}, glass);
    ArtDraw::Quad(list, c + Vec2{-0.03f, 0}, c + Vec2{0.03f, 0}, c + Vec2{0.22f, -0.3f}, c + Vec2{-0.22f, -0.3f},
                  glass);
    // The two heights add up to 0.22 at any k: at k = 0.25 the upper sand is 0.165 high and the
    // lower 0.055.
    const float top = 0.22f * (1 - k), bottom = 0.22f * k;
    ArtDraw::Quad(list, c + Vec2{-top * 0.8f, 0.04f + top}, c + Vec2{top * 0.8f, 0.04f + top}, c + Vec2{0.02f, 0.03f},
                  c + Vec2{-0.02f, 0.03f}, sand);
    // The heap's upper edge narrows as it rises, from the full width at k = 0 to nearly a point as
    // k nears 1.
    ArtDraw::Quad(list, c + Vec2{-0.2f, -0.3f}, c + Vec2{0.2f, -0.3f}, c + Vec2{0.2f * (1 - k), -0.3f + bottom},
                  c + Vec2{-0.2f * (1 - k), -0.3f + bottom}, sand);
}
}  // namespace

void ItemVisual::Draw(const qe::WorldDrawContext& context) {
    const Vec2 at = GetTransform().Position().XY();
    if (!context.visibleWorld.Contains(at) && !context.visibleWorld.Contains(at + Vec2{1, 1})) return;
    // The share of x shifts the phase, so neighbouring items don't move in step.
    const float t = static_cast<float>(qe::Time::Now()) + at.x * 0.37f;
    qe::DrawList& list = context.list;
    // Painted first and at a fixed offset, so the shadow lies under the item and stays still while
    // the item moves.
    ArtDraw::Ellipse(list, {at.x, at.y - 0.46f}, {0.24f, 0.05f}, Color{0, 0, 0, 0.15f}, 12);
    switch (kind) {
        case Kind::Knife:
            Knife(list, at, t);
            break;
        case Kind::Sword:
            Sword(list, at, t);
            break;
        case Kind::Magnet:
            Magnet(list, at, t);
            break;
        case Kind::Shield:
            Shield(list, at, t);
            break;
        case Kind::HandRed:
            Hand(list, at, t, Color::FromBytes(236, 72, 72));
            break;
        case Kind::HandBlue:
            Hand(list, at, t, Color::FromBytes(70, 150, 255));
            break;
        case Kind::Fly:
            Fly(list, at, t);
            break;
        case Kind::Time:
            Hourglass(list, at, t);
            break;
    }
}

// The age runs for every kind because Draw animates from it, but only Heal gets as far as retiring
// its owner.
void AuraVisual::OnUpdate() {
    _age += qe::Time::Step();
    if (kind != Kind::Heal || _age < lifetime) return;
    qe::Pools::Retire(Owner());
}

// Drawn from the hero's middle in world units, whatever scale the pooled object was given.
void AuraVisual::Draw(const qe::WorldDrawContext& context) {
    // With a parent, its position is the base, so an offset of the aura itself has no effect.
    qe::Transform* parent = GetTransform().Parent();
    const Vec2 c = (parent ? parent->Position() : GetTransform().Position()).XY() + Vec2{0, 0.8f};
    qe::DrawList& list = context.list;
    const float t = _age;
    if (kind == Kind::Shield) {
        const float pulse = 1 + 0.04f * std::sin(t * 6);
        list.Circle(c, 1.05f * pulse, Color::FromBytes(110, 190, 255, 55));
        list.Ring(c, 1.05f * pulse, 0.07f, Color::FromBytes(170, 225, 255, 200));
        list.Circle(c + Vec2{-0.45f, 0.45f}, 0.16f, Color{1, 1, 1, 0.35f});
        return;
    }
    if (kind == Kind::Magnet) {
        for (int i = 0; i < 3; ++i) {
            // The i / 3 term keeps the rings a third of a cycle apart. As k grows a ring closes in
            // from radius 1.8 to 0.5 while its alpha rises towards 200; at k = 0.5 it has radius
            // 1.15 and alpha 100.
            const float k = std::fmod(t * 0.9f + i / 3.0f, 1.0f);
            list.Ring(c, 0.5f + 1.3f * (1 - k), 0.05f, Color::FromBytes(255, 110, 120, static_cast<uint8_t>(200 * k)));
        }
        return;
    }
    // Held at 1 for a frame drawn past the lifetime; otherwise 1 - k would turn negative and the
    // alpha would not fit a uint8_t.
    const float k = std::min(1.0f, t / lifetime);
    for (int i = 0; i < 7; ++i) {
        const float a = i * 2 * qe::kPi / 7;
        const Vec2 p = c + Vec2{std::cos(a) * 0.55f, -0.5f + 1.4f * k + 0.15f * std::sin(a * 3)};
        list.Circle(p, 0.09f * (1 - k * 0.6f), Color::FromBytes(120, 255, 140, static_cast<uint8_t>(230 * (1 - k))));
    }
}
