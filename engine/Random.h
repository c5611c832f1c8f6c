#pragma once
#include <cstdint>
#include <random>

#include "engine/Math.h"

namespace qe {

// The game's one random source. Seeded, a run replays the same draws.
class Random final {
public:
    static void Seed(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);        // [a, b); a when b <= a
    static float Range(float minInclusive, float maxInclusive);  // [a, b]
    static float Value();                                        // [0, 1]
    static Vec3 InsideUnitSphere();
    static std::mt19937& Engine();
};

}  // namespace qe
