/*
 * Plays a sound at the enemy's position on a timer that runs while the component is enabled, and
 * each tick decides afresh whether to play.
 */
#include "enemies/SoundMonsters.h"

#include "enemies/CameraVisible.h"
#include "engine/SceneObject.h"
#include "kit/Health.h"
#include "kit/KitAudio.h"

void SoundMonsters::OnEnable() { ScheduleRepeating(&SoundMonsters::Call, timeStart, timeLoop); }
void SoundMonsters::OnDisable() { CancelScheduled(&SoundMonsters::Call); }

void SoundMonsters::Call() {
    const auto* health = Owner().Get<kit::Health>();
    // An owner without health counts as alive; a dead one skips the call while the timer goes on.
    if (health && health->CurrentHealth <= 0) return;
    const qe::SceneObject* hero = FindHero(GetWorld(), _player);
    if (!hero || (hero->GetTransform().Position() - GetTransform().Position()).Length() > distance) return;
    kit::KitAudio::Play(sound, GetTransform().Position());
}
