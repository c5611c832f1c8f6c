/*
 * Turns linear progress into eased progress. Evaluate clamps its input, then picks a formula or
 * one of the helpers, which rely on that clamping. Several Out shapes are their In shape turned
 * around as 1 - f(1 - t), or the reverse, and the InOut shapes join two half-size pieces at t =
 * 0.5.
 */
#include "engine/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace qe {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four arcs of one parabola, each shifted so that neighbours meet at 1. At t = 2 / d the second
// arc gives 0.25 + 0.75 = 1, and at t = 1 the last gives 0.015625 + 0.984375 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The formula gives about -0.0005 at t = 0, so the ends are returned directly to keep them
    // exact.
    if (t <= 0.0f || t >= 1.0f) return t;
    constexpr float period = 2.0f * kPi / 3.0f;
    return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * period);
}

float OutElastic(float t) { return 1.0f - InElastic(1.0f - t); }

float InOutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t;
    constexpr float period = 2.0f * kPi / 4.5f;
    // At t = 0.5 the wave is -1, so both branches give 0.5 and the curve has no jump.
    const float wave = std::sin((20.0f * t - 11.125f) * period);
    if (t < 0.5f) return -std::pow(2.0f, 20.0f * t - 10.0f) * wave / 2.0f;
    return std::pow(2.0f, -20.0f * t + 10.0f) * wave / 2.0f + 1.0f;
}

float InOutBack(float t) {
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
    }
    // Here u runs from -1 to 0, so this half starts at 0.5 and ends at exactly 1.
    const float u = 2.0f * t - 2.0f;
    return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
}

// A damped oscillation that settles exactly on 1: the (1 - t) factor pins the end.
float Spring(float t) { return 1.0f - std::exp(-5.0f * t) * (1.0f - t) * std::cos(3.0f * kPi * t); }

// Four swings that die away linearly, so the value ends where it started.
float Shake(float t) { return std::sin(8.0f * kPi * t) * (1.0f - t); }

float Cubic(float t) { return t * t * t; }
float OutCubic(float t) { return 1.0f - Cubic(1.0f - t); }

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return Cubic(t);
        case Ease::OutCubic:
            return OutCubic(t);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * Cubic(t) : 1.0f - 4.0f * Cubic(1.0f - t);
        case Ease::InBack:
            // The bracket is negative for small t, which pulls the value below 0 first: t = 0.5
            // gives about -0.088.
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack:
            return 1.0f - Evaluate(Ease::InBack, 1.0f - t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs the bounce at double speed and half height; both give 0.5 in the
            // middle because OutBounce(0) is 0.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::Spring:
            return Spring(t);
        case Ease::Shake:
            return Shake(t);
    }
    // Reached only by a value outside the enumerators, which is treated as linear.
    return t;
}

}  // namespace qe
