#pragma once

namespace qe {

// Shapes of a tween's progress. Every ease maps 0 to 0 and 1 to 1, except Shake, which wobbles around
// the start and comes back to it (a punch).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
    Spring,
    Shake,
};

// The eased progress for t in [0, 1] (t is clamped). Back, elastic and spring overshoot past 0 or 1.
float Evaluate(Ease ease, float t);

}  // namespace qe
