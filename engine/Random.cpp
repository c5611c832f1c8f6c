/*
 * Derives integers, floats and points from one shared Mersenne Twister. Every draw advances the
 * same sequence, so adding or reordering calls changes all later results.
 */
#include "engine/Random.h"

namespace qe {

std::mt19937& Random::Engine() {
    // The fixed initial seed makes even a run that never calls Seed repeatable.
    static std::mt19937 engine{5489u};
    return engine;
}

void Random::Seed(uint32_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so it does not advance the sequence.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Drawn by hand rather than with std::uniform_int_distribution so replays match across standard libraries.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Scales a 32-bit draw to the span: with span 6, a draw of 2147483648 gives 3. The 64-bit span
    // also holds the full distance between the int limits.
    const uint64_t draw = (static_cast<uint64_t>(Engine()()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw));
}

// The divisor is the engine's largest output, so 1 itself can come up.
float Random::Value() { return static_cast<float>(Engine()() / 4294967295.0); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        // Points of the cube outside the sphere are rejected and redrawn, which keeps the spread
        // even but makes the number of draws vary.
        Vec3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (v.x * v.x + v.y * v.y + v.z * v.z <= 1.0f) return v;
    }
}

}  // namespace qe
