#pragma once

namespace kit {

// What the last step of a platform controller met.
struct PlatformContacts {
    bool CollidingLeft = false;
    bool CollidingRight = false;
    bool CollidingAbove = false;
    bool CollidingBelow = false;
    bool Grounded = false;
    bool JustGotGrounded = false;
    bool WasGroundedLastFrame = false;
    bool Falling = false;
    bool OnMovingPlatform = false;
    bool OnSlope = false;
    float SlopeAngle = 0;

    bool CollidingSideways() const { return CollidingLeft || CollidingRight; }
    void Reset() { *this = PlatformContacts{}; }
};

}  // namespace kit
