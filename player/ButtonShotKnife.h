#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace kit {
class InputManager;
}
namespace qe {
class TouchControls;
}

// The attack and throw handler. The attack key, controller button and touch button all arrive here: a
// press is accepted once the last step's delay has run out, steps the three-hit combo (or the two-step
// throw, while knives are left) and taps the hand's shoot button.
class ButtonShotKnife final : public qe::Component {
public:
    kit::InputManager* input = nullptr;
    float timeDelayClick = 0;
    float timeDelayClickShoot = 0;
    float timeResetCombo = 0;
    int countNormalAtk = 0;
    int countNormalShoot = 0;

    void KnifeAttack();
    void ShootBullet();

    void OnStart() override;
    void OnUpdate() override;

private:
    // The touch buttons show the wait before the next press and a throw button without knives is faded.
    void ShowOnTouchButtons();
    float _attackDelay = 0.5f;
    qe::Ref<qe::TouchControls> _touch;
};
