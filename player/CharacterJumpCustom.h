#pragma once
#include <string>

#include "kit/CharacterJump.h"

// The hero's jump: three jumps before landing by default, a ground puff under every air jump, no jump
// while using a zone or stuck crouching in a tunnel, and a release cut only while the rise is still fast.
class CharacterJumpCustom : public kit::CharacterJump {
public:
    // Template spawned on the "Bullet" pool under every extra jump.
    std::string effectGround = "Effects/JumpPuff";

    CharacterJumpCustom();

    bool JumpAuthorized() const override;
    bool JumpBlocked() const override;
    void OnJumpStarted(bool airJump) override;
    float ReleaseCutSpeed() const override;
    void InitializeAnimatorParameters() override;
    void UpdateAnimator() override;

    double JumpButtonPressTime() const { return _jumpButtonPressTime; }
    bool JumpButtonPressed() const { return _jumpButtonPressed; }
    bool JumpButtonReleased() const { return _jumpButtonReleased; }

private:
    void SpawnGroundEffect();
};
