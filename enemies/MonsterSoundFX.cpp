/*
 * Runs an endless routine that looks for the hero once a second and plays a sound from this object
 * when he is near.
 */
#include "enemies/MonsterSoundFX.h"

#include "enemies/CameraVisible.h"
#include "engine/SceneObject.h"
#include "kit/KitAudio.h"

void MonsterSoundFX::OnEnable() { StartRoutine(Listen()); }

qe::Routine MonsterSoundFX::Listen() {
    while (true) {
        co_await qe::Wait(1);
        const qe::SceneObject* hero = FindHero(GetWorld(), _player);
        if (!hero || (hero->GetTransform().Position() - GetTransform().Position()).Length() > distance) continue;
        // The distance is not checked again after this pause. With the rest and the next poll, two
        // plays start at least 8 s apart.
        co_await qe::Wait(1);
        kit::KitAudio::Play(monsterChucky, GetTransform().Position());
        co_await qe::Wait(5);
        co_await qe::Wait(1);
    }
}
