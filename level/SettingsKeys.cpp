// The keys page of the settings popup: each action's keyboard key and controller button, rebound by
// pressing the one wanted.
#include <SDL.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/BackKey.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "level/SettingsPopup.h"

using qe::UiFactory;
using qe::Vec2;
namespace Theme = qe::UiTheme;

namespace {

// Offsets run down from the page's top edge: row 0 sits at -84, row 1 at -150 and row 7 at -546.
constexpr float kFirstRow = -84;
constexpr float kRowStep = 66;
constexpr Vec2 kKeyButton{400, 60};
constexpr Vec2 kPadButton{330, 60};
constexpr float kKeyColumn = 10;
constexpr float kPadColumn = 400;

// Returns the caption so that the caller can adjust it further, as the ACTION column does with its
// alignment.
qe::UiText& Caption(qe::SceneObject& page, const char* name, const char* text, float x, float width) {
    qe::UiText& caption = UiFactory::Label(page, name, text, Theme::kCaption, {0.5f, 1}, {x, -22}, {width, 44});
    caption.weight = qe::FontWeight::Bold;
    caption.color = Theme::kGold;
    caption.outlineColor = Theme::kTextRim;
    return caption;
}

// A button waiting for its key says so in gold.
void SetLabel(qe::UiButton* button, const std::string& text, bool waiting) {
    if (!button) return;
    if (auto* label = button->Owner().FindBelow<qe::UiText>()) {
        label->text = text;
        label->color = waiting ? Theme::kGold : Theme::kSecondary.label;
    }
}

// Shows at most the first two codes, joined as "A / B"; an action with nothing bound shows "-".
std::string Names(const std::vector<int>& codes, std::string (*name)(int)) {
    std::string out;
    for (size_t i = 0; i < codes.size() && i < 2; ++i) out += (i ? " / " : "") + name(codes[i]);
    return out.empty() ? "-" : out;
}

}  // namespace

// The first text is the name the bindings use, the second is the label on screen. A position in
// this list is also the row's index in _keyRows and the value of _capture, so all three must keep
// the same order.
const std::vector<SettingsPopup::Action>& SettingsPopup::Actions() {
    static const std::vector<Action> actions = {
        {"Left", "LEFT"}, {"Right", "RIGHT"},   {"Up", "UP"},       {"Down", "DOWN"},
        {"Jump", "JUMP"}, {"Attack", "ATTACK"}, {"Throw", "THROW"}, {"Pause", "PAUSE"},
    };
    return actions;
}

std::string SettingsPopup::KeyName(int scancode) {
    const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
    // SDL gives an empty name for scancodes it has no name for; those show their number, such as
    // "Key 200".
    return name && *name ? name : "Key " + std::to_string(scancode);
}

std::string SettingsPopup::ControllerButtonName(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "A";
        case SDL_CONTROLLER_BUTTON_B:
            return "B";
        case SDL_CONTROLLER_BUTTON_X:
            return "X";
        case SDL_CONTROLLER_BUTTON_Y:
            return "Y";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "Back";
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return "Guide";
        case SDL_CONTROLLER_BUTTON_START:
            return "Start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "Left stick";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return "Right stick";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "LB";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "RB";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "D-pad up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "D-pad down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "D-pad left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "D-pad right";
        default:
            return "Button " + std::to_string(button);
    }
}

