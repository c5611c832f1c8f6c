#include "kit/GUIManager.h"

#include "engine/SceneObject.h"

namespace kit {

void GUIManager::Show(const qe::Ref<qe::SceneObject>& group, bool state) {
    if (qe::SceneObject* o = group.Get()) o->SetActive(state);
}

void GUIManager::SetPause(bool state) {
    _pauseShown = state;
    Show(PauseScreen, state);
}

void GUIManager::ShowTouchControls(bool state, MovementControl movementControl) {
    Show(ButtonsGroup, state);
    Show(ArrowsGroup, state && movementControl == MovementControl::Arrows);
    Show(JoystickGroup, state && movementControl == MovementControl::Joystick);
}

void GUIManager::UpdateHealthBar(float current, float min, float max, const std::string& /*playerID*/) {
    _health = current;
    _healthMin = min;
    _healthMax = max;
}

void GUIManager::ShowTimeSplash(bool state) { Show(TimeSplash, state); }

}  // namespace kit
