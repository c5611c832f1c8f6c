#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
}

// An enemy's own call (a growl, a buzz), repeated while it lives and the hero is near enough to hear it.
class SoundMonsters final : public qe::Component {
public:
    std::string sound;
    float timeStart = 1;
    float timeLoop = 3;
    float distance = 12;

    void OnEnable() override;
    void OnDisable() override;
    void Call();

private:
    qe::Ref<qe::SceneObject> _player;
};
