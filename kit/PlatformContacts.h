#pragma once

namespace kit {

// What the last step of a platform controller met.
struct PlatformContacts {
    bool collidingLeft = false;
    bool collidingRight = false;
    bool collidingAbove = false;
    bool collidingBelow = false;
    bool Grounded = false;
    bool justGotGrounded = false;
    bool wasGroundedLastFrame = false;
    bool Falling = false;
    bool onMovingPlatform = false;
    bool onSlope = false;
    float slopeAngle = 0;

    bool CollidingSideways() const { return collidingLeft || collidingRight; }
    void Reset() { *this = PlatformContacts{}; }
};

}  // namespace kit
