/*
 * Draws the finish gate from plain shapes each frame: two striped posts, a chequered banner, a
 * pulsing star, and a ring of sparks once the point is reached. The motion is computed from the
 * clock, and the one thing remembered between frames is _reachedAt, the time at which the burst
 * began. It reads the arrival from a VictoryPoint on the same object and draws the plain gate when
 * there is none.
 */
#include "level/GoalVisual.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/DrawList.h"
#include "level/ArtDraw.h"
#include "level/VictoryPoint.h"

void GoalVisual::Draw(const qe::WorldDrawContext& context) {
    const qe::Vec2 at = GetTransform().Position().XY();
    // The margin of 4 units keeps the gate drawn while its origin is just off screen but its posts
    // or banner still show.
    if (at.x < context.visibleWorld.x - 4 || at.x > context.visibleWorld.Right() + 4) return;
    const double now = qe::Time::Now();
    const auto* point = Owner().Get<VictoryPoint>();
    // Latched once, with a negative value meaning not reached yet. It sits after the visibility
    // test, so the burst starts from the first drawn frame after the arrival.
    if (point && point->Reached() && _reachedAt < 0) _reachedAt = now;
    qe::DrawList& list = context.list;
    const float t = static_cast<float>(now);
    const qe::Color red = qe::Color::FromBytes(232, 64, 74), white = qe::Color::FromBytes(250, 250, 255);
    for (float side : {-1.2f, 1.2f}) {
        list.RoundedRect({at.x + side - 0.14f, at.y, 0.28f, 3.2f}, 0.1f, qe::Color::FromBytes(90, 80, 120));
        for (int i = 0; i < 6; ++i)
            list.Rect({at.x + side - 0.1f, at.y + 0.2f + i * 0.5f, 0.2f, 0.25f}, i % 2 ? red : white);
    }
    const qe::RectF banner{at.x - 1.35f, at.y + 2.7f, 2.7f, 0.7f};
    list.RoundedRect(banner.Offset({0, -0.06f}), 0.16f, qe::Color{0, 0, 0, 0.2f});
    list.RoundedRect(banner, 0.16f, qe::Color::FromBytes(60, 52, 100));
    // Nine columns of 0.278 and two rows of 0.25 fill about 2.5 by 0.5, which leaves a border of
    // 0.1 inside the 2.7 by 0.7 banner.
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 2; ++j)
            if ((i + j) % 2 == 0)
                list.Rect({banner.x + 0.1f + i * 0.278f, banner.y + 0.1f + j * 0.25f, 0.278f, 0.25f}, white);
    const float pulse = 1 + 0.1f * std::sin(t * 3);
    const qe::Vec2 star{at.x, at.y + 4.0f + 0.1f * std::sin(t * 2)};
    list.Circle(star, 0.7f * pulse, qe::Color::FromBytes(255, 236, 140, 80));
    list.Circle(star, 0.42f * pulse, qe::Color::FromBytes(255, 214, 70));
    if (_reachedAt >= 0) {
        const float since = static_cast<float>(now - _reachedAt);
        for (int i = 0; i < 12; ++i) {
            // Twelve sparks stand 30 degrees apart and the ring turns one radian per second while
            // it widens.
            const float a = i * qe::kPi / 6 + since;
            const float r = 0.6f + since * 3;
            // The sparks fade out after about 1.67 seconds, at a radius of about 5.6. The clamp
            // keeps the alpha from going negative afterwards.
            const float alpha = std::max(0.0f, 1 - since * 0.6f);
            const qe::Color c = i % 3 == 0   ? red
                                : i % 3 == 1 ? qe::Color::FromBytes(255, 214, 70)
                                             : qe::Color::FromBytes(90, 200, 255);
            list.Circle(star + qe::Vec2{std::cos(a), std::sin(a)} * r, 0.12f, c.WithAlpha(alpha));
        }
    }
}
