/*
 * Draws a checkpoint flag from simple shapes each frame and animates it from the time between
 * draws. Once the checkpoint on the same object is reached, one raise value climbs from 0 to 1 and
 * drives the cloth's height, colour and emblem; it never goes back down.
 */
#include "level/FlagVisual.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/DrawList.h"
#include "kit/Checkpoint.h"
#include "level/ArtDraw.h"

void FlagVisual::Draw(const qe::WorldDrawContext& context) {
    const qe::Vec2 at = GetTransform().Position().XY();
    // The cloth reaches 1.26 to the right of the pole, so a margin of 3 keeps it from popping at
    // the screen edge.
    if (at.x < context.visibleWorld.x - 3 || at.x > context.visibleWorld.Right() + 3) return;
    const double now = qe::Time::Now();
    const kit::Checkpoint* checkpoint = Owner().Get<kit::Checkpoint>();
    // The cap matters on the first draw and after time off screen, when the gap can be long: one
    // draw raises the flag by at most 0.15.
    const float dt = static_cast<float>(std::clamp(now - _last, 0.0, 0.1));
    _last = now;
    if (checkpoint && checkpoint->Reached()) _raise = std::min(1.0f, _raise + dt * 1.5f);
    qe::DrawList& list = context.list;
    const float poleTop = at.y + 2.6f;
    ArtDraw::Ellipse(list, {at.x, at.y + 0.05f}, {0.45f, 0.12f}, qe::Color::FromBytes(90, 70, 60));
    list.RoundedRect({at.x - 0.06f, at.y, 0.12f, 2.6f}, 0.05f, qe::Color::FromBytes(230, 232, 240));
    list.Circle({at.x, poleTop + 0.05f}, 0.12f, qe::Color::FromBytes(255, 210, 70));
    const float h = 0.8f;
    const float top = at.y + 0.9f + _raise * 1.55f;
    const qe::Color cloth =
        _raise > 0 ? ArtDraw::Mix(qe::Color::FromBytes(150, 150, 170), qe::Color::FromBytes(90, 210, 110), _raise)
                   : qe::Color::FromBytes(150, 150, 170);
    const float t = static_cast<float>(now);
    const float wave = _raise > 0 ? 0.12f : 0.03f;
    const int strips = 6;
    for (int i = 0; i < strips; ++i) {
        const float u0 = static_cast<float>(i) / strips, u1 = static_cast<float>(i + 1) / strips;
        const float len = 1.2f;
        // Scaling by u pins the cloth at the pole. Neighbouring strips share the same edge value,
        // so no gaps open.
        const float w0 = wave * std::sin(t * 5 - u0 * 5) * u0, w1 = wave * std::sin(t * 5 - u1 * 5) * u1;
        const float taper0 = h * (1 - 0.35f * u0), taper1 = h * (1 - 0.35f * u1);
        ArtDraw::Quad(list, {at.x + 0.06f + u0 * len, top - taper0 + w0}, {at.x + 0.06f + u1 * len, top - taper1 + w1},
                      {at.x + 0.06f + u1 * len, top + w1}, {at.x + 0.06f + u0 * len, top + w0},
                      i % 2 ? cloth : ArtDraw::Shade(cloth, 0.93f));
    }
    if (_raise > 0.5f) list.Circle({at.x + 0.55f, top - h * 0.45f}, 0.16f, qe::Color{1, 1, 1, (_raise - 0.5f) * 2});
}
