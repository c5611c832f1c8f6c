/*
 * Builds a two-page settings popup in code and keeps its toggles in step with GameSettings. Build
 * lays both pages out once; after that they are swapped with SetLive rather than rebuilt, so the
 * widgets and their handlers stay in place. A tap goes from a toggle to OnSwitch or OnControlMode,
 * which store the new value, and then Refresh reads the stored values back into the widgets. The
 * settings are therefore the truth and the widgets a picture of them. OnEscape steps back through
 * the same states, using _capture and the keys page's live flag to tell where the player is.
 */
#include "level/SettingsPopup.h"

#include <SDL.h>

#include "core/GameSettings.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiToggleGroup.h"
#include "presentation/PopupFrame.h"

using qe::UiFactory;
using qe::Vec2;
namespace Theme = qe::UiTheme;

namespace {

constexpr Vec2 kPanel{1400, 880};
constexpr float kRowHeight = 104;
constexpr float kRowStep = 126;
constexpr Vec2 kSwitch{200, 84};
constexpr qe::Color kRowColor = qe::Color::FromBytes(255, 255, 255, 20);
constexpr qe::Color kTrackOff = qe::Color::FromBytes(92, 96, 140);
constexpr qe::Color kTrackOffBottom = qe::Color::FromBytes(64, 66, 108);
constexpr qe::Color kTrackOn = qe::Color::FromBytes(120, 226, 108);
constexpr qe::Color kTrackOnBottom = qe::Color::FromBytes(40, 164, 76);
constexpr qe::Color kKnob = qe::Color::FromBytes(252, 250, 244);

// Half the height as corner radius gives fully round ends, 42 for an 84-high pill. Pointer
// handling starts off so that a decorative pill does not catch the tap meant for the row behind
// it; Segment turns it back on for its own.
qe::UiImage& Pill(qe::SceneObject& object, qe::Color top, qe::Color bottom, float height) {
    qe::UiImage& image = object.Add<qe::UiImage>();
    image.color = top;
    image.gradientBottom = bottom;
    image.cornerRadius = height * 0.5f;
    image.outlineColor = qe::Color::FromBytes(20, 16, 50, 120);
    image.outlineWidth = 3;
    image.takesPointer = false;
    return image;
}

// The knob is 70 across in a track 84 high, which leaves 7 above and below. Callers pass 7 or -7
// as x so that the gap at the track's end is the same.
void Knob(qe::SceneObject& parent, Vec2 anchor, float x) {
    qe::SceneObject& knob = UiFactory::Element(parent, "Knob", anchor, {x, 0}, {70, 70});
    qe::UiImage& image = Pill(knob, kKnob, qe::Color::FromBytes(220, 214, 200), 70);
    image.shadowColor = Theme::kShadow;
    image.shadowOffset = {0, -4};
    image.shadowBlur = 8;
}

// A settings row: a soft band the whole width of the page that takes the tap, with its label on the left.
qe::SceneObject& Row(qe::SceneObject& page, const std::string& name, const std::string& label, int index) {
    // Rows hang from the page's top edge: index 0 sits at -30 and index 2 at -30 - 252 = -282. The
    // step of 126 less the height of 104 leaves 22 between rows.
    qe::SceneObject& row =
        UiFactory::Element(page, name, {0.5f, 1}, {0, -30 - kRowStep * static_cast<float>(index)}, {1180, kRowHeight});
    qe::UiImage& band = row.Add<qe::UiImage>();
    band.color = kRowColor;
    band.cornerRadius = kRowHeight * 0.5f;
    qe::UiText& text = UiFactory::Label(row, "Label", label, Theme::kHeading * 0.8f, {0, 0.5f}, {48, 0}, {640, 80});
    text.align = qe::TextAlign::Left;
    text.weight = qe::FontWeight::Bold;
    text.outlineColor = Theme::kTextRim;
    return row;
}

// A segment of a two-way choice: a dark pill that turns gold while chosen.
qe::UiToggle& Segment(qe::SceneObject& row, const std::string& name, const std::string& label, float x,
                      qe::UiToggleGroup& group) {
    qe::SceneObject& segment = UiFactory::Element(row, name, {1, 0.5f}, {x, 0}, {236, 84});
    qe::UiImage& back = Pill(segment, kTrackOff, kTrackOffBottom, 84);
    // Each half of the choice is a tap target of its own, so this undoes the setting Pill made.
    back.takesPointer = true;
    qe::SceneObject& chosen = UiFactory::Element(segment, "Chosen", {0.5f, 0.5f}, {0, 0}, {236, 84});
    Pill(chosen, Theme::kPrimary.top, Theme::kPrimary.bottom, 84);
    qe::UiText& text = UiFactory::Label(segment, "Label", label, Theme::kCaption + 2, {0.5f, 0.5f}, {0, 1}, {220, 70});
    text.weight = qe::FontWeight::Bold;
    text.outlineColor = Theme::kTextRim;
    qe::UiToggle& toggle = segment.Add<qe::UiToggle>();
    toggle.targetGraphic = qe::Ref<qe::UiGraphic>(&back);
    toggle.checkmark = qe::Ref<qe::SceneObject>(&chosen);
    toggle.SetGroup(&group);
    return toggle;
}

}  // namespace

