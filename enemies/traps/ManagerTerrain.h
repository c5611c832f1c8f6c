#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "modes/PlayMode.h"

// Dresses the ground's top edge for the chapter being played: one look every 20 normal levels (every 10
// in the other modes), taken from `listSpriteTop`.
class ManagerTerrain final : public qe::Component {
public:
    std::vector<std::string> listSpriteTop;
    std::string current;

    void OnStart() override;
    // The entry for the scene of this build index in that play mode, or -1 when none applies.
    static int IndexFor(int sceneIndex, PlayMode mode, size_t listSize);
};
