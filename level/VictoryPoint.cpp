/*
 * Reacts when the living player enters the sensor: a dead point deals damage equal to the health
 * left, while a victory point takes control away and announces the win once. Only the victory path
 * sets _reached, so a dead point can act on a later entry.
 */
#include "level/VictoryPoint.h"

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "kit/Character.h"
#include "kit/RunAbility.h"
#include "kit/EngineEvent.h"
#include "kit/Health.h"
#include "kit/PlatformController.h"
#include "player/HeroAnimator.h"

void VictoryPoint::OnSensorEnter(qe::Collider& other) {
    kit::Character* hero = other.Owner().Get<kit::Character>();
    if (_reached || !hero || !hero->IsPlayer() || hero->conditionState.Current() == kit::Condition::Dead) return;
    if (currentPoint == TypePoint::Dead) {
        if (kit::Health* health = hero->CharacterHealth()) health->Damage(health->CurrentHealth, &Owner(), 0, 0);
        return;
    }
    // Set before the announcements, so an entry during them cannot announce the win twice.
    _reached = true;
    hero->conditionState.Change(kit::Condition::ControlledMovement);
    if (auto* walk = hero->FindAbility<kit::RunAbility>()) walk->readInput = false;
    if (auto* walk = hero->FindAbility<kit::RunAbility>()) walk->SetHorizontalMove(0);
    if (auto* look = hero->Owner().Get<HeroAnimator>()) look->won = true;
    kit::EngineEvent::Trigger(kit::EngineEventType::LevelComplete, hero);
    onReached.Raise(*hero);
}
