#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/physics/BroadphaseGrid.h"
#include "engine/physics/ColliderProxy.h"

namespace qe {

class Body;
class Collider;

// The colliders and bodies taking part in physics, the proxy table of the current step and the broad
// phase over it. Colliders added since the last build are not in the grid yet; queries look at them
// one by one until the next step.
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
    const BroadphaseGrid& Grid() const { return _grid; }

    // Calls visit(collider) for every shape collider that may meet the area, each once. Not reentrant.
    template <class F>
    void ForEachCandidate(const Aabb& area, F&& visit) const {
        _grid.Query(area, [&](int i) {
            const ColliderProxy& p = _proxies[i];
            if (p.collider && p.area.Touches(area)) visit(*p.collider);
        });
        for (Collider* c : _fresh) visit(*c);
    }

private:
    template <class T>
    static void SwapRemove(std::vector<T*>& list, T& item);

    std::vector<Collider*> _colliders;  // shapes; tile colliders are kept apart
    std::vector<Collider*> _tiles;
    std::vector<Collider*> _fresh;
    std::vector<Body*> _bodies;
    std::vector<ColliderProxy> _proxies;
    std::vector<Aabb> _areas;
    BroadphaseGrid _grid;
};

}  // namespace qe
