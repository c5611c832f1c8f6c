/*
 * Draws a vine wall whose height depends on the time since it was last enabled: OnUpdate adds up
 * the age, and Draw turns it into a height and places body, thorns and vine to match.
 */
#include "bosses/ArenaWallVisual.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/DrawList.h"

void ArenaWallVisual::OnUpdate() { _age += qe::Time::Step(); }

void ArenaWallVisual::Draw(const qe::WorldDrawContext& context) {
    const qe::Vec2 base = GetTransform().Position().XY();
    const float grown = std::min(1.0f, _age / 0.6f);
    // Growth is fast at first and slows towards the top: after 0.3 s `grown` is 0.5 and the wall
    // stands at 75%, 6 of 8 units.
    const float h = size.y * (1 - (1 - grown) * (1 - grown));
    const float w = size.x;
    context.list.RoundedRect({base.x - w * 0.5f, base.y, w, h}, w * 0.3f, qe::Color{0.24f, 0.42f, 0.2f, 1},
                             qe::Color{0.14f, 0.26f, 0.12f, 1});
    // Thorns on both faces, so that the wall reads as "do not touch" from either side.
    for (float y = 0.5f; y < h - 0.2f; y += 0.9f) {
        // Thorns alternate sides: y 0.5 goes right, 1.4 left, 2.3 right again.
        const float side = std::fmod(y, 1.8f) < 0.9f ? 1.0f : -1.0f;
        const qe::Vec2 thorn[3] = {{base.x + side * w * 0.45f, base.y + y - 0.2f},
                                   {base.x + side * w * 0.45f, base.y + y + 0.2f},
                                   {base.x + side * (w * 0.45f + 0.45f), base.y + y}};
        context.list.ConvexPolygon(thorn, qe::Color{0.85f, 0.8f, 0.55f, 1});
    }
    context.list.Line({base.x - w * 0.15f, base.y}, {base.x + w * 0.1f, base.y + h}, 0.12f,
                      qe::Color{0.36f, 0.6f, 0.3f, 1});
}
