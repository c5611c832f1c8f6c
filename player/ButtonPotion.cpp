/*
 * Spends a potion to heal the hero. OnClick turns away an empty stock or full health before it
 * calls HandlePlayer, and only then takes one from the stock. Stock returns a reference, so
 * HandlePlayer can add a granted potion to the same counter.
 */
#include "player/ButtonPotion.h"

#include "core/DataManager.h"
#include "player/CharacterControllerExtend.h"

namespace {
int g_noStock = 0;
}

int& ButtonPotion::Stock() const {
    return DataManager::HasInstance() ? DataManager::Instance()->playerData.potion : g_noStock;
}

void ButtonPotion::OnClick() {
    if (Stock() <= 0) {
        OpenBoosterPopup();
        return;
    }
    CharacterControllerExtend* hero = CharacterControllerExtend::Instance();
    // Tested here first, because HandlePlayer at full health would add a potion to the stock.
    if (!hero || !hero->CheckHealth()) return;
    HandlePlayer();
    SpendOne("button_potion_done");
}

// At full health a granted potion goes into the stock instead of being wasted.
void ButtonPotion::HandlePlayer() {
    CharacterControllerExtend* hero = CharacterControllerExtend::Instance();
    if (!hero || !hero->CheckHealth()) {
        ++Stock();
        Save();
        RefreshText();
        return;
    }
    StartCooldown();
    hero->UsingPotion();
}
