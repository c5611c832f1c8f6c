#pragma once
#include <string>

#include "engine/Component.h"

namespace qe {

// Starts a scene's music when the scene starts (the same piece already playing goes on unbroken).
class MusicPlayer final : public Component {
public:
    std::string music = "MusicMenu";
    bool loop = true;
    void OnStart() override;
};

}  // namespace qe
