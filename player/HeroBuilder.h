#pragma once
#include "engine/Math.h"

namespace qe {
class SceneObject;
}

// The hero of the platform levels: its box, controller, health, abilities and look.
class HeroBuilder final {
public:
    static constexpr const char* kTemplate = "Characters/Hero";
    static constexpr const char* kSkeleton = "Skeletons/Hero";
    static constexpr qe::Vec2 kBoxSize{1.1f, 1.45f};
    // Feel: a quarter second to full speed, a short skid to a stop, a quick turn, and a fall that pulls
    // harder than the rise so jumps land crisply.
    static constexpr float kRunAcceleration = 32;
    static constexpr float kRunDeceleration = 40;
    static constexpr float kRunTurnBoost = 2.2f;
    static constexpr float kFallMultiplier = 1.6f;

    // Registers the hero template, created standing at `spawn` (feet there).
    static void RegisterTemplate(qe::Vec2 spawn);
    static void Build(qe::SceneObject& hero, qe::Vec2 spawn);
};
