/*
 * Runs the magnet booster. A press with stock and no magnet on starts it through HandlePlayer,
 * spends one and has the hero show it; otherwise the booster popup opens. MargnetItem::isHit stays
 * true from HandlePlayer until OnCooldownEnd clears it and removes the visual.
 */
#include "player/ButtonMargnet.h"

#include "core/DataManager.h"
#include "player/CharacterControllerExtend.h"
#include "player/MargnetItem.h"

namespace {
// Returned while no DataManager exists, because Stock must hand out a reference.
int g_noStock = 0;
}

int& ButtonMargnet::Stock() const {
    return DataManager::HasInstance() ? DataManager::Instance()->playerData.margnet : g_noStock;
}

void ButtonMargnet::OnCreate() {
    Claim(this);
    // The flag is static, so it would otherwise carry over from the level before.
    MargnetItem::isHit = false;
}

void ButtonMargnet::OnClick() {
    if (Stock() <= 0 || MargnetItem::isHit) {
        OpenBoosterPopup();
        return;
    }
    HandlePlayer();
    SpendOne("button_margnet_done");
    if (CharacterControllerExtend* hero = CharacterControllerExtend::Instance()) hero->UsingMargnet();
}

void ButtonMargnet::HandlePlayer() {
    StartCooldown();
    MargnetItem::isHit = true;
}

bool ButtonMargnet::Cooling() const { return isClicked || MargnetItem::isHit; }

void ButtonMargnet::OnCooldownEnd() {
    MargnetItem::isHit = false;
    if (CharacterControllerExtend* hero = CharacterControllerExtend::Instance()) hero->DespawnMargnet();
}
