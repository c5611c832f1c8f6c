/*
 * Drives the hero's skeleton from the movement state and the weapon in the hand. SwitchWeapon
 * starts an attack: it changes the weapon, plays the step's animation and, for the sword, sets
 * damage and hit area; ResetAttack later clears the hand's isShoot. OnAfterUpdate calls Drive,
 * which leaves the attack animation alone until isShoot is cleared and the weapon is idle again.
 * The static isDead stops Drive from the player's death until StateIdle.
 */
#include "player/CharacterAnimCustom.h"

#include "core/DataManager.h"
#include "engine/EventBus.h"
#include "engine/SceneObject.h"
#include "engine/anim/SkeletonView.h"
#include "engine/physics/RectCollider.h"
#include "kit/Blade.h"
#include "kit/Character.h"
#include "kit/PlatformController.h"
#include "kit/Thrower.h"
#include "kit/Weapon.h"
#include "player/CharacterHandleWeaponCustom.h"
#include "player/CharacterStats.h"

namespace {
constexpr int kDeathTrack = 4;
constexpr int kIdleTrack = 6;
constexpr float kThrowReset = 0.31f;
}  // namespace

void CharacterAnimCustom::OnCreate() {
    Claim(this);
    // Static, so a death in an earlier scene would otherwise keep the new hero frozen.
    isDead = false;
}

void CharacterAnimCustom::OnStart() {
    skeAnim = Owner().FindBelow<qe::SkeletonView>(true);
    if (skeAnim) {
        // The scale found here becomes the right-facing one; Drive negates its x to face left.
        valueScale = skeAnim->GetTransform().scale.y;
        direct = skeAnim->GetTransform().scale.x;
    }
    if (kit::Character* c = Owner().Get<kit::Character>()) c->onRespawn.Add(this, &CharacterAnimCustom::StateIdle);
}

void CharacterAnimCustom::OnEnable() {
    qe::EventBus::Listen<kit::EngineEvent>(this, &CharacterAnimCustom::OnEngineEvent);
}

void CharacterAnimCustom::OnDisable() {
    qe::EventBus::StopListening<kit::EngineEvent>(this);
    if (kit::Character* c = Owner().Get<kit::Character>()) c->onRespawn.Remove(this, &CharacterAnimCustom::StateIdle);
}

CharacterHandleWeaponCustom* CharacterAnimCustom::Hand() const { return Owner().Get<CharacterHandleWeaponCustom>(); }

void CharacterAnimCustom::Play(const std::string& animation, bool loop, int track) {
    if (!skeAnim || animation.empty()) return;
    // Drive asks for an animation every frame, so on track 0 a request for the one already playing
    // is dropped; restarting it would hold it at its first frame. Other tracks start whenever
    // asked.
    if (track != 0 || skeAnim->CurrentAnimation() != animation) skeAnim->Play(animation, loop, track);
}

void CharacterAnimCustom::OnEngineEvent(kit::EngineEvent event) {
    if (event.EventType != kit::EngineEventType::PlayerDeath) return;
    // A death that names another character is ignored; one that names nobody counts as this
    // hero's.
    if (event.originCharacter && &event.originCharacter->Owner() != &Owner()) return;
    // Death has a track of its own, which StateIdle must clear before the movement animations show
    // normally again.
    Play(animSet.Death, false, kDeathTrack);
    isDead = true;
}

// Type 1 is the throw and any other value the sword. A sword count of 0 or less only readies the
// weapon and its damage, without an animation or a reset.
void CharacterAnimCustom::SwitchWeapon(int type, int count) {
    CharacterHandleWeaponCustom* hand = Hand();
    float reset;
    if (type == 1) {
        if (count == 1) Play(animSet.Shoot, false);
        if (count == 2) Play(animSet.Shoot1, false);
        if (hand) hand->ChangeWeapon(shootBullet);
        reset = kThrowReset;
    } else {
        if (hand) hand->ChangeWeapon(knifeAttack);
        // Writes to the blade now in the hand, so the weapon change has to come first.
        SetMeleeDamage();
        if (count <= 0) return;
        // The reset times equal the waits ButtonShotKnife sets for the same steps (0.5, 0.3 and
        // 1.0 s), so the hand is released at about the time the next press is accepted. Change
        // them together.
        if (count == 3) {
            Play(animSet.Attack2, false);
            reset = 1.0f;
        } else if (count == 2) {
            Play(animSet.Attack1, false);
            reset = 0.3f;
        } else {
            Play(animSet.Attack, false);
            reset = 0.5f;
        }
        ChangeSizeWeapon(count);
    }
    StartRoutine(ResetAttack(reset));
}

