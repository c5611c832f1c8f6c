#include "kit/Thrower.h"

#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "kit/Shot.h"

namespace kit {

// A flipped weapon turns half a turn, and its offset with it.
qe::Vec3 Thrower::SpawnPosition() const {
    const float turn = Direction();
    return GetTransform().Position() + qe::Vec3{SpawnOffset.x * turn, SpawnOffset.y * turn, 0};
}

void Thrower::WeaponUse() {
    _last = nullptr;
    if (ProjectileTemplate.empty()) return;
    _last = qe::Pools::Spawn(PoolName, ProjectileTemplate, SpawnPosition());
    if (!_last) return;
    if (Shot* shot = _last->Get<Shot>()) shot->Launch({Direction(), 0}, _owner);
}

}  // namespace kit
