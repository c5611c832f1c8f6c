#pragma once
#include "engine/Math.h"
#include "kit/Ability.h"

namespace kit {

// Holding down on the ground crouches (crawling when moving): the box shrinks from the top so the character
// fits through low gaps, and it stays down while something solid is right above it.
class CrouchAbility : public Ability {
public:
    float crouchHeightFactor = 0.6f;
    float crawlSpeedFactor = 0.5f;

    bool InTunnel() const { return _inATunnel; }
    bool IsCrouched() const { return _crouched; }

    void Initialization() override;
    void HandleInput() override;
    void ProcessAbility() override;
    void Reset() override;
    void InitializeAnimatorParameters() override;
    void UpdateAnimator() override;

protected:
    void Crouch();
    void StandUp();
    bool SomethingAbove() const;

    bool _wantsDown = false;
    bool _crouched = false;
    bool _inATunnel = false;
    qe::Vec2 _standingSize{1, 1};
};

}  // namespace kit
