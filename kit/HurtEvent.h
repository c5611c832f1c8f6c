#pragma once
#include "engine/EventBus.h"

namespace qe {
class SceneObject;
}

namespace kit {

class Character;

// A hit that a health component took, with the health before and after it.
struct HurtEvent {
    Character* affectedCharacter = nullptr;
    qe::SceneObject* instigator = nullptr;
    float CurrentHealth = 0;
    float DamageCaused = 0;
    float previousHealth = 0;

    static void Trigger(Character* character, qe::SceneObject* instigator, float current, float damage,
                        float previous) {
        qe::EventBus::Trigger(HurtEvent{character, instigator, current, damage, previous});
    }
};

}  // namespace kit
