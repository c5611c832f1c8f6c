#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/ObjectPool.h"
#include "engine/Ref.h"
#include "engine/WorldSystem.h"

namespace qe {

class SceneObject;

// The named pools of a world ("Bullet", "Particles") and their delayed despawns. Pooled objects are
// ordinary objects of the current scene: a scene load destroys them and the pools forget them.
class PoolManager final : public WorldSystem {
public:
    PoolManager() = default;
    PoolManager(const PoolManager&) = delete;
    PoolManager& operator=(const PoolManager&) = delete;

    // Made on first use with the default capacity and the Grow policy.
    ObjectPool& Pool(std::string_view name);
    const ObjectPool* FindPool(std::string_view name) const;
    void Configure(std::string_view name, int capacity, PoolFullPolicy policy);

    // nullptr when the template is unknown (Resources logs it) or the pool is full and skips.
    SceneObject* Spawn(World& world, std::string_view pool, std::string_view templatePath, Vec3 position,
                       float rotationDegrees, SceneObject* parent);
    // Deactivates now, or after `delay` seconds of scaled time; a later request replaces an earlier one,
    // and a delayed one is dropped if the object has been despawned and spawned again meanwhile.
    void Despawn(SceneObject& object, float delay);
    bool IsSpawned(const SceneObject& object) const;
    size_t PendingDespawnCount() const { return _pending.size(); }

    void AfterUpdate(World& world) override;
    void SceneUnloading(World& world) override;

private:
    struct PendingDespawn {
        Ref<SceneObject> object;
        uint64_t spawnSerial;
        double due;
    };

    ObjectPool* PoolOf(const SceneObject& object);
    uint64_t SerialOf(const SceneObject& object);
    SceneObject& Staging(World& world);
    void CancelPending(const SceneObject& object);

    std::vector<std::unique_ptr<ObjectPool>> _pools;
    std::vector<PendingDespawn> _pending;
    std::vector<PendingDespawn> _due;  // reused each frame
    Ref<SceneObject> _staging;
};

}  // namespace qe
