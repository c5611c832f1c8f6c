#pragma once
#include "kit/CharacterHandleWeapon.h"

// The hero's hand: it notes that an attack is under way (isShoot) from each shoot start until the
// animation driver's reset time has passed; while it is set the driver does not turn the hero.
class CharacterHandleWeaponCustom final : public kit::CharacterHandleWeapon {
public:
    bool isShoot = false;

protected:
    void OnShootStarted() override { isShoot = true; }
};
