#pragma once
#include <string>

#include "kit/CharacterJump.h"

// The hero's jump: three jumps before landing by default, a ground puff under every air jump, a cut when
// the button is let go, dropping down through one-way platforms, and leaving moving platforms cleanly.
class CharacterJumpCustom : public kit::CharacterJump {
public:
    // Template spawned on the "Bullet" pool under every extra jump.
    std::string effectGround = "Effects/JumpPuff";

    CharacterJumpCustom();

    void Initialization() override;
    void HandleInput() override;
    void ProcessAbility() override;
    bool JumpAuthorized() const override;
    bool EvaluateJumpTimeWindow() const override;
    bool EvaluateJumpConditions() override;
    void JumpStart() override;
    void InitializeAnimatorParameters() override;
    void UpdateAnimator() override;
    void Reset() override;

    double JumpButtonPressTime() const { return _jumpButtonPressTime; }
    bool JumpButtonPressed() const { return _jumpButtonPressed; }
    bool JumpButtonReleased() const { return _jumpButtonReleased; }

private:
    bool BlockedByState() const;
    bool BlockedByZoneOrTunnel() const;
    void SpawnGroundEffect();
    void EarlyRelease();
};
