#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
}

// A creepy giggle from somewhere near: once the hero comes within `distance` it plays, then rests 6 s.
class MonsterSoundFX final : public qe::Component {
public:
    float distance = 10;
    std::string monsterChucky = "monsterChucky";

    void OnEnable() override;

private:
    qe::Routine Listen();
    qe::Ref<qe::SceneObject> _player;
};
