/*
 * Puts a weapon in the character's hands and passes input on to it. ChangeWeapon creates the
 * weapon from a template under the attachment and prepares it; HandleInput turns buttons and axes
 * into start, stop and reload calls; ProcessAbility then keeps the weapon pointing the character's
 * way and updates the ammo display. UpdateAnimator publishes the weapon's state as a set of
 * booleans.
 */
#include "kit/CharacterHandleWeapon.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "kit/Character.h"
#include "kit/GUIManager.h"
#include "kit/InputManager.h"
#include "kit/Weapon.h"

namespace kit {
namespace {
constexpr const char* kStateParameters[] = {"Idle",        "Start",      "DelayBeforeUse", "DelayBetweenUses", "Stop",
                                            "ReloadStart", "ReloadStop", "Reload",         "SingleUse",        "Use"};

// "Idle" becomes "WeaponIdle". Registration and UpdateAnimator both build names here, since a
// write to an unregistered name is dropped.
std::string Parameter(const char* state) { return std::string("Weapon") + state; }
}  // namespace

void CharacterHandleWeapon::Initialization() {
    // The base call comes first because ChangeWeapon passes _character to the new weapon.
    // Character::SetInputManager runs this again, so a non-empty InitialWeapon then replaces the
    // weapon in hand.
    Ability::Initialization();
    Setup();
}

void CharacterHandleWeapon::Setup() {
    if (!WeaponAttachment.Get()) WeaponAttachment = qe::Ref<qe::SceneObject>(&Owner());
    if (!InitialWeapon.empty()) ChangeWeapon(InitialWeapon);
}

qe::SceneObject& CharacterHandleWeapon::Attachment() const {
    qe::SceneObject* at = WeaponAttachment.Get();
    return at ? *at : Owner();
}

void CharacterHandleWeapon::HandleInput() {
    if (!_input) return;
    if (_input->shootButton.IsDown() || _input->shootAxisDown) ShootStart();
    if (_input->shootButton.IsUp() || _input->shootAxisUp) ShootStop();
    if (_input->reloadButton.IsDown()) Reload();
}

void CharacterHandleWeapon::ShootStart() {
    if (!abilityPermitted || !CurrentWeapon || CurrentCondition() != Condition::Normal) return;
    if (Movement() == MoveState::LadderClimbing) return;
    OnShootStarted();
    CurrentWeapon->WeaponInputStart();
}

void CharacterHandleWeapon::ShootStop() {
    // Unlike starting, stopping does not need the Normal condition, so a shot begun before a
    // freeze can still be released.
    if (!abilityPermitted || !CurrentWeapon) return;
    // ShootStart is refused on a ladder, so an idle weapon has nothing to stop there; one already
    // in use still gets its stop.
    if (Movement() == MoveState::LadderClimbing && CurrentWeapon->weaponState.Current() == WeaponState::Idle) return;
    CurrentWeapon->WeaponInputStop();
}

void CharacterHandleWeapon::Reload() {
    if (CurrentWeapon) CurrentWeapon->InitiateReloadWeapon();
}

void CharacterHandleWeapon::ChangeWeapon(const std::string& weaponTemplate) {
    if (CurrentWeapon) {
        // Comes first, while CurrentWeapon still points at the old weapon and its object has not
        // been switched off.
        ShootStop();
        // Off at once: destruction waits for the frame's end, and a swing must not land from the old one.
        CurrentWeapon->Owner().SetLive(false);
        CurrentWeapon->Owner().Destroy();
        CurrentWeapon = nullptr;
    }
    if (weaponTemplate.empty()) return;
    qe::SceneObject& at = Attachment();
    qe::SceneObject* made = qe::Resources::CreateFromTemplate(weaponTemplate, GetWorld(), &at);
    if (!made) return;
    CurrentWeapon = made->Get<Weapon>();
    if (!CurrentWeapon) {
        // A template without a Weapon would otherwise leave a stray object on the attachment.
        made->Destroy();
        return;
    }
    made->GetTransform().pos = {CurrentWeapon->WeaponAttachmentOffset.x, CurrentWeapon->WeaponAttachmentOffset.y, 0};
    CurrentWeapon->SetOwner(_character);
    CurrentWeapon->Initialization();
    // A new weapon is taken to face right, so for a character facing left it is turned at once,
    // model included, whatever FlipWeaponOnCharacterFlip says.
    if (_character && !_character->IsFacingRight()) {
        CurrentWeapon->Flip();
        CurrentWeapon->FlipWeaponModel();
    }
}

void CharacterHandleWeapon::Flip() {
    if (!CurrentWeapon) return;
    CurrentWeapon->Flip();
    if (CurrentWeapon->FlipWeaponOnCharacterFlip) CurrentWeapon->FlipWeaponModel();
}

// The weapon points the way the character faces, however the facing changed.
void CharacterHandleWeapon::FollowFacing() {
    if (!CurrentWeapon || !_character) return;
    // Flipped means pointing left: facing right and not flipped gives false != true and returns,
    // while facing left and not flipped gives false != false and flips.
    if (CurrentWeapon->Flipped() != _character->IsFacingRight()) return;
    Flip();
}

void CharacterHandleWeapon::ProcessAbility() {
    FollowFacing();
    UpdateAmmoDisplay();
}

void CharacterHandleWeapon::UpdateAmmoDisplay() {
    if (!_character || !_character->IsPlayer()) return;
    GUIManager* gui = GUIManager::Instance();
    if (!gui) return;
    gui->ShowAmmo(CurrentWeapon && CurrentWeapon->MagazineBased);
}

void CharacterHandleWeapon::InitializeAnimatorParameters() {
    if (!_character) return;
    _character->Animator().Register("WeaponAngle", ParamKind::Float);
    _character->Animator().Register("WeaponAngleRelative", ParamKind::Float);
    for (const char* state : kStateParameters) _character->Animator().Register(Parameter(state), ParamKind::Bool);
}

void CharacterHandleWeapon::UpdateAnimator() {
    if (!_character) return;
    AnimatorParameters& a = _character->Animator();
    // No weapon counts as Idle, so WeaponIdle is true and the other booleans are false.
    const WeaponState s = CurrentWeapon ? CurrentWeapon->weaponState.Current() : WeaponState::Idle;
    a.SetBool(Parameter("Idle"), s == WeaponState::Idle);
    a.SetBool(Parameter("Start"), s == WeaponState::Start);
    a.SetBool(Parameter("DelayBeforeUse"), s == WeaponState::DelayBeforeUse);
    a.SetBool(Parameter("DelayBetweenUses"), s == WeaponState::DelayBetweenUses);
    a.SetBool(Parameter("Stop"), s == WeaponState::Stop);
    a.SetBool(Parameter("ReloadStart"), s == WeaponState::ReloadStart);
    a.SetBool(Parameter("ReloadStop"), s == WeaponState::ReloadStop);
    a.SetBool(Parameter("Reload"), s == WeaponState::Reload);
    // SingleUse is true for the Use state alone, while Use also spans the delays before and
    // between uses.
    a.SetBool(Parameter("SingleUse"), s == WeaponState::Use);
    a.SetBool(Parameter("Use"),
              s == WeaponState::DelayBeforeUse || s == WeaponState::Use || s == WeaponState::DelayBetweenUses);
    a.SetFloat("WeaponAngle", 0);
    a.SetFloat("WeaponAngleRelative", 0);
}

}  // namespace kit
