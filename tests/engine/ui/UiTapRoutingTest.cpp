/*
 * Sends mouse, tap and key input into a small UI scene and checks which widget reacts. A test
 * builds canvases and boxes, hooks counters or listeners to their events, then feeds input. Mouse
 * and TapSynthetic need a following world.Tick() before their effect can be checked, while results
 * are read straight after Tap. Boxes are given as x, y, width and height relative to their parent,
 * so tap points must be worked out by adding up the parents' offsets.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiToggleGroup.h"

namespace qe {
namespace {

struct Counter {
    int clicks = 0, presses = 0, held = 0, releases = 0;
    // The callbacks capture this Counter by pointer, so it must stay at the same address for as
    // long as the button can fire.
    void Watch(UiButton& b) {
        b.onClick.Add(this, 0, [this] { ++clicks; });
        b.onPress.Add(this, 1, [this] { ++presses; });
        b.onHeld.Add(this, 2, [this] { ++held; });
        b.onRelease.Add(this, 3, [this] { ++releases; });
    }
};

class UiTapRouting : public UiFixture {};

TEST_F(UiTapRouting, ButtonClicksOnReleaseInsideAndNotWhenDraggedOff) {
    SceneObject& ui = Canvas("UI", 0).Owner();
    UiButton& button = Box(ui, "B", {100, 100, 200, 100}).Add<UiButton>();
    Counter n;
    n.Watch(button);
    // A second argument of 1 puts the mouse button down and -1 lets it go. With no call in between
    // it stays down, which is why two bare ticks below raise held from 1 to 3.
    Mouse({150, 150}, 1);
    world.Tick();
    EXPECT_EQ(n.presses, 1);
    EXPECT_EQ(n.clicks, 0);
    world.Tick();
    world.Tick();
    EXPECT_EQ(n.held, 3);  // every frame while down, the first included
    Mouse({150, 150}, -1);
    world.Tick();
    EXPECT_EQ(n.clicks, 1);
    EXPECT_EQ(n.releases, 1);

    // The box covers x 100 to 300 and y 100 to 200, so the release at 900, 900 is outside it. The
    // button still hears the release, and only the click is withheld.
    Mouse({150, 150}, 1);
    world.Tick();
    Mouse({900, 900}, -1);  // let go elsewhere
    world.Tick();
    EXPECT_EQ(n.clicks, 1);
    EXPECT_EQ(n.releases, 2);
}

TEST_F(UiTapRouting, NotInteractableButtonsAndGroupsIgnoreTaps) {
    SceneObject& ui = Canvas("UI", 0).Owner();
    UiButton& off = Box(ui, "Off", {0, 0, 100, 100}).Add<UiButton>();
    off.acceptsInput = false;
    SceneObject& panel = Box(ui, "Panel", {500, 0, 300, 300});
    UiGroup& group = panel.Add<UiGroup>();
    group.acceptsInput = false;
    UiButton& inGroup = Box(panel, "InGroup", {10, 10, 100, 100}).Add<UiButton>();
    Counter a, b;
    a.Watch(off);
    b.Watch(inGroup);
    Tap({50, 50});
    // The panel starts at x 500 and the button 10 further in, so it covers 510 to 610 and this tap
    // would hit it.
    Tap({550, 50});
    EXPECT_EQ(a.clicks + a.presses, 0);
    EXPECT_EQ(b.clicks + b.presses, 0);
    // The group's switch is read again every frame, and reaches buttons that came after the first frame.
    group.acceptsInput = true;
    Tap({550, 50});
    EXPECT_EQ(b.clicks, 1);
    group.acceptsInput = false;
    // Later sits two levels below the group, with the plain Row between them, so the switch has to
    // reach past direct children. It covers x 510 to 610 and y 150 to 250.
    UiButton& later = Box(Box(panel, "Row", {0, 150, 300, 100}), "Later", {10, 0, 100, 100}).Add<UiButton>();
    Counter c;
    c.Watch(later);
    Tap({550, 50});
    Tap({550, 200});
    EXPECT_EQ(b.clicks, 1);
    EXPECT_EQ(c.clicks + c.presses, 0);
    group.acceptsInput = true;
    Tap({550, 200});
    EXPECT_EQ(c.clicks, 1);
}

TEST_F(UiTapRouting, TheHighestCanvasUnderTheTapReceivesItAndABlockerSwallowsIt) {
    SceneObject& low = Canvas("Low", 0).Owner();
    SceneObject& high = Canvas("High", 5).Owner();
    UiButton& under = Box(low, "Under", {0, 0, 400, 400}).Add<UiButton>();
    UiButton& over = Box(high, "Over", {0, 0, 100, 100}).Add<UiButton>();
    Counter u, o;
    u.Watch(under);
    o.Watch(over);
    Tap({50, 50});
    EXPECT_EQ(o.clicks, 1);
    EXPECT_EQ(u.clicks, 0);
    Tap({300, 300});  // outside the upper canvas's button: falls through to the lower one
    EXPECT_EQ(u.clicks, 1);

    // A full-screen dimming layer on a still higher canvas takes every tap.
    SceneObject& popup = Canvas("Popup", 10).Owner();
    // The layer has an image but no button: being drawn over the point is enough to stop a tap.
    SceneObject& dim = world.CreateObject("Dim", &popup);
    dim.Add<UiRect>().FillParent();
    dim.Add<UiImage>();
    Tap({50, 50});
    Tap({300, 300});
    EXPECT_EQ(o.clicks, 1);
    EXPECT_EQ(u.clicks, 1);

    // ...unless its group lets taps through.
    dim.Add<UiGroup>().blocksTaps = false;
    // This point misses Over, which ends at 100, so once past the popup the tap reaches Under.
    Tap({300, 300});
    EXPECT_EQ(u.clicks, 2);
}

TEST_F(UiTapRouting, AnOverridingNestedCanvasLiftsOneElementAboveAnOverlay) {
    // The tutorial spotlight: a dim layer at order 10 covers the screen, but the highlighted button
    // sits in a nested canvas at order 20 and still takes the tap.
    SceneObject& screen = Canvas("Screen", 0).Owner();
    // Spot's parent canvas has order 0, below the overlay's 10, so the nested canvas must be
    // sorted by its own 20 to win.
    SceneObject& spot = world.CreateObject("Spot", &screen);
    spot.Add<UiRect>().FillParent();
    UiCanvas& lifted = spot.Add<UiCanvas>();
    lifted.overrideSorting = true;
    lifted.drawOrder = 20;
    UiButton& highlighted = Box(spot, "Highlighted", {0, 0, 100, 100}).Add<UiButton>();
    // The control case: this button stays on the order 0 canvas, so its missing click proves that
    // the overlay does block taps.
    UiButton& other = Box(screen, "Other", {500, 0, 100, 100}).Add<UiButton>();
    SceneObject& overlay = Canvas("Overlay", 10).Owner();
    world.CreateObject("Dim", &overlay).Add<UiRect>().FillParent();
    overlay.FindChild("Dim")->Add<UiImage>();
    Counter h, o;
    h.Watch(highlighted);
    o.Watch(other);
    Tap({50, 50});
    Tap({550, 50});
    EXPECT_EQ(h.clicks, 1);
    EXPECT_EQ(o.clicks, 0);
}

TEST_F(UiTapRouting, ToggleGroupKeepsExactlyOneOn) {
    SceneObject& ui = Canvas("UI", 0).Owner();
    UiToggleGroup& group = ui.Add<UiToggleGroup>();
    UiToggle* toggles[3];
    for (int i = 0; i < 3; ++i) {
        toggles[i] = &Box(ui, "T", {i * 200.0f, 0, 100, 100}).Add<UiToggle>();
        toggles[i]->SetGroup(&group);
    }
    toggles[0]->SetIsOn(true);
    int changes = 0;
    // Added after the first toggle was switched on, so changes counts only what the taps do to the
    // second one.
    toggles[1]->onValueChanged.Add(this, 0, [&](bool) { ++changes; });
    // The toggles start at x 0, 200 and 400, so 250 falls in the second, which covers 200 to 300.
    Tap({250, 50});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_EQ(changes, 1);
    Tap({250, 50});  // tapping the one that is on keeps it on
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_EQ(changes, 1);
    group.allowSwitchOff = true;
    Tap({250, 50});
    EXPECT_FALSE(group.AnyOn());
}

TEST_F(UiTapRouting, SubmitPressesTheSelectedButtonAndArrowsMoveTheSelection) {
    SceneObject& ui = Canvas("UI", 0).Owner();
    UiButton& left = Box(ui, "Left", {100, 100, 100, 100}).Add<UiButton>();
    UiButton& right = Box(ui, "Right", {600, 100, 100, 100}).Add<UiButton>();
    Counter l, r;
    l.Watch(left);
    r.Watch(right);
    input.TapSynthetic("Submit");  // nothing selected yet: the first one is selected and pressed
    world.Tick();
    EXPECT_EQ(l.clicks, 1);
    // Moves from the box at x 100 to the one at x 600 in the same row. Selecting must not press:
    // the right button's single click comes from the Submit that follows.
    input.TapSynthetic("Right");
    world.Tick();
    EXPECT_EQ(events.Selected(), &right);
    input.TapSynthetic("Submit");
    world.Tick();
    EXPECT_EQ(r.clicks, 1);
    EXPECT_EQ(l.clicks, 1);
}

}  // namespace
}  // namespace qe
