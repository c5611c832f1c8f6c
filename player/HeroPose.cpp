/*
 * Computes the hero's pose as a pure function of animation name, time and speeds, with no state
 * kept between calls. Sample picks one of the pose functions by name and may adjust its result for
 * a variant. Cyclic poses are built from sines and can run for any length of time, while attacks,
 * throws and death clamp their progress and hold the last pose.
 */
#include "player/HeroPose.h"

#include <algorithm>
#include <cmath>

namespace {
HeroPose Idle(float t) {
    HeroPose p;
    p.bob = 0.025f * std::sin(t * 2.4f);
    p.armFront = 6 + 4 * std::sin(t * 2.4f);
    p.armBack = -6 - 4 * std::sin(t * 2.4f);
    p.headTilt = 2 * std::sin(t * 1.2f);
    // The eyes shut for the last 0.15 seconds of each 3.2 second cycle.
    p.eyesClosed = std::fmod(t, 3.2f) > 3.05f;
    p.scarf = 0.15f;
    return p;
}

// One sine drives all limbs, with arms opposite to legs. The leg swinging back bends its knee: at
// s = -0.5 the front knee is at 25 degrees, while the back one keeps its minimum of 8. The scarf
// reaches its limit of 1 at speed 7.5.
HeroPose Run(float t, float speed) {
    HeroPose p;
    const float rate = 8 + speed * 0.9f;
    const float s = std::sin(t * rate);
    p.legFront = 42 * s;
    p.legBack = -42 * s;
    p.kneeFront = s < 0 ? -50 * s : 8;
    p.kneeBack = s > 0 ? 50 * s : 8;
    p.armFront = -38 * s;
    p.armBack = 38 * s;
    p.bob = 0.07f * std::fabs(std::cos(t * rate));
    p.lean = 6 + speed * 0.8f;
    p.scarf = std::min(1.0f, 0.4f + speed * 0.08f);
    return p;
}

HeroPose Jump(float rise, float speed) {
    HeroPose p;
    // A vertical speed of exactly zero already takes the falling pose.
    if (rise > 0) {
        p.legFront = 40;
        p.kneeFront = 70;
        p.legBack = -20;
        p.kneeBack = 30;
        p.armFront = 150;
        p.armBack = -40;
        p.squash = 1.05f;
    } else {
        p.legFront = 20;
        p.kneeFront = 20;
        p.legBack = -30;
        p.kneeBack = 10;
        p.armFront = 110;
        p.armBack = 80;
    }
    p.lean = speed * 0.6f;
    p.scarf = 0.9f;
    return p;
}

HeroPose Attack(float t, int step) {
    // Sampling Idle at time 0 gives a fixed base, so no breathing or blinking mixes into the
    // strike.
    HeroPose p = Idle(0);
    const float length = step == 3 ? 0.5f : 0.3f;
    const float u = std::clamp(t / length, 0.0f, 1.0f);
    p.blade = true;
    p.swing = u;
    p.armFront = step == 2 ? -60 + 230 * (1 - u) : 170 - 230 * u;
    p.lean = 10 * std::sin(u * 3.14159f);
    p.legFront = 20;
    p.legBack = -20;
    return p;
}

HeroPose Throw(float t) {
    HeroPose p = Idle(0);
    const float u = std::clamp(t / 0.3f, 0.0f, 1.0f);
    // The arm stays raised for the first 0.12 seconds, then drops from 150 to 70 degrees; at 0.21
    // seconds u is 0.7 and the arm is at 110.
    p.armFront = u < 0.4f ? 150 : 150 - (u - 0.4f) / 0.6f * 80;
    p.lean = 8 * u;
    return p;
}

HeroPose Death(float t) {
    HeroPose p;
    const float u = std::clamp(t / 0.45f, 0.0f, 1.0f);
    p.bodyTurn = -90 * u;
    p.armFront = 120 * u;
    p.armBack = 100 * u;
    p.legFront = 20 * u;
    p.eyesClosed = true;
    return p;
}

HeroPose Win(float t) {
    HeroPose p;
    p.bob = 0.15f * std::fabs(std::sin(t * 5));
    p.armFront = 160 + 15 * std::sin(t * 10);
    p.armBack = -160 - 15 * std::sin(t * 10);
    p.scarf = 0.6f;
    return p;
}
}  // namespace

HeroPose HeroPose::Sample(std::string_view a, float t, float speed, float rise) {
    if (a == "Run") return Run(t, std::fabs(speed));
    if (a == "Jump") return Jump(rise, std::fabs(speed));
    if (a == "Attack") return Attack(t, 1);
    if (a == "Attack1") return Attack(t, 2);
    if (a == "Attack2") return Attack(t, 3);
    if (a == "Shoot" || a == "Shoot1") return Throw(t);
    if (a == "Death") return Death(t);
    if (a == "Win") return Win(t);
    if (a == "Push") {
        // Pushing is a slowed run with both arms held forward. The fixed speed of 1 keeps the
        // stride even when the hero is blocked.
        HeroPose p = Run(t * 0.45f, 1);
        p.lean = 22;
        p.armFront = p.armBack = 85;
        return p;
    }
    if (a == "Upgrade") {
        HeroPose p = Win(t * 0.5f);
        p.glow = 0.5f + 0.5f * std::sin(t * 6);
        return p;
    }
    // Unknown names fall back to Idle, so a misspelt animation shows as standing still.
    return Idle(t);
}
