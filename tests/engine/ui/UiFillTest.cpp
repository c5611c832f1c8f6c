/*
 * Builds partial fills of one rectangle with UiFill and checks the resulting geometry: its area,
 * its bounds, which side it grows from and its texture coordinates. The rectangle is 100 by 100,
 * so a filled share times 10000 is the expected area.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiFill.h"

namespace qe {
namespace {

// Spans x 10 to 110 and y 20 to 120, with its centre at (60, 70). The offset from the origin shows
// up any fill that forgets the rectangle's position.
constexpr RectF kRect{10, 20, 100, 100};
constexpr RectF kUv{0.5f, 0.25f, 0.25f, 0.5f};

struct FillCase {
    FillMode method;
    float amount;
    bool reversed;
    // Expected area in square units, so 0.3 of the rectangle is 3000.
    float area;
};

class UiFillArea : public ::testing::TestWithParam<FillCase> {};

// Radial shares are exact at eighths of a turn: each eighth of a square is an equal triangle.
TEST_P(UiFillArea, CoversTheFilledShareOfTheRectangle) {
    const FillCase c = GetParam();
    const FillGeometry g = UiFill::Build(kRect, kUv, c.method, c.amount, c.reversed);
    EXPECT_NEAR(g.Area(), c.area, 0.05f);
    // Area alone would accept a shape of the right size in the wrong place, so each vertex must
    // also lie within the rectangle, give or take rounding.
    for (const auto& v : g.vertices) {
        EXPECT_GE(v.position.x, kRect.x - 1e-3f);
        EXPECT_LE(v.position.x, kRect.Right() + 1e-3f);
        EXPECT_GE(v.position.y, kRect.y - 1e-3f);
        EXPECT_LE(v.position.y, kRect.Bottom() + 1e-3f);
    }
}

// An amount above 1 counts as full: 1.5 gives 10000, not 15000. Reversing a fill changes its side
// but not its area.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiFillArea,
    ::testing::Values(FillCase{FillMode::Horizontal, 0, false, 0}, FillCase{FillMode::Horizontal, 0.3f, false, 3000},
                      FillCase{FillMode::Horizontal, 0.3f, true, 3000},
                      FillCase{FillMode::Vertical, 0.75f, false, 7500},
                      FillCase{FillMode::Horizontal, 1.5f, false, 10000},
                      FillCase{FillMode::Radial, 0.25f, false, 2500}, FillCase{FillMode::Radial, 0.5f, false, 5000},
                      FillCase{FillMode::Radial, 0.125f, false, 1250}, FillCase{FillMode::Radial, 0.875f, false, 8750},
                      FillCase{FillMode::Radial, 1, false, 10000}));

TEST(UiFill, HorizontalFillGrowsFromTheChosenEdgeWithMatchingTextureCoordinates) {
    const FillGeometry left = UiFill::Build(kRect, kUv, FillMode::Horizontal, 0.5f, false);
    const FillGeometry right = UiFill::Build(kRect, kUv, FillMode::Horizontal, 0.5f, true);
    float leftMaxX = 0, rightMinX = 1e9f, leftMaxU = 0;
    for (const auto& v : left.vertices) {
        leftMaxX = std::max(leftMaxX, v.position.x);
        leftMaxU = std::max(leftMaxU, v.uv.x);
    }
    for (const auto& v : right.vertices) rightMinX = std::min(rightMinX, v.position.x);
    EXPECT_FLOAT_EQ(leftMaxX, 60);
    EXPECT_FLOAT_EQ(rightMinX, 60);
    // The region's u runs from 0.5 to 0.75, so its middle is 0.5 + 0.25 / 2 = 0.625.
    EXPECT_FLOAT_EQ(leftMaxU, 0.625f);  // half-way across the region's uv
}

TEST(UiFill, RadialQuarterClockwiseFromTheTopCoversTheUpperRightQuadrant) {
    // The fill starts at 90 degrees, straight up, and y grows upwards here, so the upper right
    // quadrant has x of at least 60 and y of at least 70.
    const FillGeometry g = UiFill::Build(kRect, kUv, FillMode::Radial, 0.25f, false, 90, true);
    const Vec2 c = kRect.Center();
    for (const auto& v : g.vertices) {
        EXPECT_GE(v.position.x, c.x - 1e-3f);
        EXPECT_GE(v.position.y, c.y - 1e-3f);
    }
    // Counter-clockwise goes to the upper left instead.
    const FillGeometry ccw = UiFill::Build(kRect, kUv, FillMode::Radial, 0.25f, false, 90, false);
    for (const auto& v : ccw.vertices) EXPECT_LE(v.position.x, c.x + 1e-3f);
}

}  // namespace
}  // namespace qe