void CharacterAnimCustom::SwitchWeaponKnife(int count) {
    if (CharacterHandleWeaponCustom* hand = Hand()) hand->ChangeWeapon(knifeAttack);
    SetMeleeDamage();
    ChangeSizeWeapon(count);
    // Other counts still get the sword and the long hit area, but no animation or reset; the check
    // also keeps the index into kReset within its three entries.
    if (count < 1 || count > 3) return;
    static constexpr float kReset[] = {0.5f, 0.3f, 1.0f};
    Play(count == 1 ? animSet.Attack : count == 2 ? animSet.Attack1 : animSet.Attack2, false);
    StartRoutine(ResetAttack(kReset[count - 1]));
}

void CharacterAnimCustom::SetMeleeDamage() {
    CharacterHandleWeaponCustom* hand = Hand();
    // A throwing weapon fails this cast and keeps its own damage.
    auto* blade = hand ? dynamic_cast<kit::Blade*>(hand->CurrentWeapon) : nullptr;
    if (!blade) return;
    blade->DamageCaused = static_cast<float>(CharacterStats::SelectedAttack());
    // The hit area carries its own damage value, so both must be written.
    if (kit::BladeArea* area = blade->Area()) area->DamageCaused = blade->DamageCaused;
}

// Hits one and two reach a short way; the third, wound up for a second, reaches much farther.
void CharacterAnimCustom::ChangeSizeWeapon(int count) {
    CharacterHandleWeaponCustom* hand = Hand();
    auto* blade = hand ? dynamic_cast<kit::Blade*>(hand->CurrentWeapon) : nullptr;
    if (!blade) return;
    const bool small = count == 1 || count == 2;
    blade->AreaSize = small ? qe::Vec2{1.87f, 2.29f} : qe::Vec2{3, 2.29f};
    // The offset grows along with the width, so the third hit's extra length lies ahead of the
    // hero.
    blade->AreaOffset = small ? qe::Vec2{1.69f, 0.6f} : qe::Vec2{2.3f, 0.6f};
    blade->DelayBeforeUse = small ? 0.3f : 1.0f;
    // Comes last, so it works with the values just set.
    blade->ApplyArea();
}

qe::Routine CharacterAnimCustom::ResetAttack(float time) {
    co_await qe::Wait(time);
    // The hand is looked up after the wait, so one that has gone by then is skipped.
    if (CharacterHandleWeaponCustom* hand = Hand()) hand->isShoot = false;
}

void CharacterAnimCustom::StateIdle() {
    isDead = false;
    if (!skeAnim) return;
    skeAnim->ClearTrack(kDeathTrack);
    // Back to the right-facing scale; Drive turns the hero again if it looks left.
    skeAnim->GetTransform().scale = {direct, valueScale, 1};
    Play(animSet.Idle);
}

void CharacterAnimCustom::SetStateIdle() {
    if (_character) _character->Animator().SetBool("Idle", Movement() == kit::MoveState::Idle);
}

// Plays one idle pass on a separate track and leaves the movement track as it is.
void CharacterAnimCustom::SetTimeScale() { Play(animSet.Idle, false, kIdleTrack); }

void CharacterAnimCustom::OnAfterUpdate() {
    if (isDead || !_character || !skeAnim) return;
    Drive();
}

// While no attack holds the pose, the first match wins: exit animation, then the win, then the
// movement state. During an attack the facing is left alone too.
void CharacterAnimCustom::Drive() {
    CharacterHandleWeaponCustom* hand = Hand();
    const bool right = _character->IsFacingRight();
    // The third hit lands as its reset time runs out; the pose is held until the swing is over, so the
    // arc never shows beside a hero standing idle.
    const bool swinging =
        hand && hand->CurrentWeapon && hand->CurrentWeapon->weaponState.Current() != kit::WeaponState::Idle;
    if (!hand || (!hand->isShoot && !swinging)) {
        qe::Vec3& scale = skeAnim->GetTransform().scale;
        scale.x = right ? direct : -direct;
        if (!exitAnimation.empty()) {
            Play(exitAnimation);
            return;
        }
        if (won) {
            Play(animSet.Win);
            return;
        }
        const kit::PlatformController* controller = _character->Controller();
        // A character without a controller counts as standing on the ground.
        const bool grounded = !controller || controller->State.Grounded;
        switch (Movement()) {
            case kit::MoveState::Idle:
                // An idle state in mid-air still shows the jump, played once instead of looped.
                grounded ? Play(animSet.Idle) : Play(animSet.Jump, false);
                break;
            case kit::MoveState::Pushing:
                Play(animSet.Push);
                break;
            case kit::MoveState::Walking:
                Play(animSet.Run);
                break;
            case kit::MoveState::Jumping:
            case kit::MoveState::DoubleJumping:
            case kit::MoveState::Falling:
                Play(animSet.Jump, false);
                break;
            // States not listed keep the animation that is already playing.
            default:
                break;
        }
        return;
    }
    if (auto* thrower = dynamic_cast<kit::Thrower*>(hand->CurrentWeapon))
        thrower->SpawnOffset = right ? qe::Vec3{0.7f, 0.8f, 0} : qe::Vec3{0.7f, -0.8f, 0};
}
