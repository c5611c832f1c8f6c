#pragma once
#include <string_view>

#include "engine/Math.h"
#include "engine/ObjectPool.h"

namespace qe {

class PoolManager;
class SceneObject;

// The named pools of the current world (its PoolManager is added the first time):
//   SceneObject* coin = Pools::Spawn("Bullet", "Items/Coin", enemy.GetTransform().Position());
//   Pools::Despawn(*coin, 0.8f);
class Pools final {
public:
    // A reused object is reset through OnDisable/OnEnable: re-parented, placed at this world position and
    // z rotation, its local scale back to the template's, then activated.
    static SceneObject* Spawn(std::string_view pool, std::string_view templatePath, Vec3 position,
                              float rotationDegrees = 0, SceneObject* parent = nullptr);
    // Deactivates now, or after `delay` seconds of scaled time.
    static void Despawn(SceneObject& object, float delay = 0);
    static bool IsSpawned(const SceneObject& object);
    // Done with an object: back to its pool when it came from one, otherwise simply deactivated.
    static void Retire(SceneObject& object);
    static void Configure(std::string_view pool, int capacity, PoolFullPolicy policy = PoolFullPolicy::Grow);

    static PoolManager& Manager();
};

}  // namespace qe
