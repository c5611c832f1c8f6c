#pragma once
#include "engine/EventBus.h"
#include "engine/Math.h"

namespace qe {
class SceneObject;
}

namespace kit {

class Character;

// A held weapon or its shot hurt something: for hit feedback (spark, shake, numbers) and life steal.
struct WeaponHitEvent {
    Character* owner = nullptr;
    qe::SceneObject* target = nullptr;
    float damage = 0;
    qe::Vec3 at{};
    bool thrown = false;

    static void Trigger(const WeaponHitEvent& e) { qe::EventBus::Trigger(e); }
};

}  // namespace kit
