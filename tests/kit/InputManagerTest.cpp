/*
 * Checks how the input manager turns raw input into button states and movement, one step per
 * frame. HeldInput answers false whenever it is asked for a press or a release, so the down and up
 * states seen here must come from comparing what is held from one frame to the next.
 */
#include "engine/input/TouchControls.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {
namespace {

class InputManagerTest : public KitWorld {};

TEST_F(InputManagerTest, ButtonsGoDownHeldAndUpAcrossFramesWithSyntheticPressesMerged) {
    Frames(1);
    input.held["Jump"] = true;
    Frames(1);
    EXPECT_TRUE(inputManager->JumpButton.IsDown());
    Frames(1);
    EXPECT_FALSE(inputManager->JumpButton.IsDown());
    EXPECT_TRUE(inputManager->JumpButton.IsPressed());
    input.held["Jump"] = false;
    Frames(1);
    EXPECT_TRUE(inputManager->JumpButton.IsUp());
    // Nothing is held in the source for this button, so the press comes from the call alone and
    // goes up by itself a frame later.
    inputManager->TapShootButton();
    Frames(1);
    EXPECT_TRUE(inputManager->shootButton.IsDown());
    Frames(1);
    EXPECT_TRUE(inputManager->shootButton.IsUp()) << "a tap lasts one frame";
    inputManager->SetMovement({-1, 0});
    // Strength is compared by size and not by sign: -1 beats 0.3. The stick stays at 0.3, so it
    // takes over once the touch movement is reset.
    input.axes = {0.3f, 0};
    Frames(1);
    EXPECT_FLOAT_EQ(inputManager->PrimaryMovement().x, -1.0f) << "the stronger of touch and stick wins";
    inputManager->ResetMovement();
    Frames(1);
    EXPECT_FLOAT_EQ(inputManager->PrimaryMovement().x, 0.3f);
}

TEST_F(InputManagerTest, TheOnScreenControlsFollowTheMovementControl) {
    auto& touch = inputManager->Owner().Add<qe::TouchControls>();
    Frames(1);
    EXPECT_EQ(touch.layout, qe::TouchControls::Layout::Arrows);
    // Changed after the first frame, so the layout has to be brought up to date while running and
    // not just at the start.
    inputManager->movementControl = MovementControl::Joystick;
    Frames(1);
    EXPECT_EQ(touch.layout, qe::TouchControls::Layout::Joystick);
}

}  // namespace
}  // namespace kit::test
