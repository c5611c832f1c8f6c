#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace qe {

class SceneObject;

// What a pool does when a spawn would take it past its capacity of live objects.
enum class PoolFullPolicy {
    Grow,         // spawn anyway
    Skip,         // spawn nothing (the spawn gives nullptr)
    ReuseOldest,  // take back the live object spawned longest ago, then spawn
};

// One named pool of objects made from templates. Any inactive member of the right template is free for
// reuse, whether it was despawned or switched off by its own code. Capacity counts live (active) members.
class ObjectPool final {
public:
    static constexpr int kDefaultCapacity = 128;

    explicit ObjectPool(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    int Capacity() const { return _capacity; }
    PoolFullPolicy Policy() const { return _policy; }
    void Configure(int capacity, PoolFullPolicy policy);

    // Places the object (re-parented, world position and z rotation given, template scale) while inactive,
    // then activates it, so that its OnEnable sees the new place. `staging` is an inactive holder that
    // new instances are built under, so that they too are enabled only once placed.
    SceneObject* Spawn(SceneObject& staging, std::string_view templatePath, Vec3 position, float rotationDegrees,
                       SceneObject* parent);
    // Stops the object's tweens and deactivates it, which makes it free for reuse.
    static void TakeBack(SceneObject& object);
    bool Contains(const SceneObject& object) const;
    bool IsSpawned(const SceneObject& object) const;
    // The serial of the object's latest spawn (0: not a member); a delayed despawn checks it is still current.
    uint64_t SpawnSerial(const SceneObject& object) const;
    size_t LiveCount() const;
    size_t MemberCount() const;
    // Forgets members that a scene load is about to destroy, and members already gone.
    void ForgetUnloading();

private:
    struct Member {
        Ref<SceneObject> object;
        std::string templatePath;
        Vec3 templateScale{1, 1, 1};
        Vec2 templateTilt{};  // local x and y rotation of the template
        uint64_t spawnSerial = 0;
    };

    Member* FindFree(std::string_view templatePath);
    Member* OldestLive();
    Member* Create(SceneObject& staging, std::string_view templatePath);
    void Place(Member& member, Vec3 position, float rotationDegrees, SceneObject* parent);
    const Member* Find(const SceneObject& object) const;
    void ForgetGone();

    std::string _name;
    int _capacity = kDefaultCapacity;
    PoolFullPolicy _policy = PoolFullPolicy::Grow;
    std::vector<Member> _members;
    uint64_t _nextSerial = 1;
};

}  // namespace qe
