/*
 * Moves an item one step towards the hero in x and y, keeping its z.
 */
#include "player/MagnetPull.h"

#include <cmath>

#include "engine/SceneObject.h"

void MagnetPull::Step(qe::SceneObject& item, const qe::SceneObject* hero, float range, float speed, float dt) {
    if (!hero) return;
    // Toward the hero's middle, not its feet.
    const qe::Vec3 target = hero->GetTransform().Position() + qe::Vec3{0, 0.7f, 0};
    const qe::Vec3 at = item.GetTransform().Position();
    const qe::Vec2 d{target.x - at.x, target.y - at.y};
    const float distance = std::hypot(d.x, d.y);
    // The lower bound prevents a division by zero below.
    if (distance > range || distance < 1e-4f) return;
    // Capped so the item can't overshoot: 0.1 away with a step of 0.3, it moves 0.1.
    const float step = std::min(distance, speed * dt);
    item.GetTransform().SetPosition(at + qe::Vec3{d.x / distance * step, d.y / distance * step, 0});
}
