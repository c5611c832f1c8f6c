#pragma once
#include <string>

#include "engine/Math.h"
#include "kit/Weapon.h"

namespace qe {
class SceneObject;
}

namespace kit {

// A projectile weapon: at its use it spawns ProjectileTemplate from the pool PoolName at SpawnOffset from
// the weapon and sends its Shot off the way the weapon points.
class Thrower : public Weapon {
public:
    std::string ProjectileTemplate;
    std::string PoolName = "Bullet";
    qe::Vec3 SpawnOffset{0.7f, 0.8f, 0};

    // Where the next projectile appears, in world space.
    qe::Vec3 SpawnPosition() const;
    qe::SceneObject* LastProjectile() const { return _last; }

protected:
    void WeaponUse() override;

private:
    qe::SceneObject* _last = nullptr;
};

}  // namespace kit
