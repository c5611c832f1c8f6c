/*
 * On-screen controls are tested by sending finger events to the input system and reading back the
 * buttons and axes they produce. The fixture fixes the screen at 1920 by 1080 and adds the
 * controls to a world object; each tick then turns the fingers into button and axis state and
 * marks the pointers that a control has taken. The tests cover both layouts, several fingers at
 * once, and the switch to the keyboard.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchControls.h"
#include "engine/render/RenderSystem.h"

namespace qe {
namespace {

class TouchControlsTest : public ::testing::Test {
protected:
    TouchControlsTest() : input(InputSystem::Of(world)) {
        RenderSystem::Of(world).SetViewport({1920, 1080});
        // Both sizes are equal, so the positions in the tests can be given directly in pixels.
        input.SetDisplay({1920, 1080}, {1920, 1080});
        touch = &world.CreateObject("Touch").Add<TouchControls>();
    }
    void Finger(int id, Vec2 pixel, Uint32 type) {
        SDL_Event e{};
        e.type = type;
        // SDL gives finger positions as fractions of the window, so pixel 960 of 1920 is sent as
        // 0.5.
        e.tfinger.fingerId = id;
        e.tfinger.x = pixel.x / 1920;
        e.tfinger.y = pixel.y / 1080;
        input.HandleEvent(e);
    }
    void Key(SDL_Scancode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        input.HandleEvent(e);
    }
    World world;
    InputSystem& input;
    TouchControls* touch = nullptr;
};

TEST_F(TouchControlsTest, AFingerOnJumpHoldsTheButtonAndIsKeptFromTheUi) {
    // Buttons on the right are measured from the bottom-right corner, with y growing downwards.
    const Vec2 jump{1920 - 170, 1080 - 170};
    Finger(1, jump, SDL_FINGERDOWN);
    world.Tick();
    EXPECT_TRUE(touch->Visible());
    EXPECT_TRUE(input.GetButtonDown("Jump"));
    ASSERT_EQ(input.Pointers().size(), 1u);
    EXPECT_TRUE(input.Pointers()[0].claimed);
    world.Tick();
    EXPECT_TRUE(input.GetButton("Jump"));
    Finger(1, jump, SDL_FINGERUP);
    world.Tick();
    EXPECT_TRUE(input.GetButtonUp("Jump"));
}

TEST_F(TouchControlsTest, TwoFingersPressTwoControlsAndTouchesElsewhereStayFree) {
    Finger(1, {150, 1080 - 150}, SDL_FINGERDOWN);         // left arrow
    Finger(2, {1920 - 400, 1080 - 130}, SDL_FINGERDOWN);  // attack
    Finger(3, {960, 300}, SDL_FINGERDOWN);                // the middle of the screen
    world.Tick();
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -1);
    EXPECT_TRUE(input.GetButton("Attack"));
    int free = 0;
    // Adds one for each pointer that no control took: of the three fingers only the middle one.
    for (const Pointer& p : input.Pointers()) free += !p.claimed;
    EXPECT_EQ(free, 1);
    // The down arrow above the two: held with Jump, it drops the hero through a plank.
    Finger(4, {255, 1080 - 330}, SDL_FINGERDOWN);
    world.Tick();
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), -1);
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -1) << "the left arrow is still held";
}

TEST_F(TouchControlsTest, TheJoystickGivesAnAxisFromTheThumbsOffset) {
    touch->layout = TouchControls::Layout::Joystick;
    const Vec2 center{230, 1080 - 230};
    // The thumb lands on the centre, where the offset is zero, and the moves after it count from
    // there. 150 pixels are the full way.
    Finger(1, center, SDL_FINGERDOWN);
    world.Tick();
    Finger(1, center + Vec2{150, 0}, SDL_FINGERMOTION);  // all the way right
    world.Tick();
    EXPECT_NEAR(input.GetAxis("Horizontal"), 1, 1e-3);
    Finger(1, center + Vec2{0, -75}, SDL_FINGERMOTION);  // half way up
    world.Tick();
    // Up on the screen is a smaller y but a positive axis. 75 of 150 pixels is 0.5, and after the
    // dead zone of 0.2 that leaves 0.375.
    EXPECT_NEAR(input.GetAxis("Vertical"), (0.5f - 0.2f) / 0.8f, 1e-3);  // after the dead zone
    Finger(1, center, SDL_FINGERUP);
    world.Tick();
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 0);
}

TEST_F(TouchControlsTest, KeyboardUseHidesThemAndLetsGoOfWhatTheyHeld) {
    Finger(1, {1920 - 170, 1080 - 170}, SDL_FINGERDOWN);
    world.Tick();
    EXPECT_TRUE(input.GetButton("Jump"));
    // The finger is never lifted, so only hiding the controls can release Jump. J is a key that
    // does not press Jump itself.
    Key(SDL_SCANCODE_J);
    world.Tick();
    EXPECT_FALSE(touch->Visible());
    // The controls hide in the tick before; the release of their button is checked one frame
    // later.
    world.Tick();
    EXPECT_FALSE(input.GetButton("Jump"));
}

}  // namespace
}  // namespace qe
