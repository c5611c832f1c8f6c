/*
 * Draws a projectile in one of three looks at its object's position. The clock drives the pulse
 * and the spin and the body's velocity sets the side of the trail, so nothing is remembered
 * between frames. The orb and the spike return early, and what is left draws the acorn.
 */
#include "enemies/ShotVisual.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Body.h"
#include "engine/render/DrawList.h"
#include "level/ArtDraw.h"

void ShotVisual::Draw(const qe::WorldDrawContext& context) {
    const qe::Vec2 at = GetTransform().Position().XY();
    qe::DrawList& list = context.list;
    const auto t = static_cast<float>(qe::Time::Now());
    const auto* body = Owner().Get<qe::Body>();
    // Points against the flight, so the trail lies behind the orb. Without a body the trail falls
    // to the left.
    const qe::Vec2 back = body ? body->Velocity().Normalized() * -1.0f : qe::Vec2{-1, 0};
    if (kind == Kind::Orb) {
        // Farthest puff first, so the nearer ones cover it: i = 3 lies 0.48 back with radius 0.08
        // and alpha 0.22, i = 1 lies 0.16 back with radius 0.16 and alpha 0.66.
        for (int i = 3; i >= 1; --i)
            list.Circle(at + back * (0.16f * static_cast<float>(i)), 0.2f - 0.04f * static_cast<float>(i),
                        qe::Color{0.85f, 0.35f, 1, 0.22f * static_cast<float>(4 - i)});
        list.Circle(at, 0.26f + 0.03f * std::sin(t * 30), qe::Color{0.8f, 0.3f, 1, 0.35f});
        list.Circle(at, 0.18f, qe::Color::FromBytes(214, 110, 255));
        list.Circle(at + qe::Vec2{-0.05f, 0.05f}, 0.08f, qe::Color::FromBytes(255, 230, 255));
        return;
    }
    if (kind == Kind::Spike) {
        list.Circle(at, 0.2f, qe::Color::FromBytes(120, 90, 70));
        return;
    }
    // Nine radians a second, about 1.4 turns; the cap and its stem share the angle, so they turn
    // as one piece.
    const float a = t * 9;
    const qe::Vec2 up{std::sin(a) * 0.12f, std::cos(a) * 0.12f};
    ArtDraw::Ellipse(list, at, {0.17f, 0.2f}, qe::Color::FromBytes(176, 108, 52));
    list.Circle(at + up, 0.13f, qe::Color::FromBytes(110, 66, 36));
    list.Line(at + up, at + up * 2.0f, 0.05f, qe::Color::FromBytes(80, 50, 30));
}
