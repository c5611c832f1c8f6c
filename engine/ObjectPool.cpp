/*
 * Reuses scene objects built from templates, by switching them off and on again. Spawn drops dead
 * members, looks for an inactive one of the same template, applies the full-pool policy, creates
 * an instance if needed, and then places and activates it. Members stay in _members while
 * inactive, and growing serials record the order of spawns.
 */
#include "engine/ObjectPool.h"

#include <algorithm>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/TweenSystem.h"
#include "engine/World.h"

namespace qe {
namespace {

// An object being destroyed may still be referenced, but must be neither reused nor counted.
bool Usable(const Ref<SceneObject>& ref) { return ref && !ref->IsDestroying(); }

}  // namespace

void ObjectPool::Configure(int capacity, PoolFullPolicy policy) {
    _capacity = std::max(0, capacity);
    _policy = policy;
}

void ObjectPool::TakeBack(SceneObject& object) {
    // A tween left running would fight the next spawn's own animation.
    if (auto* tweens = object.GetWorld().GetSystem<TweenSystem>()) tweens->StopTree(object);
    object.SetLive(false);
}

SceneObject* ObjectPool::Spawn(SceneObject& staging, std::string_view templatePath, Vec3 position,
                               float rotationDegrees, SceneObject* parent) {
    ForgetGone();
    Member* member = FindFree(templatePath);
    // The policy matters only when no inactive member fits; reusing one is allowed even at
    // capacity.
    if (!member && LiveCount() >= static_cast<size_t>(_capacity)) {
        if (_policy == PoolFullPolicy::Skip) return nullptr;
        // The template is checked first, so no live object is taken back for a spawn that cannot
        // succeed.
        if (_policy == PoolFullPolicy::ReuseOldest && Resources::HasTemplate(templatePath)) {
            // The oldest may come from another template. FindFree then finds nothing and Create
            // adds a member, so the pool can hold more members than its capacity.
            if (Member* oldest = OldestLive()) TakeBack(*oldest->object);
            member = FindFree(templatePath);
        }
    }
    if (!member) member = Create(staging, templatePath);
    if (!member) return nullptr;
    // OnEnable may spawn into this pool and move the members, so the object is taken first.
    SceneObject* object = member->object.Get();
    Place(*member, position, rotationDegrees, parent);
    return object;
}

ObjectPool::Member* ObjectPool::FindFree(std::string_view templatePath) {
    for (Member& m : _members)
        if (Usable(m.object) && !m.object->IsLive() && m.templatePath == templatePath) return &m;
    return nullptr;
}

ObjectPool::Member* ObjectPool::OldestLive() {
    Member* oldest = nullptr;
    // With live serials 5 and 7, the object with 5 is chosen.
    for (Member& m : _members)
        if (Usable(m.object) && m.object->IsLive() && (!oldest || m.spawnSerial < oldest->spawnSerial)) oldest = &m;
    return oldest;
}

ObjectPool::Member* ObjectPool::Create(SceneObject& staging, std::string_view templatePath) {
    SceneObject* object = Resources::CreateFromTemplate(templatePath, staging.GetWorld(), &staging);
    if (!object) return nullptr;
    // Scale and tilt are recorded before any use, so Place can undo what an earlier life changed.
    const Transform& t = object->GetTransform();
    object->SetLive(false);
    _members.push_back({Ref<SceneObject>(object),
                        std::string(templatePath),
                        t.scale,
                        {t.angles.x, t.angles.y},
                        0});
    // Valid only until _members next changes, as a vector may move its elements.
    return &_members.back();
}

void ObjectPool::Place(Member& member, Vec3 position, float rotationDegrees, SceneObject* parent) {
    SceneObject& object = *member.object;
    object.SetLive(false);
    // The parent comes first, because the position set below is a world position.
    object.SetParent(parent, false);
    Transform& t = object.GetTransform();
    t.angles = {member.templateTilt.x, member.templateTilt.y, 0};
    t.scale = member.templateScale;
    t.SetRotation(rotationDegrees);
    t.SetPosition(position);
    // Set before activation, so OnEnable already sees the new serial. A delayed despawn that
    // remembers the old one can tell that the object was reused.
    member.spawnSerial = _nextSerial++;
    // Must stay last: OnEnable may spawn here and leave `member` dangling.
    object.SetLive(true);
}

const ObjectPool::Member* ObjectPool::Find(const SceneObject& object) const {
    for (const Member& m : _members)
        if (m.object == &object) return &m;
    return nullptr;
}

bool ObjectPool::Contains(const SceneObject& object) const { return Find(object) != nullptr; }

bool ObjectPool::IsSpawned(const SceneObject& object) const {
    return Contains(object) && object.IsLive() && !object.IsDestroying();
}

uint64_t ObjectPool::SpawnSerial(const SceneObject& object) const {
    const Member* m = Find(object);
    return m ? m->spawnSerial : 0;
}

size_t ObjectPool::LiveCount() const {
    return static_cast<size_t>(std::count_if(
        _members.begin(), _members.end(), [](const Member& m) { return Usable(m.object) && m.object->IsLive(); }));
}

size_t ObjectPool::MemberCount() const {
    return static_cast<size_t>(
        std::count_if(_members.begin(), _members.end(), [](const Member& m) { return Usable(m.object); }));
}

void ObjectPool::ForgetGone() {
    std::erase_if(_members, [](const Member& m) { return !m.object; });
}

void ObjectPool::ForgetUnloading() {
    // KeptAcrossLoads is asked only when the reference still holds an object.
    std::erase_if(_members, [](const Member& m) { return !m.object || !m.object->KeptAcrossLoads(); });
}

}  // namespace qe
