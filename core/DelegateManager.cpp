/*
 * Empties each event the class declares; they are static and outlive any instance, so a new event
 * must be added here too.
 */
#include "core/DelegateManager.h"

void DelegateManager::ClearAll() {
    dlgWinLose.Clear();
    dlgUpdateGold.Clear();
    dlgUpdateGem.Clear();
    dlgHandleLevelMap.Clear();
    dlgLevelMap.Clear();
    dlgBuyCharacterSuccessed.Clear();
    dlgEquippedCharacterSuccessed.Clear();
    dlgEnemyDead.Clear();
    OnStateMusic.Clear();
}
