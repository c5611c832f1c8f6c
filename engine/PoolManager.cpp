/*
 * Looks pools up by name, creating them on demand, and hands spawns to them together with one
 * shared inactive staging object. An immediate despawn goes straight to ObjectPool::TakeBack,
 * while a delayed one waits in _pending with its due time and the object's spawn serial.
 * AfterUpdate works off the entries that have come due, and SceneUnloading clears out what the
 * departing scene leaves behind.
 */
#include "engine/PoolManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace qe {

ObjectPool& PoolManager::Pool(std::string_view name) {
    // Pools are held by unique_ptr, so a reference returned here stays valid when a later name
    // makes the vector grow.
    for (auto& pool : _pools)
        if (pool->Name() == name) return *pool;
    _pools.push_back(std::make_unique<ObjectPool>(std::string(name)));
    return *_pools.back();
}

const ObjectPool* PoolManager::FindPool(std::string_view name) const {
    for (const auto& pool : _pools)
        if (pool->Name() == name) return pool.get();
    return nullptr;
}

void PoolManager::Configure(std::string_view name, int capacity, PoolFullPolicy policy) {
    Pool(name).Configure(capacity, policy);
}

SceneObject& PoolManager::Staging(World& world) {
    // One staging object serves every pool and outlives scene loads; it is made anew when it is
    // gone or on its way out.
    if (!_staging || _staging->IsDestroying()) {
        SceneObject& staging = world.CreateObject("PoolStaging");
        staging.SetLive(false);
        staging.KeepAcrossLoads();
        _staging = Ref<SceneObject>(staging);
    }
    return *_staging;
}

SceneObject* PoolManager::Spawn(World& world, std::string_view pool, std::string_view templatePath, Vec3 position,
                                float rotationDegrees, SceneObject* parent) {
    return Pool(pool).Spawn(Staging(world), templatePath, position, rotationDegrees, parent);
}

ObjectPool* PoolManager::PoolOf(const SceneObject& object) {
    for (auto& pool : _pools)
        if (pool->Contains(object)) return pool.get();
    return nullptr;
}

uint64_t PoolManager::SerialOf(const SceneObject& object) {
    const ObjectPool* pool = PoolOf(object);
    return pool ? pool->SpawnSerial(object) : 0;
}

void PoolManager::CancelPending(const SceneObject& object) {
    // Entries whose object no longer exists are swept out in the same pass.
    std::erase_if(_pending, [&](const PendingDespawn& p) { return !p.object || p.object == &object; });
}

void PoolManager::Despawn(SceneObject& object, float delay) {
    ObjectPool* pool = PoolOf(object);
    if (!pool) Log::Warning("Despawning '" + object.Name() + "', which no pool spawned: it is only deactivated");
    // Cancelling before the delay is looked at lets an immediate despawn also override a delayed
    // one.
    CancelPending(object);
    if (delay > 0) {
        // At time 10.0 a delay of 0.8 is due at 10.8; a zero or negative delay never gets here.
        const double due = object.GetWorld().Time().time + delay;
        _pending.push_back({Ref<SceneObject>(object), SerialOf(object), due});
        return;
    }
    ObjectPool::TakeBack(object);
}

bool PoolManager::IsSpawned(const SceneObject& object) const {
    return std::any_of(_pools.begin(), _pools.end(), [&](const auto& pool) { return pool->IsSpawned(object); });
}

void PoolManager::AfterUpdate(World& world) {
    if (_pending.empty()) return;
    // The small slack lets a clock that rounding left just short of the due time still count as
    // having reached it.
    const double now = world.Time().time + 1e-7;
    _due.clear();
    std::erase_if(_pending, [&](const PendingDespawn& p) {
        if (p.due > now) return !p.object;
        _due.push_back(p);
        return true;
    });
    // Taken out first: OnDisable handlers may spawn or despawn and so change the pending list.
    for (const PendingDespawn& p : _due) {
        SceneObject* object = p.object.Get();
        // A handler run for an earlier entry of this batch may have destroyed this object.
        if (!object || object->IsDestroying()) continue;
        // A different serial means the object was spawned again after the request, so this despawn
        // belongs to its former use.
        if (SerialOf(*object) == p.spawnSerial && object->IsLive()) ObjectPool::TakeBack(*object);
    }
    _due.clear();
}

void PoolManager::SceneUnloading(World&) {
    for (auto& pool : _pools) pool->ForgetUnloading();
    // Requests for objects kept across loads stay pending with their due time unchanged.
    std::erase_if(_pending, [](const PendingDespawn& p) { return !p.object || !p.object->KeptAcrossLoads(); });
}

}  // namespace qe
