/*
 * Plays the story before the level-20 boss. The hero's first entry raises IsTutShow, locks the
 * level to the arena and starts Chain, which shows the lines one by one in a single reused box and
 * raises IsDoneTut after the last. Taps reach Chain through _skip, while the buttons are polled
 * each frame.
 */
#include "bosses/ManagerTrigger.h"

#include "bosses/CameraLockWave.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "kit/InputManager.h"

// The flags are process-wide, but a new level-20 scene starts its story from the beginning.
void ManagerTrigger::OnCreate() { IsTutShow = IsDoneTut = false; }

void ManagerTrigger::OnDestroy() {
    // The box is made under the HUD, not under this object, so it has to be removed explicitly.
    if (_box) _box->Destroy();
}

void ManagerTrigger::OnSensorEnter(qe::Collider& other) {
    if (_fired || !other.Owner().HasTag("Player")) return;
    _fired = true;
    IsTutShow = true;
    if (CameraLockWave* lock = CameraLockWave::Instance()) lock->SetCameraBoss();
    StartRoutine(Chain());
}

qe::Routine ManagerTrigger::Chain() {
    for (const Line& line : lines) {
        ShowBox(true);
        if (_speaker) _speaker->text = line.speaker;
        if (_text) _text->text = line.text;
        _skip = false;
        co_await qe::Wait(0.3f);  // a press that closed the box before must not close this one too
        float shown = 0.3f;
        while (!_skip && shown < kLineSeconds) {
            kit::InputManager* input = kit::InputManager::Instance();
            if (input && (input->JumpButton.IsDown() || input->shootButton.IsDown())) break;
            co_await qe::NextFrame();
            // Each frame counts as a sixtieth of a second, so at 60 frames per second a box closes
            // about 132 frames after the first 0.3 s.
            shown += 1.0f / 60;
        }
    }
    ShowBox(false);
    IsDoneTut = true;
}

void ManagerTrigger::ShowBox(bool shown) {
    if (!_box && shown) {
        qe::SceneObject* hud = GetWorld().FindByName("HUD");
        // Without a HUD no box is made, yet Chain still runs through its lines and sets IsDoneTut.
        if (!hud) return;
        qe::UiButton& box =
            qe::UiFactory::Button(*hud, "DialogBoss", "", {0.5f, 0}, {0, 250}, {1300, 230}, qe::UiTheme::kSecondary);
        box.onClick.Add(this, &ManagerTrigger::OnTap);
        _speaker = qe::Ref<qe::UiText>(
            &qe::UiFactory::Label(box.Owner(), "Speaker", "", qe::UiTheme::kBody, {0, 1}, {40, -16}, {600, 56}));
        _speaker->color = qe::Color{1, 0.8f, 0.3f, 1};
        _text = qe::Ref<qe::UiText>(
            &qe::UiFactory::Label(box.Owner(), "Line", "", qe::UiTheme::kHeading, {0.5f, 0.5f}, {0, -18}, {1220, 120}));
        _box = qe::Ref<qe::SceneObject>(&box.Owner());
    }
    if (_box) _box->SetLive(shown);
}
