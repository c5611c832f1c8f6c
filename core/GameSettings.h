#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qe {
class World;
}

// The player's settings as the settings dialog shows them, kept in the store: music and sound effects on or
// off (the dialog's own "MUSIC" and "SOUND", 1 = muted), the touch control mode ("ControlMode": 1 arrows,
// 2 joystick, 0 read as 1) and screen shake ("ScreenShakeOff", 1 = off). Key and controller bindings live in
// input.json beside the save instead, where a player can also edit them.
class GameSettings final {
public:
    static constexpr int kArrows = 1;
    static constexpr int kJoystick = 2;

    static bool MusicOn();
    static void SetMusicOn(bool on);
    static bool SoundOn();
    static void SetSoundOn(bool on);
    static int ControlMode();  // kArrows or kJoystick
    static void SetControlMode(int mode);
    static bool ScreenShakeOn();
    static void SetScreenShakeOn(bool on);

    // Puts the stored settings into effect: the world's music and sound effects (at start-up and on change).
    static void Apply(qe::World& world);

    // A switch row of the dialog. The rows are a list so that later settings (volumes, language) are one more
    // entry; the dialog lays out whatever the list holds.
    struct Switch {
        std::string name;   // object name of the row, e.g. "Music"
        std::string label;  // what the row says, e.g. "MUSIC"
        std::function<bool()> get;
        std::function<void(bool)> set;
    };
    static std::vector<Switch> Switches();
};
