/*
 * Polls health on each update, so a low value lasts until the next check.
 */
#include "player/CharacterHealthTutorials.h"

#include "engine/SceneObject.h"
#include "kit/Health.h"

void CharacterHealthTutorials::OnUpdate() {
    if (auto* health = Owner().Get<kit::Health>(); health && health->CurrentHealth <= 5) health->CurrentHealth = 10;
}