void SettingsPopup::Build(qe::SceneObject& root) {
    PopupFrameParts frame = PopupFrame::Build(root, "SETTINGS", kPanel);
    SettingsPopup& popup = root.Add<SettingsPopup>();
    popup.shadown = qe::Ref<qe::SceneObject>(frame.shadow);
    // This is the frame's root, not the parameter of the same name, which is the object that
    // carries the popup component.
    popup.root = qe::Ref<qe::SceneObject>(frame.root);
    popup._title = qe::Ref<qe::UiText>(frame.title);
    popup.BuildMain(*frame.content);
    popup.BuildKeys(*frame.content);
    frame.close->onClick.Add(&popup, &SettingsPopup::ExitDialog);
}

// Must run once for each popup, since it appends to _switches without clearing it. Entry i of
// _switches belongs to entry i of GameSettings::Switches(), and both Refresh and OnSwitch rely on
// that shared index.
void SettingsPopup::BuildMain(qe::SceneObject& content) {
    qe::SceneObject& page = UiFactory::Element(content, "MainPage", {0.5f, 0.5f}, {0, 0}, {0, 0});
    page.Get<qe::UiRect>()->FillParent();
    _main = qe::Ref<qe::SceneObject>(&page);
    const auto switches = GameSettings::Switches();
    for (size_t i = 0; i < switches.size(); ++i) {
        qe::SceneObject& row = Row(page, switches[i].name, switches[i].label, static_cast<int>(i));
        // The look of "off" underneath, the look of "on" over it while on, and the state word on top.
        qe::SceneObject& track = UiFactory::Element(row, "Switch", {1, 0.5f}, {-36, 0}, kSwitch);
        Pill(track, kTrackOff, kTrackOffBottom, kSwitch.y);
        Knob(track, {0, 0.5f}, 7);
        // The "on" look is as large as the track and has its own knob at the right end, so showing
        // it hides the "off" knob. The knob seems to jump across although nothing moves.
        qe::SceneObject& on = UiFactory::Element(track, "On", {0.5f, 0.5f}, {0, 0}, kSwitch);
        Pill(on, kTrackOn, kTrackOnBottom, kSwitch.y);
        Knob(on, {1, 0.5f}, -7);
        qe::UiText& state = UiFactory::Label(track, "State", "", Theme::kCaption + 2, {0.5f, 0.5f}, {0, 1}, {110, 60});
        state.weight = qe::FontWeight::Bold;
        // The toggle sits on the row and not on the small track, so a tap on the label works as
        // well.
        qe::UiToggle& toggle = row.Add<qe::UiToggle>();
        toggle.targetGraphic = qe::Ref<qe::UiGraphic>(row.Get<qe::UiImage>());
        toggle.checkmark = qe::Ref<qe::SceneObject>(&on);
        // The index is captured by value because the loop variable is gone by the time a tap calls
        // this.
        toggle.onValueChanged.Add(this, static_cast<int>(i), [this, i](bool value) { OnSwitch(i, value); });
        _switches.push_back({qe::Ref<qe::UiToggle>(&toggle), qe::Ref<qe::UiText>(&state)});
    }
    // Using the number of switches as the index puts this row right below the last of them,
    // however many there are.
    qe::SceneObject& controls = Row(page, "ControlMode", "TOUCH CONTROLS", static_cast<int>(switches.size()));
    // This row is no toggle itself; its band must let go of the pointer and leave taps to the two
    // segments.
    controls.Get<qe::UiImage>()->takesPointer = false;
    qe::UiToggleGroup& group = controls.Add<qe::UiToggleGroup>();
    // Both offsets are from the row's right edge. They lie 246 apart and a segment is 236 wide,
    // which leaves a gap of 10.
    _arrows = qe::Ref<qe::UiToggle>(&Segment(controls, "Arrows", "ARROWS", -282, group));
    _joystick = qe::Ref<qe::UiToggle>(&Segment(controls, "Joystick", "JOYSTICK", -36, group));
    _arrows->onValueChanged.Add(this, 100, [this](bool on) { OnControlMode(GameSettings::kArrows, on); });
    _joystick->onValueChanged.Add(this, 101, [this](bool on) { OnControlMode(GameSettings::kJoystick, on); });

    UiFactory::Button(page, "ButtonKeys", "CONTROLS", {0.5f, 0}, {-250, 36}, {460, 116}, Theme::kSecondary)
        .onClick.Add(this, &SettingsPopup::ShowKeys);
    UiFactory::Button(page, "ButtonDone", "DONE", {0.5f, 0}, {270, 36}, {340, 116}, Theme::kSuccess)
        .onClick.Add(this, &SettingsPopup::ExitDialog);
}

