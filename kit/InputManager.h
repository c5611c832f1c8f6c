#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "kit/InputButton.h"

namespace qe {
class InputQuery;
class TouchControls;
}  // namespace qe

namespace kit {

enum class MovementControl { Arrows, Joystick };

// What the characters read of the player's input: one snapshot per frame, taken in the fixed step so every
// ability of the frame sees the same values. Keyboard, controller and the engine's touch controls arrive
// through the world's input; code and on-screen buttons add synthetic presses on top. The scene's on-screen
// controls follow movementControl (arrows or joystick).
class InputManager : public qe::Component, public qe::SceneSingleton<InputManager> {
public:
    // Dead zone per axis: walking ignores |x| below Threshold.x, "down" means y below -Threshold.y.
    qe::Vec2 Threshold{0.1f, 0.4f};
    bool autoMobileDetection = true;
    MovementControl movementControl = MovementControl::Arrows;

    InputButton JumpButton, shootButton, ThrowButton, reloadButton, PauseButton, dashButton, runButton;
    bool shootAxisDown = false;
    bool shootAxisUp = false;

    qe::Vec2 PrimaryMovement() const { return _movement; }
    // Touch or code: replaces the axes until ResetMovement.
    void SetMovement(qe::Vec2 movement);
    void SetMoveX(float x);
    void ResetMovement();

    // Synthetic presses, merged with the real input at the next sample.
    void JumpButtonDown() { _syntheticJump = true; }
    void JumpButtonUp() { _syntheticJump = false; }
    void ShootButtonDown() { _syntheticShoot = true; }
    void ShootButtonUp() { _syntheticShoot = false; }
    // Down for exactly one frame (the attack buttons of the HUD).
    void TapShootButton() { _shootTap = true; }

    // Replays read this source instead of the world's input (nullptr: back to the world's).
    static void SetSourceOverride(qe::InputQuery* source);
    static qe::InputQuery* SourceOverride();

    void OnCreate() override { Claim(this); }
    void OnStart() override;
    void OnFixedStep() override;

private:
    qe::InputQuery* Source();
    void SyncTouchLayout();

    qe::Vec2 _movement{};
    qe::Vec2 _manualMovement{};
    bool _manual = false;
    bool _syntheticJump = false;
    bool _syntheticShoot = false;
    bool _shootTap = false;
    qe::Ref<qe::TouchControls> _touch;
};

}  // namespace kit
