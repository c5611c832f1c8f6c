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
    static constexpr qe::Vec2 kBoxSize{0.8f, 1.45f};

    // Registers the hero template, created standing at `spawn` (feet there).
    static void RegisterTemplate(qe::Vec2 spawn);
    static void Build(qe::SceneObject& hero, qe::Vec2 spawn);
};
