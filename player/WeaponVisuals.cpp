/*
 * Draws the weapon effects from plain shapes, without art files. The sword arc keeps no clock of
 * its own and reads its progress from the Blade, while the knife and the spark advance their own
 * angle and age in OnUpdate and only read them in Draw. Both reset that state in OnEnable, so a
 * pooled object starts afresh each time it is used.
 */
#include "player/WeaponVisuals.h"

#include <algorithm>
#include <cmath>

#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/DrawList.h"
#include "kit/Blade.h"
#include "level/ArtDraw.h"

namespace {
// Rotates counter-clockwise for positive degrees: {1, 0} turned by 90 becomes {0, 1}.
qe::Vec2 Turn(qe::Vec2 v, float degrees) {
    const float r = degrees * qe::kPi / 180;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

// A pooled object must go back to its pool to be used again; one made in another way is just
// switched off.
void Finish(qe::SceneObject& o) {
    if (qe::Pools::IsSpawned(o))
        qe::Pools::Despawn(o);
    else
        o.SetLive(false);
}
}  // namespace

void SwordArcVisual::OnStart() { _blade = Owner().Get<kit::Blade>(); }

// The crescent opens over the first half of the hit and thins out over the second, from above the
// shoulder down in front of the feet; the third hit's long reach draws a wider arc.
void SwordArcVisual::Draw(const qe::WorldDrawContext& context) {
    if (!_blade || !_blade->Area() || !_blade->Area()->IsOpen()) return;
    // Progress of the hit from 0 to 1; the 0.01 floor avoids a division by zero when
    // ActiveDuration is 0.
    const float t = std::clamp(_blade->SinceUse() / std::max(0.01f, _blade->ActiveDuration), 0.0f, 1.0f);
    const float dir = _blade->Direction();
    const qe::Vec2 origin = GetTransform().Position().XY() + qe::Vec2{0.1f * dir, 0.75f};
    const float reach = _blade->AreaOffset.x + _blade->AreaSize.x * 0.4f;
    // The arc starts at 52.5 degrees and reaches its full 150 at t = 0.325, so it then spans 75
    // down to -75.
    const float sweep = 150 * std::min(1.0f, t * 2 + 0.35f);
    const int steps = 14;
    // A wide golden layer goes down first and a narrower white one over it, both sharing the outer
    // rim.
    for (int layer = 0; layer < 2; ++layer) {
        const float width = (layer == 0 ? 0.5f : 0.26f) * (1 - t * 0.6f);
        const qe::Color c = layer == 0 ? qe::Color{1, 0.85f, 0.35f, 0.55f * (1 - t)} : qe::Color{1, 1, 1, 1 - t * 0.7f};
        for (int i = 0; i < steps; ++i) {
            const float a0 = 75 - sweep * i / steps, a1 = 75 - sweep * (i + 1) / steps;
            // The sine is 0 at both ends and 1 in the middle, at i = 7, which draws the band out
            // into a crescent with pointed tips.
            const float taper0 = std::sin(qe::kPi * i / steps), taper1 = std::sin(qe::kPi * (i + 1) / steps);
            // Only x is multiplied by dir, so a swing to the left is the mirror image and still
            // runs downwards.
            const qe::Vec2 d0{std::cos(a0 * qe::kPi / 180) * dir, std::sin(a0 * qe::kPi / 180)};
            const qe::Vec2 d1{std::cos(a1 * qe::kPi / 180) * dir, std::sin(a1 * qe::kPi / 180)};
            ArtDraw::Quad(context.list, origin + d0 * (reach - width * taper0), origin + d0 * reach,
                          origin + d1 * reach, origin + d1 * (reach - width * taper1), c);
        }
    }
}

// At -900 degrees per second a step of 0.02 seconds turns the knife by -18.
void KnifeVisual::OnUpdate() { _angle += spinDegreesPerSecond * qe::Time::Step(); }

void KnifeVisual::Draw(const qe::WorldDrawContext& context) {
    const qe::Vec2 c = GetTransform().Position().XY();
    // Drawn half again as large as the pickup so that it reads in flight on a phone.
    const auto at = [&](qe::Vec2 p) { return c + Turn(p * 1.5f, _angle); };
    const qe::Color steel = qe::Color::FromBytes(226, 236, 246), edge = qe::Color::FromBytes(150, 170, 196);
    const qe::Color grip = qe::Color::FromBytes(120, 64, 40), gold = qe::Color::FromBytes(255, 196, 60);
    // A faint disc of motion blur behind the spinning blade.
    context.list.Circle(c, 0.62f, qe::Color{1, 1, 1, 0.14f});
    // Points are in the knife's own frame with the blade along +x; the tip at 0.5 ends up 0.75
    // units from the centre after scaling.
    ArtDraw::Quad(context.list, at({-0.02f, 0.06f}), at({0.44f, 0.02f}), at({0.44f, -0.02f}), at({-0.02f, -0.07f}),
                  steel);
    ArtDraw::Quad(context.list, at({0.3f, 0.03f}), at({0.5f, 0}), at({0.3f, -0.03f}), at({0.3f, 0}), edge);
    ArtDraw::Quad(context.list, at({-0.06f, 0.13f}), at({0.0f, 0.13f}), at({0.0f, -0.13f}), at({-0.06f, -0.13f}), gold);
    ArtDraw::Quad(context.list, at({-0.3f, 0.05f}), at({-0.06f, 0.05f}), at({-0.06f, -0.05f}), at({-0.3f, -0.05f}),
                  grip);
    context.list.Circle(at({-0.32f, 0}), 0.09f, gold);
}

void HitSparkVisual::OnUpdate() {
    _age += qe::Time::Step();
    if (_age >= lifetime) Finish(Owner());
}

void HitSparkVisual::Draw(const qe::WorldDrawContext& context) {
    const float t = std::min(1.0f, _age / lifetime);
    const qe::Vec2 at = GetTransform().Position().XY();
    if (kind == Kind::Wall) {
        for (int i = 0; i < 6; ++i) {
            // Six chips fan out from 126 to 234 degrees, centred on -x, and travel from 0.1 to 0.6
            // units while shrinking to nothing.
            const float a = qe::kPi * (0.2f + 0.6f * i / 5.0f) + qe::kPi * 0.5f;
            const qe::Vec2 p = at + qe::Vec2{std::cos(a), std::sin(a)} * (0.1f + 0.5f * t);
            context.list.Circle(p, 0.07f * (1 - t), qe::Color::FromBytes(230, 220, 200, 230));
        }
        return;
    }
    // The flash grows from 0.35 to 0.9 by t = 0.625, then holds that size while it fades.
    const float size = 0.35f + 0.55f * std::sin(std::min(1.0f, t * 1.6f) * qe::kPi * 0.5f);
    const qe::Color core{1, 1, 0.9f, 1 - t};
    const qe::Color glow{1, 0.7f, 0.2f, 0.6f * (1 - t)};
    context.list.Circle(at, size * 0.55f, glow);
    for (int i = 0; i < 4; ++i) {
        const float a = i * 90.0f + 20;
        // Four rays stand 90 degrees apart, tilted by 20 so that the star is not an upright cross.
        const qe::Vec2 tip = Turn({size, 0}, a), side = Turn({0, size * 0.16f}, a);
        ArtDraw::Quad(context.list, at - side, at + tip, at + side, at - tip * 0.2f, core);
    }
    context.list.Circle(at, size * 0.2f * (1 - t), qe::Color{1, 1, 1, 1 - t});
}
