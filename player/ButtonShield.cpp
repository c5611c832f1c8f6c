/*
 * Runs the shield booster: a press with stock starts the cooldown, raises the shield on the hero
 * and spends one, while an empty stock opens the booster popup. OnCooldownEnd takes the shield
 * down again.
 */
#include "player/ButtonShield.h"

#include "core/DataManager.h"
#include "player/CharacterControllerExtend.h"

namespace {
int g_noStock = 0;
}

int& ButtonShield::Stock() const {
    return DataManager::HasInstance() ? DataManager::Instance()->playerData.shield : g_noStock;
}

void ButtonShield::OnClick() {
    if (Stock() <= 0) {
        OpenBoosterPopup();
        return;
    }
    HandlePlayer();
    SpendOne("button_shield_done");
}

void ButtonShield::HandlePlayer() {
    StartCooldown();
    if (CharacterControllerExtend* hero = CharacterControllerExtend::Instance()) hero->UsingShield();
}

void ButtonShield::OnCooldownEnd() {
    if (CharacterControllerExtend* hero = CharacterControllerExtend::Instance()) hero->DespawnShield();
}
