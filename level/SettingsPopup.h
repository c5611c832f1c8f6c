#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "level/PopupInit.h"

namespace qe {
class SceneObject;
class UiButton;
class UiText;
class UiToggle;
}  // namespace qe

// The settings popup ("Popup/PopupSetting"), opened by the title's and the map's gear buttons. Its first
// page has a switch for each entry of GameSettings::Switches() and the touch control mode; its second page
// rebinds the keyboard key and the controller button of each action and writes them to input.json. Every
// change is stored at once.
class SettingsPopup final : public PopupInit {
public:
    // The actions a player may rebind: the virtual button and what the row says.
    struct Action {
        const char* button;
        const char* label;
    };
    static const std::vector<Action>& Actions();

    static void Build(qe::SceneObject& root);

    void ShowDialog(PopupManager& host) override;
    // The back key ends a rebinding first, then leaves the keys page, then closes the popup.
    void OnEscape() override;
    void OnUpdate() override;

    void ShowKeys();
    void ShowMain();
    void ResetBindings();
    // Starts waiting for the next key (keyboard) or controller button for one action.
    void Capture(size_t action, bool controller);
    bool Capturing() const { return _capture >= 0; }

    // What a key or a controller button is called on screen ("Left", "Space"; "A", "D-pad left").
    static std::string KeyName(int scancode);
    static std::string ControllerButtonName(int button);

private:
    struct SwitchRow {
        qe::Ref<qe::UiToggle> toggle;
        qe::Ref<qe::UiText> state;
    };
    struct KeyRow {
        qe::Ref<qe::UiButton> key, pad;
    };
    void BuildMain(qe::SceneObject& content);
    void BuildKeys(qe::SceneObject& content);
    void Refresh();
    void RefreshKeys();
    void OnSwitch(size_t index, bool on);
    void OnControlMode(int mode, bool on);
    // Takes this frame's key or button for the action waiting for one; Escape and the controller's Back cancel.
    bool TakeCapture();
    void EndCapture();
    void SaveBindings();

    qe::Ref<qe::SceneObject> _main, _keys;
    qe::Ref<qe::UiText> _title;
    std::vector<SwitchRow> _switches;
    qe::Ref<qe::UiToggle> _arrows, _joystick;
    std::vector<KeyRow> _keyRows;
    int _capture = -1;  // the action waiting for a key, -1 for none
    bool _captureController = false;
    uint64_t _captureFrame = 0;  // the frame a capture started or ended: that frame's press is not taken
    bool _refreshing = false;
};
