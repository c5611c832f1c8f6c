/*
 * Turns attack and throw presses into weapon use, each with its own wait. OnUpdate runs the timers
 * down, refreshes the touch buttons and then reads the input. KnifeAttack and ShootBullet refuse
 * while their timer is above zero; otherwise they advance their counter, tap the shoot button and
 * let CharacterAnimCustom choose weapon and animation. A throw also takes one knife from the
 * level's count.
 */
#include "player/ButtonShotKnife.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/TouchControls.h"
#include "kit/Character.h"
#include "kit/InputManager.h"
#include "level/GUIManagerCustom.h"
#include "level/GameManagerCustom.h"
#include "player/CharacterAnimCustom.h"

void ButtonShotKnife::OnStart() {
    if (!input) input = kit::InputManager::Instance();
    _touch = qe::Ref<qe::TouchControls>(GetWorld().FindFirst<qe::TouchControls>());
}

void ButtonShotKnife::ShowOnTouchButtons() {
    qe::TouchControls* touch = _touch.Get();
    if (!touch) return;
    const GameManagerCustom* game = GameManagerCustom::Instance();
    touch->SetDimmed("Throw", !game || game->bullet <= 0);
    // The share of the wait still left: 0.1 s remaining of a 0.3 s delay shows about a third.
    touch->SetCooldown("Attack", timeDelayClick > 0 ? timeDelayClick / _attackDelay : 0);
    touch->SetCooldown("Throw", timeDelayClickShoot > 0 ? timeDelayClickShoot / 0.4f : 0);
}

void ButtonShotKnife::KnifeAttack() {
    if (timeDelayClick > 0) return;
    ++countNormalAtk;
    qe::Log::Debug("Count " + std::to_string(countNormalAtk));
    switch (countNormalAtk) {
        case 1:
            timeDelayClick = 0.5f;
            break;
        case 2:
            timeDelayClick = 0.3f;
            break;
        case 3:
            timeDelayClick = 1.0f;
            break;
        // The press after the third hit lands here and starts the combo again at step one.
        default:
            countNormalAtk = 1;
            timeDelayClick = 0.5f;
            break;
    }
    _attackDelay = timeDelayClick;
    // Restarted by each hit. After a first hit, 0.5 s of this window goes to the wait, which
    // leaves about 1 s to press for the second before OnUpdate resets the combo.
    timeResetCombo = 1.5f;
    if (input) input->TapShootButton();
    if (CharacterAnimCustom* anim = CharacterAnimCustom::Instance()) anim->SwitchWeapon(2, countNormalAtk);
}

void ButtonShotKnife::ShootBullet() {
    GameManagerCustom* game = GameManagerCustom::Instance();
    if (timeDelayClickShoot > 0 || !game || game->bullet <= 0) return;
    ++countNormalShoot;
    timeDelayClickShoot = 0.4f;
    if (input) input->TapShootButton();
    CharacterAnimCustom* anim = CharacterAnimCustom::Instance();
    if (anim) anim->SwitchWeapon(1, countNormalShoot);
    // The third press plays as a first throw, and the next press is taken at once.
    if (countNormalShoot > 2) {
        timeDelayClickShoot = 0;
        // Left at 1, not 0, so the press that follows plays as the second throw.
        countNormalShoot = 1;
        // The call above with a count of 3 readied the weapon but matched no throw animation; this
        // one plays it.
        if (anim) anim->SwitchWeapon(1, 1);
    }
    game->bullet = std::max(0, game->bullet - 1);
    if (GUIManagerCustom* gui = GUIManagerCustom::Instance()) gui->UpdateBullet(game->bullet);
}

void ButtonShotKnife::OnUpdate() {
    const float dt = qe::Time::Step();
    timeDelayClick -= dt;
    timeDelayClickShoot -= dt;
    timeResetCombo -= dt;
    if (timeResetCombo <= 0) countNormalAtk = 0;
    ShowOnTouchButtons();
    // With a time step of zero no press is taken, as the waits do not run down either.
    if (!input || dt <= 0) return;
    if (input->AttackButton.IsDown()) KnifeAttack();
    if (input->ThrowButton.IsDown()) ShootBullet();
}
