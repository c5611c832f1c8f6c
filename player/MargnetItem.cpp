/*
 * Keeps the magnet state in a static flag shared by all items: a pick that finds it clear starts
 * the magnet, any other adds to the stock.
 */
#include "player/MargnetItem.h"

#include "core/DataManager.h"
#include "engine/Time.h"
#include "player/ButtonMargnet.h"
#include "player/CharacterControllerExtend.h"

void MargnetItem::Pick(qe::SceneObject& /*picker*/) {
    if (isHit) {
        if (DataManager::HasInstance()) {
            ++DataManager::Instance()->playerData.margnet;
            DataManager::Instance()->SavePlayerData();
        }
        if (ButtonMargnet* button = ButtonMargnet::Instance()) button->RefreshText();
        return;
    }
    isHit = true;
    if (CharacterControllerExtend* hero = CharacterControllerExtend::Instance()) hero->UsingMargnet();
}

void MargnetItem::OnUpdate() {
    if (!isHit) return;
    // Each updated item counts for itself while the shared flag is set.
    time += qe::Time::Step();
    if (time >= kSeconds) {
        time = 0;
        isHit = false;
    }
}
