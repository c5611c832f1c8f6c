#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"

namespace qe {
class SceneObject;
class UiToggle;
}  // namespace qe

// The settings panel's choice between touch arrows (1) and the virtual joystick (2), kept under "ControlMode".
class ControlManagers final : public qe::Component, public qe::SceneSingleton<ControlManagers> {
public:
    static constexpr int kArrows = 1;
    static constexpr int kJoystick = 2;

    qe::Ref<qe::SceneObject> arrowBG;
    qe::Ref<qe::SceneObject> joystickBG;
    qe::Ref<qe::UiToggle> toggleArrow;
    qe::Ref<qe::UiToggle> toggleJoystick;

    void SwitchArrow();
    void SwitchJoystick();
    // 0 (never chosen) reads as arrows.
    static int StoredMode();

    void OnCreate() override { Claim(this); }
    void OnStart() override;

private:
    void Show(bool arrows);
};
