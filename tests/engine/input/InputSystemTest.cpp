/*
 * Input is tested by building SDL events by hand, passing them to the input system and ticking the
 * world, which turns everything received since the last tick into the state of one frame. Tests
 * then read buttons, axes, pointers and the last device used. Events sent before the same tick
 * therefore share a frame, and the place of each tick is part of what is tested. Key bindings are
 * changed in code and loaded from files, including files that must be refused.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "tests/engine/ScratchDir.h"

#include <fstream>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"

namespace qe {
namespace {

class InputSystemTest : public ::testing::Test {
protected:
    InputSystemTest() : input(InputSystem::Of(world)) {}
    void Key(SDL_Scancode code, bool down) {
        // Zeroed first, so that fields the helper does not set have a known value. Only the
        // scancode is filled in: keys are told apart by their place on the keyboard, not by the
        // character they type.
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        input.HandleEvent(e);
    }
    void Pad(SDL_GameControllerButton button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = static_cast<Uint8>(button);
        input.HandleEvent(e);
    }
    void Stick(float x) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
        // Takes -1 to 1. Scaling by 32767 keeps both ends within a Sint16; a larger value would
        // not fit.
        e.caxis.value = static_cast<Sint16>(x * 32767);
        input.HandleEvent(e);
    }
    // The three answers for one button in one frame. The defaulted comparison lets a test check
    // all of them at once, so an unexpected extra "down" or "up" also fails.
    struct State {
        bool down, held, up;
        bool operator==(const State&) const = default;
    };
    State Jump() const { return {input.GetButtonDown("Jump"), input.GetButton("Jump"), input.GetButtonUp("Jump")}; }

    World world;
    InputSystem& input;
};

TEST_F(InputSystemTest, ButtonGoesDownHeldAndUpOverFrames) {
    Key(SDL_SCANCODE_SPACE, true);
    world.Tick();
    EXPECT_EQ(Jump(), (State{true, true, false}));
    world.Tick();
    EXPECT_EQ(Jump(), (State{false, true, false}));
    Key(SDL_SCANCODE_SPACE, false);
    world.Tick();
    EXPECT_EQ(Jump(), (State{false, false, true}));
    world.Tick();
    EXPECT_EQ(Jump(), (State{false, false, false}));
}

TEST_F(InputSystemTest, TheKeyAndControllerButtonPressedInAFrameAreReportedForThatFrameOnly) {
    world.Tick();
    // -1 means that nothing was pressed in this frame.
    EXPECT_EQ(input.KeyPressedThisFrame(), -1);
    Key(SDL_SCANCODE_H, true);
    Pad(SDL_CONTROLLER_BUTTON_X, true);
    world.Tick();
    EXPECT_EQ(input.KeyPressedThisFrame(), SDL_SCANCODE_H);
    EXPECT_EQ(input.ControllerButtonPressedThisFrame(), SDL_CONTROLLER_BUTTON_X);
    Key(SDL_SCANCODE_H, true);  // a repeat of a held key is not a new press
    world.Tick();
    EXPECT_EQ(input.KeyPressedThisFrame(), -1);
    EXPECT_EQ(input.ControllerButtonPressedThisFrame(), -1);
}

TEST_F(InputSystemTest, WheelNotchesCountForTheFrameTheyCameIn) {
    // Notches within a frame are added up: 1 + 1 - 3 = -1. The next frame starts again from zero.
    for (int notch : {1, 1, -3}) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = notch;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        input.HandleEvent(e);
    }
    world.Tick();
    EXPECT_FLOAT_EQ(input.GetAxis("Wheel"), -1);
    world.Tick();
    EXPECT_FLOAT_EQ(input.GetAxis("Wheel"), 0);
    SDL_Event flipped{};
    flipped.type = SDL_MOUSEWHEEL;
    flipped.wheel.y = 2;
    // SDL marks a wheel whose values are reversed, so the sign has to be turned back: 2 reads as
    // -2.
    flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    input.HandleEvent(flipped);
    world.Tick();
    EXPECT_FLOAT_EQ(input.GetAxis("Wheel"), -2);
}

TEST_F(InputSystemTest, APressAndReleaseBetweenTwoFramesIsNotLost) {
    // Both events come before a single tick. The press is reported in the first frame and the
    // release is put off to the second; applying both at once would leave the button up with
    // nothing seen.
    Key(SDL_SCANCODE_K, true);
    Key(SDL_SCANCODE_K, false);
    world.Tick();
    EXPECT_TRUE(input.GetButtonDown("Jump"));
    world.Tick();
    EXPECT_TRUE(input.GetButtonUp("Jump"));
    EXPECT_FALSE(input.GetButton("Jump"));
}

TEST_F(InputSystemTest, TwoKeysOfOneButtonHoldItUntilBothAreUp) {
    Key(SDL_SCANCODE_SPACE, true);
    world.Tick();
    // Space and K both press Jump. K goes down in the very frame in which Space comes up, so the
    // button stays held and reports neither a new press nor a release.
    Key(SDL_SCANCODE_K, true);
    Key(SDL_SCANCODE_SPACE, false);
    world.Tick();
    EXPECT_EQ(Jump(), (State{false, true, false}));
    Key(SDL_SCANCODE_K, false);
    world.Tick();
    EXPECT_EQ(Jump(), (State{false, false, true}));
}

TEST_F(InputSystemTest, SyntheticPressesBehaveLikeKeys) {
    // Stays pressed over frames until it is released by name, unlike a tap, which is down in one
    // frame and up in the next without a further call.
    input.PressSynthetic("Attack");
    world.Tick();
    EXPECT_TRUE(input.GetButtonDown("Attack"));
    world.Tick();
    EXPECT_TRUE(input.GetButton("Attack"));
    EXPECT_FALSE(input.GetButtonDown("Attack"));
    input.ReleaseSynthetic("Attack");
    world.Tick();
    EXPECT_TRUE(input.GetButtonUp("Attack"));
    input.TapSynthetic("Throw");
    world.Tick();
    EXPECT_TRUE(input.GetButtonDown("Throw"));
    world.Tick();
    EXPECT_TRUE(input.GetButtonUp("Throw"));
    EXPECT_FALSE(input.GetButton("Throw"));
}

TEST_F(InputSystemTest, AxesSumKeysAndStickWithADeadZone) {
    struct Case {
        float stick;
        float expected;
    };
    // Within 0.2 of the centre the stick gives 0. Beyond that the rest is stretched to the full
    // range, so the axis does not jump at the edge: (0.6 - 0.2) / 0.8 = 0.5.
    for (const Case c : {Case{0.1f, 0}, Case{-0.15f, 0}, Case{1, 1}, Case{-1, -1}, Case{0.6f, 0.5f}}) {
        Stick(c.stick);
        world.Tick();
        EXPECT_NEAR(input.GetAxis("Horizontal"), c.expected, 1e-3) << c.stick;
    }
    // The stick is centred first so that the keys alone decide the axis. A gives -1, and the right
    // arrow, pressed while A is still held, brings the sum to 0.
    Stick(0);
    Key(SDL_SCANCODE_A, true);
    world.Tick();
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -1);
    Key(SDL_SCANCODE_RIGHT, true);
    world.Tick();
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0);
}

TEST_F(InputSystemTest, ControllerButtonsAndTheLastDeviceFollowThePlayer) {
    // One controller button can press several named buttons in the same frame.
    Pad(SDL_CONTROLLER_BUTTON_A, true);
    world.Tick();
    EXPECT_TRUE(input.GetButtonDown("Jump"));
    EXPECT_TRUE(input.GetButtonDown("Submit"));
    EXPECT_EQ(input.LastDevice(), InputDevice::Controller);
    // The controller button is still down here; the device follows the latest event, not what is
    // being held.
    Key(SDL_SCANCODE_J, true);
    world.Tick();
    EXPECT_EQ(input.LastDevice(), InputDevice::Keyboard);
}

TEST_F(InputSystemTest, ReleaseAllLetsGoOfHeldKeys) {
    Key(SDL_SCANCODE_SPACE, true);
    world.Tick();
    // No key-up event is sent for Space, yet the next frame must report an ordinary release.
    input.ReleaseAll();
    world.Tick();
    EXPECT_EQ(Jump(), (State{false, false, true}));
}

TEST_F(InputSystemTest, ReboundKeysReplaceTheDefaultsAndReachEveryButtonUser) {
    const auto file = std::filesystem::temp_directory_path() / "quorrel-bindings-test.json";
    {
        std::ofstream out(file);
        out << R"({"keys": {"Jump": ["W"], "Submit": ["Tab"]}, "controller": {"Jump": ["y"]}})";
    }
    ASSERT_TRUE(input.Bindings().Load(file));
    std::filesystem::remove(file);
    // Space pressed Jump by default. A list from the file takes the place of the default keys
    // rather than adding to them.
    Key(SDL_SCANCODE_SPACE, true);
    world.Tick();
    EXPECT_FALSE(input.GetButton("Jump"));
    Key(SDL_SCANCODE_W, true);
    Key(SDL_SCANCODE_TAB, true);
    world.Tick();
    EXPECT_TRUE(input.GetButtonDown("Jump"));
    EXPECT_TRUE(input.GetButtonDown("Submit"));
    Pad(SDL_CONTROLLER_BUTTON_Y, true);
    world.Tick();
    EXPECT_TRUE(input.GetButton("Jump"));
    KeyBindings copy;
    // Writing the bindings as JSON and merging them back must give the same keys for Jump.
    copy.MergeJson(input.Bindings().ToJson());
    EXPECT_EQ(copy.Keys("Jump"), input.Bindings().Keys("Jump"));
}

// What presses each button is worked out once and kept: a rebinding, a reset and a new synthetic button
// made after the first frames must still take effect at once.
TEST_F(InputSystemTest, BindingsChangedAfterTheFirstFramesTakeEffectAtOnce) {
    // A frame has to pass first, so that the kept result exists before the bindings change under
    // it.
    world.Tick();
    input.Bindings().SetKeys("Jump", {SDL_SCANCODE_W});
    Key(SDL_SCANCODE_SPACE, true);
    world.Tick();
    EXPECT_FALSE(input.GetButton("Jump"));
    Key(SDL_SCANCODE_W, true);
    world.Tick();
    EXPECT_TRUE(input.GetButtonDown("Jump"));
    // Space has been held since the first rebinding. Both keys are let go here so that the next
    // Space counts as a new press.
    Key(SDL_SCANCODE_W, false);
    Key(SDL_SCANCODE_SPACE, false);
    world.Tick();
    // Replacing the whole object must be noticed just as a call to SetKeys is.
    input.Bindings() = KeyBindings::Defaults();
    Key(SDL_SCANCODE_SPACE, true);
    world.Tick();
    EXPECT_TRUE(input.GetButtonDown("Jump"));
    input.TapSynthetic("Dash");
    world.Tick();
    EXPECT_TRUE(input.GetButtonDown("Dash"));
    world.Tick();
    EXPECT_TRUE(input.GetButtonUp("Dash"));
    // The button was known only from the tap until now; a key bound to it afterwards has to work
    // as well.
    input.Bindings().SetKeys("Dash", {SDL_SCANCODE_Q});
    Key(SDL_SCANCODE_Q, true);
    world.Tick();
    EXPECT_TRUE(input.GetButtonDown("Dash"));
}

// input.json lies beside the save where anyone can replace it: what is no bindings file keeps the defaults
// and says which file it was.
TEST(KeyBindingsFileTest, AFileThatIsNoBindingsFileKeepsTheDefaults) {
    test::ScratchDir dir;
    // Each of these streams is a temporary that closes at the end of its statement, so the files
    // are complete before they are read. This one is well-formed JSON, but nested 100000 levels
    // deep.
    std::ofstream(dir / "deep.json") << std::string(100000, '[') + std::string(100000, ']');
    // Also well-formed, with a usable list for Jump. That Jump keeps its default keys shows that
    // the file was refused as a whole for its size.
    std::ofstream(dir / "big.json") << R"({"keys": {"Jump": ["W"]}, "pad": ")" << std::string(100000, 'x') << "\"}";
    std::ofstream(dir / "odd.json") << R"({"keys": {"Jump": "W", "Attack": ["Q"]}})";
    std::filesystem::create_directory(dir / "folder.json");
    // This device yields zero bytes without end, so a loader that read to the end of the file
    // would never return.
    std::filesystem::create_symlink("/dev/zero", dir / "zero.json");
    const KeyBindings defaults = KeyBindings::Defaults();
    for (const char* name : {"deep.json", "big.json", "folder.json", "zero.json"}) {
        // A new capture and new bindings for each file, so that a message or a change from one
        // cannot pass the check of the next.
        LogCapture log;
        KeyBindings bindings = KeyBindings::Defaults();
        bindings.Load(dir / name);
        EXPECT_EQ(bindings.Keys("Jump"), defaults.Keys("Jump")) << name;
        EXPECT_TRUE(log.Contains((dir / name).string())) << name;
    }
    // A name that is not a list is skipped; the other names of the file still count.
    KeyBindings bindings = KeyBindings::Defaults();
    ASSERT_TRUE(bindings.Load(dir / "odd.json"));
    EXPECT_EQ(bindings.Keys("Jump"), defaults.Keys("Jump"));
    EXPECT_EQ(bindings.Keys("Attack"), std::vector<int>{SDL_SCANCODE_Q});
}

TEST_F(InputSystemTest, MousePointerReportsPressMoveAndRelease) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    input.HandleEvent(e);
    world.Tick();
    ASSERT_EQ(input.Pointers().size(), 1u);
    EXPECT_TRUE(input.Pointers()[0].down);
    // SDL_Event is a union, so it is cleared between events to keep the button's fields from being
    // read as part of the motion.
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 30;
    e.motion.y = 20;
    input.HandleEvent(e);
    world.Tick();
    // Moved from x 10 to 30 since the last frame. The down flag belongs to the frame of the press
    // alone.
    EXPECT_FLOAT_EQ(input.Pointers()[0].delta.x, 20);
    EXPECT_FALSE(input.Pointers()[0].down);
    e = {};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 30;
    e.button.y = 20;
    input.HandleEvent(e);
    world.Tick();
    // A released pointer stays in the list for one frame with its up flag set, so that users can
    // react to it, and is gone in the next.
    ASSERT_EQ(input.Pointers().size(), 1u);
    EXPECT_TRUE(input.Pointers()[0].up);
    world.Tick();
    EXPECT_TRUE(input.Pointers().empty());
    EXPECT_EQ(input.LastDevice(), InputDevice::Mouse);
}

}  // namespace
}  // namespace qe
