/*
 * Stores a new piece's Id and its level in two lists that grow together, so this code adds both
 * entries at once.
 */
#include "player/PieceHand.h"

#include <algorithm>

#include "core/DataManager.h"
#include "level/GUIManagerCustom.h"

void PieceHand::Pick(qe::SceneObject& /*picker*/) {
    if (!DataManager::HasInstance()) return;
    DataManager& data = *DataManager::Instance();
    std::vector<int>& owned = data.playerData.pieceHand;
    // An Id already owned ends here, before anything is added, saved or shown.
    if (std::find(owned.begin(), owned.end(), Id) != owned.end()) return;
    owned.push_back(Id);
    data.playerData.levelCPHand.push_back(DataManager::LevelSelect);
    data.SavePlayerData();
    if (GUIManagerCustom* gui = GUIManagerCustom::Instance()) gui->ShowHand();
}
