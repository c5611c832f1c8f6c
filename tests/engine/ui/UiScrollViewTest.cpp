/*
 * Drives a masked scroll view with simulated mouse drags and taps, then checks the content's
 * offset, the release velocity and the clicks counted by a button inside the list. Offsets are in
 * canvas units and grow as the list moves up.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiScrollView.h"

namespace qe {
namespace {

class UiScrollViewTest : public UiFixture {
protected:
    // A 400x400 viewport at (100, 100) over a 400x1200 list hanging from its top.
    void SetUp() override {
        SceneObject& ui = Canvas("UI", 0).Owner();
        SceneObject& view = Box(ui, "View", {100, 100, 400, 400});
        view.Add<UiMask>();
        scroll = &view.Add<UiScrollView>();
        SceneObject& content = world.CreateObject("Content", &view);
        // Anchored at the middle of the view's top edge, so an offset of 0 shows the start of the
        // list.
        content.Add<UiRect>().Anchor({0.5f, 1}, {0, 0}, {400, 1200});
        scroll->content = Ref<UiRect>(content.Get<UiRect>());
        scroll->SetViewSize({400, 400});
        // The top 100 units of the list, seen at canvas y 400 to 500 while the offset is 0.
        item = &Box(content, "Item", {0, 1100, 400, 100}).Add<UiButton>();
        item->onClick.Add(this, 0, [this] { ++clicks; });
    }
    float Offset() const { return scroll->content->AnchoredPosition().y; }
    void Drag(float fromY, float toY, int steps) {
        Mouse({300, fromY}, 1);
        world.Tick();
        for (int i = 1; i <= steps; ++i) {
            // The last step lands exactly on toY, so the release adds no movement. Going from 250
            // to 450 in 10 steps moves 20 units per tick.
            Mouse({300, fromY + (toY - fromY) * i / steps}, 0);
            world.Tick();
        }
        Mouse({300, toY}, -1);
        world.Tick();
    }

    UiScrollView* scroll = nullptr;
    UiButton* item = nullptr;
    int clicks = 0;
};

TEST_F(UiScrollViewTest, DragMovesTheContentAndCancelsTheButtonUnderTheFinger) {
    scroll->inertia = false;
    Drag(250, 450, 10);  // the finger goes up by 200 and takes the list along
    EXPECT_NEAR(Offset(), 200, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(item->IsPressed());
}

TEST_F(UiScrollViewTest, NeverScrollsPastTheContentsEnds) {
    scroll->inertia = false;
    Drag(450, 250, 5);  // downwards: already at the top
    EXPECT_NEAR(Offset(), 0, 1e-3);
    // Each drag covers 380 units and stays inside the view. Three would add up to 1140, well past
    // the end at 800.
    Drag(110, 490, 5);
    Drag(110, 490, 5);
    Drag(110, 490, 5);
    EXPECT_NEAR(Offset(), 800, 1e-3);  // 1200 content - 400 view
}

TEST_F(UiScrollViewTest, InertiaCarriesAFlingOnAndSlowsToAStop) {
    Drag(200, 300, 4);
    const float released = Offset();
    EXPECT_GT(scroll->Velocity().y, 0);
    for (int i = 0; i < 30; ++i) world.Tick();
    const float later = Offset();
    EXPECT_GT(later, released);
    for (int i = 0; i < 600; ++i) world.Tick();
    // Compared with exactly zero: the velocity has to end, not just become very small, or the list
    // would keep creeping.
    EXPECT_EQ(scroll->Velocity().y, 0);
    const float stopped = Offset();
    world.Tick();
    EXPECT_EQ(Offset(), stopped);
}

TEST_F(UiScrollViewTest, ATapWithoutMovingStillClicksTheItem) {
    Tap({300, 450});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace qe
