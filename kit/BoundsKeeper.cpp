/*
 * Acts after the controller step: first holds the character between the side bounds, then kills it
 * once it is below the bottom by more than fallMargin, through its Health if it has one and
 * otherwise through the LevelManager.
 */
#include "kit/BoundsKeeper.h"

#include <algorithm>

#include "engine/Transform.h"
#include "kit/Character.h"
#include "kit/Health.h"
#include "kit/LevelManager.h"
#include "kit/PlatformController.h"

namespace kit {

void BoundsKeeper::AfterStep() {
    LevelManager* level = LevelManager::Instance();
    if (!abilityPermitted || !_character || !level || !level->Bounds.HasSize()) return;
    if (CurrentCondition() == Condition::Dead) return;
    const LevelBounds& b = level->Bounds;
    qe::Vec3 p = GetTransform().Position();
    const float half = _controller ? _controller->Size().x * 0.5f : 0.5f;
    // Half the body width is kept inside: a level from 0 to 20 and a width of 1 allow x from 0.5
    // to 19.5.
    const float x = std::clamp(p.x, b.min.x + half, b.max.x - half);
    if (x != p.x) {
        p.x = x;
        GetTransform().SetPosition(p);
        if (_controller) _controller->SetHorizontalSpeed(0);
    }
    if (p.y >= b.min.y - fallMargin) return;
    // A fall out of the level is a fatal hit, so that the health's own death rules apply.
    if (_health) {
        _health->Invulnerable = false;
        _health->Damage(_health->CurrentHealth + 1, nullptr, 0, 0);
    } else {
        level->KillPlayer(_character);
    }
}

}  // namespace kit
