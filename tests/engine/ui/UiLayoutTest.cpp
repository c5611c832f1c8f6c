/*
 * Checks UI placement in three stages: a UiRect laid out inside a parent rectangle, a UiCanvas
 * choosing its scale for a viewport, and UiTree combining both into a list of nodes with window
 * pixel bounds. Layout coordinates have y pointing up, while pixel bounds have y pointing down
 * from the top of the window.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTree.h"

namespace qe {
namespace {

struct LayoutCase {
    const char* name;
    // Anchors and pivot are fractions, of the parent and of the element itself. The position moves
    // the pivot away from the anchor point, and sizeExtra is added to the span between the
    // anchors, so it is the whole size when the two anchors are equal.
    Vec2 anchorLow, anchorHigh, pivot, position, sizeExtra;
    RectF expected;  // in a 400x200 parent at (100, 50)
};

class UiRectLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(UiRectLayout, PlacesTheRectangleFromAnchorsPivotAndPosition) {
    const LayoutCase& c = GetParam();
    World world;
    UiRect& rect = world.CreateObject("E").Add<UiRect>();
    rect.anchorLow = c.anchorLow;
    rect.anchorHigh = c.anchorHigh;
    rect.pivot = c.pivot;
    rect.sizeExtra = c.sizeExtra;
    rect.SetAnchoredPosition(c.position);
    const RectF r = rect.Layout({100, 50, 400, 200});
    EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.name;
    EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.name;
    EXPECT_FLOAT_EQ(r.w, c.expected.w) << c.name;
    EXPECT_FLOAT_EQ(r.h, c.expected.h) << c.name;
}

// "centred and moved" in x: the anchor is at 100 + 0.5 * 400 = 300, the position makes it 310, and
// half the width of 80 is taken off, giving 270. "stretch with insets" in x: the width is 400 - 30
// = 370, the pivot lands at 300 + 5 = 305, and 305 - 185 = 120.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiRectLayout,
    ::testing::Values(
        LayoutCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 40}, {260, 130, 80, 40}},
        LayoutCase{
            "centred and moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {80, 40}, {270, 110, 80, 40}},
        LayoutCase{"top-left pivot at top-left", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {80, 40}, {105, 205, 80, 40}},
        LayoutCase{"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {80, 40}, {420, 50, 80, 40}},
        LayoutCase{"pivot off the anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {80, 40}, {300, 150, 80, 40}},
        LayoutCase{"stretch fills", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50, 400, 200}},
        LayoutCase{"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-30, -20}, {120, 60, 370, 180}},
        LayoutCase{
            "horizontal stretch, fixed height", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {100, 190, 400, 60}}));

TEST(UiRectLayout, FillParentWithInsetsLeavesExactMargins) {
    World world;
    UiRect& rect = world.CreateObject("E").Add<UiRect>();
    // The margins are in the order left, low y, right, high y. Bottom() is y plus height, which is
    // the upper edge when y points up, so it ends at 200 - 40 = 160.
    rect.FillParent(10, 20, 30, 40);
    const RectF r = rect.Layout({0, 0, 400, 200});
    EXPECT_FLOAT_EQ(r.x, 10);
    EXPECT_FLOAT_EQ(r.y, 20);
    EXPECT_FLOAT_EQ(r.Right(), 370);
    EXPECT_FLOAT_EQ(r.Bottom(), 160);
}

TEST(UiCanvasScaling, KeepsTheReferenceAreaVisibleWithoutStretching) {
    World world;
    UiCanvas& canvas = world.CreateObject("C").Add<UiCanvas>();
    struct Shape {
        Vec2 viewport;
        float scale;
        Vec2 size;
    };
    // The scale is the smaller of the two ratios to 1920x1080, and the canvas size is the viewport
    // divided by it. For 1440x1080 the ratios are 0.75 and 1, so the canvas becomes 1920x1440: the
    // spare room adds height instead of cutting off width.
    for (const Shape& s : {Shape{{1920, 1080}, 1, {1920, 1080}}, Shape{{960, 540}, 0.5f, {1920, 1080}},
                           Shape{{2400, 1080}, 1, {2400, 1080}}, Shape{{1440, 1080}, 0.75f, {1920, 1440}}}) {
        EXPECT_FLOAT_EQ(canvas.ScaleFor(s.viewport), s.scale);
        EXPECT_FLOAT_EQ(canvas.SizeFor(s.viewport).x, s.size.x);
        EXPECT_FLOAT_EQ(canvas.SizeFor(s.viewport).y, s.size.y);
    }
}

TEST(UiTreeLayout, MapsNestedElementsToWindowPixelsWithScaleAboutThePivot) {
    World world;
    SceneObject& root = world.CreateObject("C");
    root.Add<UiCanvas>();
    SceneObject& panel = world.CreateObject("Panel", &root);
    panel.Add<UiRect>().Anchor({0, 0}, {100, 100}, {400, 200});
    SceneObject& child = world.CreateObject("Child", &panel);
    child.Add<UiRect>().Anchor({0.5f, 0.5f}, {0, 0}, {100, 50});
    // The scale applies about the pivot, so the child grows evenly around the panel's centre and
    // its layout size stays 100x50.
    child.GetTransform().scale = {2, 2, 1};
    const auto nodes = UiTree::Layout(*root.Get<UiCanvas>(), {960, 540});
    // The canvas object itself is the first node, and parents come before their children, so the
    // panel is 1 and the child is 2.
    ASSERT_EQ(nodes.size(), 3u);
    // Panel: canvas (100,100)-(500,300) at half scale, y flipped: pixels x 50..250, y 390..490.
    const RectF p = nodes[1].PixelBounds();
    EXPECT_NEAR(p.x, 50, 1e-3);
    EXPECT_NEAR(p.y, 390, 1e-3);
    EXPECT_NEAR(p.w, 200, 1e-3);
    EXPECT_NEAR(p.h, 100, 1e-3);
    // Child: 100x50 doubled about its centre (300, 200 canvas) -> 200x100 canvas -> 100x50 pixels at (100, 415).
    const RectF c = nodes[2].PixelBounds();
    EXPECT_NEAR(c.x, 100, 1e-3);
    EXPECT_NEAR(c.y, 415, 1e-3);
    EXPECT_NEAR(c.w, 100, 1e-3);
    EXPECT_NEAR(c.h, 50, 1e-3);
}

TEST(UiTreeLayout, SkipsInactiveSubtreesAndLeavesOverridingCanvasesToTheirOwnPass) {
    World world;
    SceneObject& root = world.CreateObject("C");
    UiCanvas& canvas = root.Add<UiCanvas>();
    SceneObject& hidden = world.CreateObject("Hidden", &root);
    world.CreateObject("HiddenChild", &hidden);
    // Only the parent is switched off. Its child must vanish from the layout as well, without
    // being switched off itself.
    hidden.SetLive(false);
    SceneObject& lifted = world.CreateObject("Lifted", &root);
    UiCanvas& liftedCanvas = lifted.Add<UiCanvas>();
    // With this set, the nested canvas and all below it leave the outer canvas's list. They appear
    // only when the nested canvas is laid out as a root, so no element is listed twice.
    liftedCanvas.overrideSorting = true;
    world.CreateObject("Inside", &lifted);
    std::vector<std::string> names;
    for (const UiNode& n : UiTree::Layout(canvas, {1920, 1080})) names.push_back(n.object->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"C"}));
    names.clear();
    for (const UiNode& n : UiTree::Layout(liftedCanvas, {1920, 1080})) names.push_back(n.object->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Lifted", "Inside"}));
}

}  // namespace
}  // namespace qe