// Builds the page once and leaves it hidden. The key and controller buttons start with empty
// labels, which RefreshKeys fills in from the current bindings.
void SettingsPopup::BuildKeys(qe::SceneObject& content) {
    qe::SceneObject& page = UiFactory::Element(content, "KeysPage", {0.5f, 0.5f}, {0, 0}, {0, 0});
    page.Get<qe::UiRect>()->FillParent();
    _keys = qe::Ref<qe::SceneObject>(&page);
    Caption(page, "CaptionAction", "ACTION", -460, 300).align = qe::TextAlign::Left;
    Caption(page, "CaptionKeyboard", "KEYBOARD", kKeyColumn, kKeyButton.x);
    Caption(page, "CaptionController", "CONTROLLER", kPadColumn, kPadButton.x);
    const auto& actions = Actions();
    for (size_t i = 0; i < actions.size(); ++i) {
        const float y = kFirstRow - kRowStep * static_cast<float>(i);
        qe::SceneObject& row = UiFactory::Element(page, actions[i].button, {0.5f, 1}, {0, y}, {1200, kKeyButton.y});
        qe::UiText& label =
            UiFactory::Label(row, "Label", actions[i].label, Theme::kBody, {0.5f, 0.5f}, {-460, 0}, {300, 56});
        label.align = qe::TextAlign::Left;
        label.weight = qe::FontWeight::Bold;
        label.outlineColor = Theme::kTextRim;
        qe::UiButton& key =
            UiFactory::Button(row, "Key", "", {0.5f, 0.5f}, {kKeyColumn, 0}, kKeyButton, Theme::kSecondary);
        // The row index is captured by value, so each button keeps its own row after the loop has
        // moved on.
        key.onClick.Add(this, static_cast<int>(i), [this, i] { Capture(i, false); });
        qe::UiButton& pad =
            UiFactory::Button(row, "Pad", "", {0.5f, 0.5f}, {kPadColumn, 0}, kPadButton, Theme::kSecondary);
        pad.onClick.Add(this, static_cast<int>(i), [this, i] { Capture(i, true); });
        // Added in the same order as the actions, since RefreshKeys pairs rows and actions by
        // index.
        _keyRows.push_back({qe::Ref<qe::UiButton>(&key), qe::Ref<qe::UiButton>(&pad)});
    }
    UiFactory::Button(page, "ButtonBack", "BACK", {0.5f, 0}, {-230, 22}, {360, 96}, Theme::kSecondary)
        .onClick.Add(this, &SettingsPopup::ShowMain);
    UiFactory::Button(page, "ButtonReset", "DEFAULTS", {0.5f, 0}, {230, 22}, {400, 96}, Theme::kDanger)
        .onClick.Add(this, &SettingsPopup::ResetBindings);
    page.SetLive(false);
}

// Rewrites the labels of all rows from the bindings and the capture state, so it has to run after
// either changes. Without an input system the labels stay as they are.
void SettingsPopup::RefreshKeys() {
    auto* input = GetWorld().GetSystem<qe::InputSystem>();
    if (!input) return;
    const auto& actions = Actions();
    for (size_t i = 0; i < actions.size() && i < _keyRows.size(); ++i) {
        // With no capture running, _capture is -1 and matches no row. Otherwise only one of the
        // row's two buttons shows the prompt, depending on the device awaited.
        const bool waiting = _capture == static_cast<int>(i);
        const bool key = waiting && !_captureController, pad = waiting && _captureController;
        SetLabel(_keyRows[i].key.Get(),
                 key ? "PRESS A KEY" : Names(input->Bindings().Keys(actions[i].button), &KeyName), key);
        SetLabel(_keyRows[i].pad.Get(),
                 pad ? "PRESS A BUTTON"
                     : Names(input->Bindings().ControllerButtons(actions[i].button), &ControllerButtonName),
                 pad);
    }
}

// Starts waiting for a new key or controller button for one action. If a wait from an earlier
// frame can use the current press, that press is taken and no new wait begins. If it cannot, as
// with a mouse click on another row, the wait moves to the row clicked.
void SettingsPopup::Capture(size_t action, bool controller) {
    // While one row waits, the key that pressed a button (Return, Space as Submit) is that row's new key.
    if (Capturing() && _captureFrame != qe::Time::FrameCount() && TakeCapture()) return;
    _capture = static_cast<int>(action);
    _captureController = controller;
    // Remembers the starting frame, so that the press that activated this button is not read as
    // the new binding in the same frame.
    _captureFrame = qe::Time::FrameCount();
    RefreshKeys();
}

