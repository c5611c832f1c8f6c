/*
 * Draws a spring pad whose height wobbles briefly after its object's animator receives the
 * "Spring" trigger. Draw consumes that trigger before the visibility test, so a launch just out of
 * view is not saved up and played later.
 */
#include "level/SpringVisual.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/DrawList.h"
#include "kit/Animator.h"
#include "level/ArtDraw.h"

void SpringVisual::Draw(const qe::WorldDrawContext& context) {
    const double now = qe::Time::Now();
    if (auto* animator = Owner().Get<kit::Animator>();
        animator && animator->parameters.ConsumeTrigger("Spring"))
        _bounceAt = now;
    const qe::Vec2 at = GetTransform().Position().XY();
    if (at.x < context.visibleWorld.x - 2 || at.x > context.visibleWorld.Right() + 2) return;
    const float since = static_cast<float>(now - _bounceAt);
    // A damped wobble after each launch: stretched up first, then settling.
    const float stretch = since < 0.8f ? std::sin(since * 18) * std::exp(-since * 5) * 0.35f : 0;
    // About 0.087 s after a launch the sine peaks and the decay is near 0.65, so h is about 0.42 +
    // 0.23 = 0.65. By 0.8 s the wobble is under 0.01, so ending it there does not show.
    const float h = 0.42f + stretch;
    qe::DrawList& list = context.list;
    const float w = width * 0.9f;
    list.RoundedRect({at.x - w * 0.5f, at.y, w, 0.16f}, 0.06f, qe::Color::FromBytes(80, 86, 110));
    for (int i = 0; i < 3; ++i) {
        // The coils share out the current height, so they spread and close with the wobble.
        const float y = at.y + 0.14f + (h - 0.2f) * (i + 0.5f) / 3;
        list.RoundedRect({at.x - w * 0.32f, y - 0.04f, w * 0.64f, 0.08f}, 0.04f, qe::Color::FromBytes(200, 206, 220));
    }
    list.RoundedRect({at.x - w * 0.5f, at.y + h, w, 0.2f}, 0.09f, qe::Color::FromBytes(226, 60, 70));
    list.RoundedRect({at.x - w * 0.45f, at.y + h + 0.12f, w * 0.9f, 0.06f}, 0.03f, qe::Color::FromBytes(255, 140, 130));
}