void SettingsPopup::ShowDialog(PopupManager& host) {
    // A control mode never chosen (0) becomes the arrows once the control settings are shown.
    GameSettings::SetControlMode(GameSettings::ControlMode());
    PopupInit::ShowDialog(host);
    // Comes after the control mode is settled, because the Refresh inside reads it. It also means
    // that each opening starts on the first page, even if the popup was last closed on the keys
    // page.
    ShowMain();
}

void SettingsPopup::ShowMain() {
    // A rebinding still waiting for a press would otherwise go on waiting behind a hidden page.
    EndCapture();
    if (qe::SceneObject* keys = _keys.Get()) keys->SetLive(false);
    if (qe::SceneObject* main = _main.Get()) main->SetLive(true);
    if (qe::UiText* title = _title.Get()) title->text = "SETTINGS";
    Refresh();
}

void SettingsPopup::ShowKeys() {
    if (qe::SceneObject* main = _main.Get()) main->SetLive(false);
    if (qe::SceneObject* keys = _keys.Get()) keys->SetLive(true);
    if (qe::UiText* title = _title.Get()) title->text = "CONTROLS";
    RefreshKeys();
}

void SettingsPopup::Refresh() {
    // Should a toggle report a change while it is being set below, OnSwitch and OnControlMode
    // return at once, so showing the settings cannot write them back.
    _refreshing = true;
    const auto switches = GameSettings::Switches();
    // Bounded by both lists, so a switch without a built row is passed over instead of read out of
    // range.
    for (size_t i = 0; i < switches.size() && i < _switches.size(); ++i) {
        const bool on = switches[i].get();
        if (qe::UiToggle* toggle = _switches[i].toggle.Get()) toggle->SetIsOn(on, false);
        if (qe::UiText* state = _switches[i].state.Get()) {
            // The word sits on the side the knob left free.
            state->text = on ? "ON" : "OFF";
            // When on, the knob covers about 23 to 93 right of the track's centre. The word is 110
            // wide, so centred at -36 it spans -91 to 19 and stays clear; off is the mirror image.
            state->Owner().GetTransform().pos.x = on ? -36 : 36;
            state->color = on ? qe::Color::White() : qe::Color::FromBytes(210, 214, 240);
            state->outlineColor = on ? qe::Color::FromBytes(24, 110, 48) : qe::Color::Clear();
        }
    }
    // Any mode other than the joystick shows as arrows, so one of the two segments is lit whatever
    // is stored.
    const bool joystick = GameSettings::ControlMode() == GameSettings::kJoystick;
    if (qe::UiToggle* t = _arrows.Get()) t->SetIsOn(!joystick, false);
    if (qe::UiToggle* t = _joystick.Get()) t->SetIsOn(joystick, false);
    _refreshing = false;
}

void SettingsPopup::OnSwitch(size_t index, bool on) {
    if (_refreshing) return;
    const auto switches = GameSettings::Switches();
    if (index >= switches.size()) return;
    switches[index].set(on);
    GameSettings::Apply(GetWorld());
    qe::AudioSystem::Of(GetWorld()).PlayEffect("Click");
    // The state word, its side and its colours are set in Refresh alone, so they need this call
    // after a tap.
    Refresh();
}

void SettingsPopup::OnControlMode(int mode, bool on) {
    // In a two-way choice the segment that goes off can report too. Only the one going on names
    // the new mode, so the other report is dropped.
    if (_refreshing || !on) return;
    GameSettings::SetControlMode(mode);
    qe::AudioSystem::Of(GetWorld()).PlayEffect("Click");
    Refresh();
}

void SettingsPopup::OnEscape() {
    // The press that started or ended a rebinding is that rebinding's, not a way out.
    if (_captureFrame == qe::Time::FrameCount()) return;
    if (Capturing()) {
        // TakeCapture gets the first look at this frame's press, and if it takes nothing the wait
        // is called off. Either way the press is used up and the page stays open.
        if (!TakeCapture()) EndCapture();
        return;
    }
    // There is no field for the current page; whether the keys page is live is what tells the two
    // apart.
    if (qe::SceneObject* keys = _keys.Get(); keys && keys->IsLive()) {
        ShowMain();
        return;
    }
    ExitDialog();
}
