/*
 * Turns the active scene's index and the play mode into a position in the list of looks, and
 * stores that look's name in `current`.
 */
#include "enemies/traps/ManagerTerrain.h"

#include "core/UtilsLocal.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "modes/MenuPVPManager.h"

int ManagerTerrain::IndexFor(int sceneIndex, PlayMode mode, size_t listSize) {
    int index;
    if (mode == PlayMode::PlayNormal) {
        const int n = sceneIndex - UtilsLocal::LevelIgnored;
        if (n <= 0 || static_cast<size_t>(n / 20) >= listSize) return -1;
        // The last level of a chapter divides up to the next one, so it is pulled back: n = 19 and
        // n = 20 give 0, n = 21 gives 1.
        index = n / 20 - (n % 20 == 0 ? 1 : 0);
    } else {
        // No such correction here: offsets 0 to 9 give 0 and 10 gives 1.
        index = (sceneIndex - UtilsLocal::LevelChallengeIgnored) / 10;
    }
    // Before the list's start or past its end the ground keeps the look it was drawn with.
    if (index < 0 || static_cast<size_t>(index) >= listSize) return -1;
    return index;
}

void ManagerTerrain::OnStart() {
    if (listSpriteTop.empty()) return;
    const int i = IndexFor(GetWorld().Scenes().ActiveIndex(), MenuPVPManager::PVPMode, listSpriteTop.size());
    if (i >= 0) current = listSpriteTop[static_cast<size_t>(i)];
}
