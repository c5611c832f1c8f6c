#pragma once
#include "engine/Component.h"
#include "player/CharacterAnimSet.h"

namespace qe {
class SkeletonView;
}
namespace kit {
class Character;
}

// Plays the hero skeleton's animations from what its character does (idle, run, jump, push, death, win) and
// turns the skeleton to the character's facing.
class HeroAnimator final : public qe::Component {
public:
    static constexpr float kScale = 1.15f;

    CharacterAnimSet animSet;
    bool won = false;

    void OnStart() override;
    void OnAfterUpdate() override;

private:
    void Play(const std::string& animation, bool loop = true);

    kit::Character* _character = nullptr;
    qe::SkeletonView* _view = nullptr;
};
