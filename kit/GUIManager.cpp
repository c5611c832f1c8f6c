/*
 * Switches HUD groups on and off and stores the values that the HUD reads back.
 */
#include "kit/GUIManager.h"

#include "engine/SceneObject.h"

namespace kit {

void GUIManager::Show(const qe::Ref<qe::SceneObject>& group, bool state) {
    // A group that was not assigned is skipped, so a HUD may leave some out.
    if (qe::SceneObject* o = group.Get()) o->SetLive(state);
}

void GUIManager::SetPause(bool state) {
    _pauseShown = state;
    Show(pauseScreen, state);
}

void GUIManager::ShowTouchControls(bool state, MovementControl movementControl) {
    Show(buttonsGroup, state);
    // Arrows and joystick exclude each other, and hiding the controls hides both.
    Show(arrowsGroup, state && movementControl == MovementControl::Arrows);
    Show(joystickGroup, state && movementControl == MovementControl::Joystick);
}

void GUIManager::UpdateHealthBar(float current, float min, float max, const std::string& /*playerID*/) {
    _health = current;
    _healthMin = min;
    _healthMax = max;
}

void GUIManager::ShowTimeSplash(bool state) { Show(timeSplash, state); }

}  // namespace kit
