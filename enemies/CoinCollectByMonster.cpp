/*
 * Notes the position, runs the base kill, then spawns the coin there unless its name is empty.
 */
#include "enemies/CoinCollectByMonster.h"

#include "engine/Pools.h"
#include "engine/SceneObject.h"

void CoinCollectByMonster::Kill() {
    const qe::Vec3 at = GetTransform().Position();
    kit::Health::Kill();
    if (!coins.empty()) qe::Pools::Spawn("Bullet", coins, at);
}
