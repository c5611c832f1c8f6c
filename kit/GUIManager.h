#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "kit/InputManager.h"

namespace qe {
class SceneObject;
}

namespace kit {

// The level HUD's switchboard: which touch-control group shows, the pause screen, the health bar values.
// Drawing belongs to the game's HUD; this base keeps the state and shows or hides the groups it was given.
class GUIManager : public qe::Component, public qe::SceneSingleton<GUIManager> {
public:
    qe::Ref<qe::SceneObject> arrowsGroup;
    qe::Ref<qe::SceneObject> joystickGroup;
    qe::Ref<qe::SceneObject> buttonsGroup;
    qe::Ref<qe::SceneObject> pauseScreen;
    qe::Ref<qe::SceneObject> PauseButton;
    qe::Ref<qe::SceneObject> timeSplash;

    virtual void SetPause(bool state);
    bool PauseShown() const { return _pauseShown; }
    void ShowTouchControls(bool state, MovementControl movementControl = MovementControl::Arrows);
    virtual void UpdateHealthBar(float current, float min, float max, const std::string& playerID);
    float HealthFraction() const {
        return _healthMax > _healthMin ? (_health - _healthMin) / (_healthMax - _healthMin) : 0;
    }
    void ShowTimeSplash(bool state);
    void ShowAmmo(bool state) { _ammoShown = state; }
    bool AmmoShown() const { return _ammoShown; }

    void OnCreate() override { Claim(this); }

private:
    static void Show(const qe::Ref<qe::SceneObject>& group, bool state);

    bool _pauseShown = false;
    bool _ammoShown = false;
    float _health = 1, _healthMin = 0, _healthMax = 1;
};

}  // namespace kit
