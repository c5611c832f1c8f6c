#pragma once
#include <array>
#include <vector>

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/physics/BroadphaseGrid.h"
#include "engine/physics/ColliderProxy.h"

namespace qe {

class Body;
class Collider;

// The colliders and bodies taking part in physics, the proxy table of the current step and the broad
// phase over it. Colliders added since the last build are not in the grid yet; queries look at them
// one by one until the next step.
//
// Most colliders of a level never move (tiles aside: pickups, checkpoints, slopes, goals). Those without a
// body keep their proxies at the front of the table, in a grid of their own that is built again only when
// one of them comes, goes or changes. Every step checks them against their proxies; one seen moving (a
// platform on a path, a coin pulled by a magnet) joins the bodies' part, whose grid is built every step.
class PhysicsScene final {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Body& body);
    void Remove(Body& body);

    const std::vector<Collider*>& Colliders() const { return _colliders; }
    const std::vector<Collider*>& TileColliders() const { return _tiles; }
    const std::vector<Body*>& Bodies() const { return _bodies; }

    // Rebuilds the proxies and the grid from the transforms as they are now. A dynamic body's area reaches
    // as far as it can move in `dt`, so the grid stays valid after the solver has moved it.
    void Build(Vec2 gravity, float dt);
    // After the solver: a body pushed out of a deep overlap may have left its area; the grid follows it.
    void RefreshMovedAreas();
    std::vector<ColliderProxy>& Proxies() { return _proxies; }
    const std::vector<ColliderProxy>& Proxies() const { return _proxies; }
    // How many proxies at the front of the table belong to still colliders, and how often that part was
    // built (for tests and statistics).
    size_t StillCount() const { return _stillCount; }
    size_t StillBuilds() const { return _stillBuilds; }

    // Calls visit(index) for every proxy whose grid cells meet the area, each once. Not reentrant.
    template <class F>
    void Query(const Aabb& area, F&& visit) const {
        _stillGrid.Query(area, visit);
        const int first = static_cast<int>(_stillCount);
        _movingGrid.Query(area, [&](int i) { visit(first + i); });
    }
    // Calls visit(collider) for every shape collider that may meet the area, each once. Not reentrant.
    template <class F>
    void ForEachCandidate(const Aabb& area, F&& visit) const {
        Query(area, [&](int i) {
            const ColliderProxy& p = _proxies[i];
            if (p.collider && p.area.Touches(area)) visit(*p.collider);
        });
        for (Collider* c : _fresh) visit(*c);
    }

private:
    // What placed a still collider: its shape's own numbers and the local transforms up its parent chain.
    // While they are the same the shape is the same, which is far cheaper to see than rebuilding it.
    struct StillPose {
        static constexpr int kDepth = 4;
        struct Link {
            const Transform* transform;
            Vec3 pos, angles, scale;
        };
        std::array<Link, kDepth> chain;
        int depth = -1;  // -1: a deeper chain, whose shape is rebuilt and compared instead
        uint32_t shapeRevision = 0;
    };
    static StillPose PoseOf(const Collider& c);
    static bool SamePose(const StillPose& pose, const Collider& c);

    template <class T>
    static void SwapRemove(std::vector<T*>& list, T& item);
    // False when the collider no longer matches its still proxy (moved, got a body, changed its flags).
    bool StillMatches(Collider& c, const ColliderProxy& p);
    void BuildStill();
    void FillProxy(Collider& c, ColliderProxy& p, int index) const;

    std::vector<Collider*> _colliders;  // shapes; tile colliders are kept apart
    std::vector<Collider*> _tiles;
    std::vector<Collider*> _fresh;
    std::vector<Body*> _bodies;
    std::vector<ColliderProxy> _proxies;
    std::vector<Aabb> _stillAreas;
    std::vector<StillPose> _stillPoses;
    std::vector<Aabb> _movingAreas;
    BroadphaseGrid _stillGrid;
    BroadphaseGrid _movingGrid;
    size_t _stillCount = 0;
    size_t _stillBuilds = 0;
    bool _stillDirty = true;
    WorldShape _scratch;
};

}  // namespace qe
