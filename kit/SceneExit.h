#pragma once
#include <string>

#include "engine/Component.h"

namespace kit {

// A button target that leaves the level: to a named scene, or the same scene again.
class SceneExit : public qe::Component {
public:
    std::string LevelName;

    virtual void GoToLevel();
    virtual void RestartLevel();
};

}  // namespace kit
