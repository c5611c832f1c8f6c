/*
 * Moves a value smoothly toward a target with a damped spring, one step per call.
 */
#include "engine/Math.h"

namespace qe {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float step, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * step;
    // Approximates exp(-x). From 0 to 10 with smoothTime 1, step 0.5 and no velocity, x is 1,
    // decay about 0.368 and the result about 2.63.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limits the distance the spring sees, which bounds its speed; an infinite maxSpeed leaves it
    // unchanged.
    const float maxChange = maxSpeed * smoothTime;
    float change = std::clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;
    const float temp = (velocity + omega * change) * step;
    velocity = (velocity - omega * temp) * decay;
    float result = clampedTarget + (change + temp) * decay;
    // Never overshoot the original target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = step > 0 ? (result - target) / step : 0.0f;
    }
    return result;
}

// Damps each axis alone, so maxSpeed limits each axis and not the combined length.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float step, float maxSpeed) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, step, maxSpeed),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, step, maxSpeed),
            SmoothDamp(current.z, target.z, velocity.z, smoothTime, step, maxSpeed)};
}

}  // namespace qe
