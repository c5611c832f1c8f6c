#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "kit/InputManager.h"
#include "kit/TouchControls.h"

namespace kit::test {
namespace {

// Fingers on a 1920 x 1080 screen reach the characters through the world's input, like a stick and a button.
class TouchControlsTest : public ::testing::Test {
protected:
    TouchControlsTest() : input(qe::InputSystem::Of(world)) {
        input.SetDisplay({1920, 1080}, {1920, 1080});
        qe::SceneObject& o = world.CreateObject("Input");
        manager = &o.AddComponent<InputManager>();
        controls = &o.AddComponent<TouchControls>();
        world.Tick();
    }
    void Finger(int id, qe::Vec2 pixels, Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = pixels.x / 1920.0f;
        e.tfinger.y = pixels.y / 1080.0f;
        input.HandleEvent(e);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }

    qe::World world;
    qe::InputSystem& input;
    InputManager* manager = nullptr;
    TouchControls* controls = nullptr;
};

TEST_F(TouchControlsTest, ArrowsAndTheJumpButtonDriveTheAxesAndTheJumpButton) {
    Finger(1, {410, 910}, SDL_FINGERDOWN);  // the right arrow
    Frames(3);
    ASSERT_TRUE(controls->Visible()) << "touching shows the controls";
    EXPECT_FLOAT_EQ(manager->PrimaryMovement().x, 1.0f);
    Finger(2, {1700, 880}, SDL_FINGERDOWN);  // the jump button, with the other thumb
    Frames(2);
    EXPECT_TRUE(manager->JumpButton.IsPressed());
    EXPECT_FLOAT_EQ(manager->PrimaryMovement().x, 1.0f) << "both thumbs at once";
    Finger(1, {170, 910}, SDL_FINGERMOTION);  // slides onto the left arrow without lifting
    Frames(2);
    EXPECT_FLOAT_EQ(manager->PrimaryMovement().x, -1.0f);
    Finger(2, {1700, 880}, SDL_FINGERUP);
    Finger(1, {170, 910}, SDL_FINGERUP);
    Frames(3);
    EXPECT_FALSE(manager->JumpButton.IsPressed());
    EXPECT_FLOAT_EQ(manager->PrimaryMovement().x, 0.0f);
}

TEST_F(TouchControlsTest, TheJoystickGivesAProportionalDirectionAndTouchesElsewhereAreLeftAlone) {
    manager->movementControl = MovementControl::Joystick;
    Finger(3, {270 + 80, 820}, SDL_FINGERDOWN);  // half the stick's radius to the right of its centre
    Frames(3);
    const float dz = input.deadZone;  // the engine rescales past its dead zone, as for a real stick
    EXPECT_NEAR(manager->PrimaryMovement().x, (0.5f - dz) / (1 - dz), 0.05f);
    EXPECT_NEAR(manager->PrimaryMovement().y, 0.0f, 0.05f);
    Finger(4, {960, 400}, SDL_FINGERDOWN);  // the middle of the screen belongs to the game's own UI
    Frames(2);
    for (const qe::Pointer& p : input.Pointers()) {
        if (p.id == 1 + 4) {
            EXPECT_FALSE(p.claimed);
        }
    }
    EXPECT_FALSE(manager->JumpButton.IsPressed());
}

}  // namespace
}  // namespace kit::test
