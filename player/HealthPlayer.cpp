#include "player/HealthPlayer.h"

#include "core/DelegateManager.h"
#include "engine/SceneObject.h"
#include "kit/Character.h"
#include "kit/KitAudio.h"
#include "kit/LevelManager.h"

void HealthPlayer::OnLethalDamage() {
    if (!DamageSfxDead.empty()) kit::KitAudio::Play(DamageSfxDead, GetTransform().Position());
    if (_character && _character->IsPlayer() && _character->PlayerID == "Player1") {
        if (kit::LevelManager* level = kit::LevelManager::Instance()) level->KillPlayer(_character);
        DelegateManager::dlgWinLose.Raise(false);
        return;
    }
    Kill();
}

void HealthPlayer::DamageDisabled() {
    if (!Owner().HasTag("Enemies")) Invulnerable = true;
}
