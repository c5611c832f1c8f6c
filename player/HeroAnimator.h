#pragma once
#include "engine/Component.h"
#include "player/CharacterAnimSet.h"

class HeroPuppet;

namespace kit {
class Character;
}

// Plays the hero's animations from what its character is doing: idle, run, jump, push, death, win.
class HeroAnimator final : public qe::Component {
public:
    CharacterAnimSet animSet;
    bool won = false;

    void OnStart() override;
    void OnLateUpdate() override;

private:
    kit::Character* _character = nullptr;
    HeroPuppet* _puppet = nullptr;
};
