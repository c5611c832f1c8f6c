#pragma once

namespace kit {

// What the character is doing with its body.
enum class MoveState {
    Idle,
    Walking,
    Falling,
    Crouching,
    Crawling,
    Dashing,
    WallClinging,
    Jetpacking,
    Jumping,
    Pushing,
    DoubleJumping,
    WallJumping,
    LadderClimbing,
};

// Whether the character may act at all.
enum class Condition {
    Normal,
    ControlledMovement,
    Frozen,
    Paused,
    Stunned,
    Dead,
};

}  // namespace kit
