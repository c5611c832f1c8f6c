#pragma once

namespace kit {

// Where a jump may start.
enum class JumpBehavior {
    CanJumpOnGround = 0,
    CanJumpOnGroundAndFromLadders = 1,
    CanJumpAnywhere = 2,
    CantJump = 3,
    CanJumpAnywhereAnyNumberOfTimes = 4,
};

}  // namespace kit
