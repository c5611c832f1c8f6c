#pragma once
#include "modes/PlayMode.h"

// The arena menu. For now it only holds the play mode that every level object tests; the menu screen
// itself comes with the arena.
class MenuPVPManager final {
public:
    static inline PlayMode PVPMode = PlayMode::PlayNormal;
};
