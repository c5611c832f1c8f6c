#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace qe {

class Collider;
class CollisionMatrix;
class PhysicsScene;
struct ColliderProxy;

// Finds, each step, which colliders touch (triggers: overlap; solid ones: within the contact slop) and
// raises enter / stay / exit on every enabled component of both objects. A pair is looked for only
// where at least one side has a body. Callbacks may disable, deactivate or destroy anything: a pair that
// ends meanwhile gets its exit at once and nothing more.
class ContactTracker final {
public:
    void Step(PhysicsScene& scene, const CollisionMatrix& matrix, float slop);
    // The collider leaves physics: its pairs end now, with exits unless `notify` is false.
    void Drop(Collider& collider, bool notify);
    void Clear() { _pairs.clear(); }
    size_t PairCount() const { return _pairs.size(); }

private:
    enum class Phase : uint8_t { Enter, Stay, Exit };
    struct Pair {
        uint64_t key = 0;  // ids of a and b; a has the lower id
        Collider* a = nullptr;
        Collider* b = nullptr;
        Vec2 normal{};  // points toward a
        Vec2 point{};
        bool trigger = false;
        // Each side hears its exit only if it heard its enter.
        bool enteredA = false;
        bool enteredB = false;
        bool operator<(const Pair& o) const { return key != o.key ? key < o.key : trigger < o.trigger; }
    };
    struct Pending {
        uint64_t key;
        bool trigger;
        Phase phase;
    };

    void Detect(PhysicsScene& scene, const CollisionMatrix& matrix, float slop);
    void TestShapes(const ColliderProxy& mover, const ColliderProxy& other, float slop);
    void TestTiles(const ColliderProxy& mover, Collider& tiles, float slop);
    void Record(const ColliderProxy& self, Collider& other, uint32_t otherId, bool trigger, Vec2 normalTowardSelf,
                Vec2 point);
    void Merge();
    void Dispatch();
    Pair* Find(uint64_t key, bool trigger);
    void DeliverEnter(Pair& pair);
    void Deliver(const Pair& pair, Phase phase);
    bool NotifySide(Collider& self, Collider& other, const Pair& pair, Phase phase, bool selfIsA, uint64_t& drops);

    std::vector<Pair> _pairs;  // sorted; the pairs touching as of the last step
    std::vector<Pair> _found;
    std::vector<uint32_t> _order;  // _found's indices in pair order
    std::vector<Pair> _next;
    std::vector<Pair> _exits;
    std::vector<Pending> _pending;
    uint64_t _drops = 0;  // counts Drop calls, so that a delivery loop knows when to look again
};

}  // namespace qe