// Leaves the bindings alone and only ends the wait, so it serves cancelling as well as finishing.
// It does nothing when no wait is running.
void SettingsPopup::EndCapture() {
    if (!Capturing()) return;
    _capture = -1;
    _captureFrame = qe::Time::FrameCount();
    RefreshKeys();
}

void SettingsPopup::OnUpdate() {
    // Starts looking one frame after the capture began; until a usable press arrives, TakeCapture
    // returns false and the wait goes on.
    if (Capturing() && _captureFrame != qe::Time::FrameCount()) TakeCapture();
}

// Tries to finish the wait with this frame's press. True means the wait is over, by a new binding
// or by cancelling; false means nothing usable was pressed and it continues.
bool SettingsPopup::TakeCapture() {
    auto* input = GetWorld().GetSystem<qe::InputSystem>();
    if (!input || !Capturing()) return false;
    const int key = input->KeyPressedThisFrame();
    const int pad = input->ControllerButtonPressedThisFrame();
    // Escape, the phone's back key and the controller's Back leave every button as it was.
    if (key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK || pad == SDL_CONTROLLER_BUTTON_BACK) {
        EndCapture();
        return true;
    }
    // Only the awaited device counts: a keyboard key pressed while a controller button is wanted
    // leaves pad negative, and the wait continues. The cancel keys above work from either device.
    const int code = _captureController ? pad : key;
    if (code < 0) return false;
    // Read while _capture still holds the row; EndCapture sets it to -1, which is no valid index.
    const std::string button = Actions()[static_cast<size_t>(_capture)].button;
    qe::KeyBindings& bindings = input->Bindings();
    // One key does one thing: it leaves whichever other action had it.
    for (const Action& other : Actions()) {
        // The action being rebound is skipped because its whole list is replaced below.
        if (other.button == button) continue;
        // Works on a copy, which is written back through the setter only if the code was in it. If
        // Attack has codes 4 and 7 and 7 is chosen for Jump, Attack keeps 4. An action whose only
        // code is taken is left with none and shows "-".
        auto codes = _captureController ? bindings.ControllerButtons(other.button) : bindings.Keys(other.button);
        if (std::erase(codes, code) == 0) continue;
        if (_captureController)
            bindings.SetControllerButtons(other.button, std::move(codes));
        else
            bindings.SetKeys(other.button, std::move(codes));
    }
    // The new code replaces the action's whole list for that device, so an action that had two
    // keys has one afterwards. Its codes for the other device stay.
    if (_captureController)
        bindings.SetControllerButtons(button, {code});
    else
        bindings.SetKeys(button, {code});
    SaveBindings();
    qe::AudioSystem::Of(GetWorld()).PlayEffect("Click");
    // Comes after the bindings have changed, because it redraws the labels from them.
    EndCapture();
    return true;
}

void SettingsPopup::ResetBindings() {
    auto* input = GetWorld().GetSystem<qe::InputSystem>();
    if (!input) return;
    // Ends any wait first, so that the next key press is not taken as a binding on top of the
    // defaults.
    EndCapture();
    input->Bindings() = qe::KeyBindings::Defaults();
    // The assignment replaces the whole set of bindings, so the back key is bound again, as
    // QuitGame does when it is created.
    qe::BackKey::Bind(input->Bindings());
    SaveBindings();
    // EndCapture refreshed the labels before the reset, and only if a wait was running, so they
    // are drawn again from the defaults.
    RefreshKeys();
}

void SettingsPopup::SaveBindings() {
    auto* input = GetWorld().GetSystem<qe::InputSystem>();
    // With no file set, changes apply to the running game but are not written.
    if (!input || input->bindingsFile.empty()) return;
    // A failed write is only logged; the new bindings stay in effect in memory.
    if (!input->Bindings().Save(input->bindingsFile))
        qe::Log::Warning("settings: cannot write " + input->bindingsFile.string());
}
