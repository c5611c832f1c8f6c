#pragma once
#include <string>

#include "engine/Ref.h"
#include "kit/Ability.h"

namespace qe {
class SceneObject;
}

namespace kit {

class Weapon;

// The hand that holds a weapon: it creates the weapon from a template at its attachment, keeps it
// pointing the way the character faces, and turns the shoot button into the weapon's input start and
// stop. Games hook in at OnShootStarted.
class CharacterHandleWeapon : public Ability {
public:
    std::string InitialWeapon;                  // weapon template
    qe::Ref<qe::SceneObject> WeaponAttachment;  // empty: the character's own object
    bool CanPickupWeapons = true;
    Weapon* CurrentWeapon = nullptr;

    void Initialization() override;
    void HandleInput() override;
    void ProcessAbility() override;
    void InitializeAnimatorParameters() override;
    void UpdateAnimator() override;

    virtual void Setup();
    virtual void ShootStart();
    virtual void ShootStop();
    virtual void Reload();
    // Destroys the held weapon and holds a fresh one made from `weaponTemplate` (empty: an empty hand).
    virtual void ChangeWeapon(const std::string& weaponTemplate);
    virtual void Flip();
    void UpdateAmmoDisplay();

protected:
    // The shoot has started on the held weapon.
    virtual void OnShootStarted() {}
    qe::SceneObject& Attachment() const;

private:
    void FollowFacing();
};

}  // namespace kit
