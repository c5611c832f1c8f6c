/*
 * Checks Evaluate in two ways. The parameterised suite runs the same three checks on each row of
 * kAllEases: the end points, clamping and the absence of jumps. The EaseValues tests then pin
 * single values, the symmetry of in and out curves, and how far curves leave the range from 0 to
 * 1, which Lowest and Highest find by sampling. An ease without a row in the table is not covered
 * by the suite.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Ease.h"

using namespace qe;

namespace {

struct EaseCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    Ease ease;
    // Shake is the one row with 0 here, since it comes back to rest where it began.
    float end;  // value at t = 1
};

const std::vector<EaseCase> kAllEases = {
    {"Linear", Ease::Linear, 1},           {"InQuad", Ease::InQuad, 1},
    {"OutQuad", Ease::OutQuad, 1},         {"InOutQuad", Ease::InOutQuad, 1},
    {"InCubic", Ease::InCubic, 1},         {"OutCubic", Ease::OutCubic, 1},
    {"InOutCubic", Ease::InOutCubic, 1},   {"InBack", Ease::InBack, 1},
    {"OutBack", Ease::OutBack, 1},         {"InOutBack", Ease::InOutBack, 1},
    {"InBounce", Ease::InBounce, 1},       {"OutBounce", Ease::OutBounce, 1},
    {"InOutBounce", Ease::InOutBounce, 1}, {"InElastic", Ease::InElastic, 1},
    {"OutElastic", Ease::OutElastic, 1},   {"InOutElastic", Ease::InOutElastic, 1},
    {"Spring", Ease::Spring, 1},           {"Shake", Ease::Shake, 0},
};

class EveryEase : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EveryEase, StartsAtZeroAndEndsOnItsEndValue) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Evaluate(c.ease, 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(Evaluate(c.ease, 1.0f), c.end, 1e-5f);
}

TEST_P(EveryEase, ClampsProgressOutsideTheUnitRange) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(Evaluate(c.ease, -0.5f), Evaluate(c.ease, 0.0f));
    EXPECT_EQ(Evaluate(c.ease, 1.5f), Evaluate(c.ease, 1.0f));
}

TEST_P(EveryEase, IsContinuous) {
    // A wrong constant in a piecewise curve (bounce, in-out) shows up as a jump between samples.
    const EaseCase& c = GetParam();
    // Samples lie 0.001 apart and may differ by less than 0.06, which leaves room for steep curves
    // but catches a break between two pieces.
    float previous = Evaluate(c.ease, 0.0f);
    for (int i = 1; i <= 1000; ++i) {
        const float value = Evaluate(c.ease, i / 1000.0f);
        ASSERT_LT(std::abs(value - previous), 0.06f) << "at t = " << i / 1000.0f;
        previous = value;
    }
}

INSTANTIATE_TEST_SUITE_P(Ease, EveryEase, ::testing::ValuesIn(kAllEases),
                         [](const auto& info) { return std::string(info.param.name); });

struct MidCase {
    Ease ease;
    float t;
    float expected;
};

// Values that can be worked out by hand: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
// InBounce at 0.5 is 1 - 0.765625 = 0.234375, from OutBounce at 0.5. At 1 / 2.75 OutBounce touches
// 1 for the first time.
TEST(EaseValues, MatchKnownMidpoints) {
    const MidCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBounce, 0.5f, 0.5f},    {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::InOutBack, 0.5f, 0.5f},     {Ease::InOutElastic, 0.5f, 0.5f},   {Ease::Shake, 1.0f / 16.0f, 0.9375f},
    };
    for (const MidCase& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << "ease " << static_cast<int>(c.ease) << " t " << c.t;
}

// An out curve is its in curve turned by half a circle: InQuad at 0.25 is 0.0625, and OutQuad at
// 0.75 is 0.9375, which is 1 - 0.0625.
TEST(EaseValues, InAndOutCurvesMirrorEachOther) {
    const std::pair<Ease, Ease> pairs[] = {{Ease::InQuad, Ease::OutQuad},
                                           {Ease::InCubic, Ease::OutCubic},
                                           {Ease::InBack, Ease::OutBack},
                                           {Ease::InBounce, Ease::OutBounce},
                                           {Ease::InElastic, Ease::OutElastic}};
    for (auto [in, out] : pairs)
        for (float t = 0.05f; t < 1.0f; t += 0.1f)
            EXPECT_NEAR(Evaluate(in, t), 1.0f - Evaluate(out, 1.0f - t), 1e-4f) << static_cast<int>(in) << " t " << t;
}

// Starts from 0, so a curve that never dips gives exactly 0. The 201 samples include both ends.
float Lowest(Ease ease) {
    float low = 0;
    for (int i = 0; i <= 200; ++i) low = std::min(low, Evaluate(ease, i / 200.0f));
    return low;
}

float Highest(Ease ease) {
    float high = 0;
    for (int i = 0; i <= 200; ++i) high = std::max(high, Evaluate(ease, i / 200.0f));
    return high;
}

// The limits for the overshooting curves are loose on purpose: they ask for a visible overshoot,
// not an exact peak.
TEST(EaseValues, OvershootingEasesLeaveTheRangeAndTheOthersStayInside) {
    EXPECT_LT(Lowest(Ease::InBack), -0.05f);
    EXPECT_GT(Highest(Ease::OutBack), 1.05f);
    EXPECT_GT(Highest(Ease::OutElastic), 1.1f);
    EXPECT_GT(Highest(Ease::Spring), 1.05f);
    for (Ease e : {Ease::InQuad, Ease::OutQuad, Ease::InOutCubic, Ease::OutBounce, Ease::InOutBounce}) {
        EXPECT_GE(Lowest(e), 0.0f) << static_cast<int>(e);
        EXPECT_LE(Highest(e), 1.0f + 1e-5f) << static_cast<int>(e);
    }
}

TEST(EaseValues, ShakeSwingsBothWaysAndDiesDown) {
    EXPECT_GT(Highest(Ease::Shake), 0.8f);
    EXPECT_LT(Lowest(Ease::Shake), -0.7f);
    float lateSwing = 0;
    // Covers the last tenth, from t = 0.9 to 1. A swing that fades as 1 - t is at most 0.1 there,
    // just under the limit of 0.11.
    for (int i = 180; i <= 200; ++i) lateSwing = std::max(lateSwing, std::abs(Evaluate(Ease::Shake, i / 200.0f)));
    EXPECT_LT(lateSwing, 0.11f);
}

}  // namespace
