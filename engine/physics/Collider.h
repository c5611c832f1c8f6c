#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/WorldShape.h"

namespace qe {

class Body;
class PhysicsSystem;

// A shape on a scene object that physics knows about: it blocks bodies, or as a trigger it reports
// who is inside. It takes part while the component is enabled on an active object; the object's layer
// decides whom it meets. A collider belongs to the nearest Body on its object or above it, if any;
// pairs where neither side has a body are never tested (static things do not meet each other).
class Collider : public Component {
public:
    ~Collider() override;

    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) {
        _offset = offset;
        ShapeChanged();
    }
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger) { _trigger = trigger; }
    // A one-way collider blocks and answers rays only from above, like a one-way tile.
    bool IsOneWay() const { return _oneWay; }
    void SetOneWay(bool oneWay) { _oneWay = oneWay; }
    int Layer() const;
    bool IsTiles() const { return _tiles; }
    // Increasing in creation order; orders pairs so that a replay sees the same callbacks in the same order.
    uint32_t Id() const { return _id; }

    // The shape where the transform puts it right now.
    virtual void BuildShape(WorldShape& out) const = 0;
    WorldShape ComputeShape() const {
        WorldShape shape;
        BuildShape(shape);
        return shape;
    }
    Aabb WorldBounds() const { return ComputeShape().bounds; }
    Body* AttachedBody() const;
    bool TakesPart() const { return _system != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(bool tiles = false);
    // Subclasses call it whenever their shape's own numbers change, so that physics places it again.
    void ShapeChanged() { ++_shapeRevision; }

private:
    friend class Body;
    friend class PhysicsScene;

    Vec2 _offset{};
    bool _trigger = false;
    bool _oneWay = false;
    bool _tiles = false;
    uint32_t _id = 0;
    uint32_t _shapeRevision = 0;
    mutable Body* _body = nullptr;
    mutable bool _bodyStale = true;  // a body came or went nearby; look again when asked
    PhysicsSystem* _system = nullptr;
    int _slot = -1;        // place in the scene's list of colliders
    int _proxy = -1;       // place in the last built proxy table, -1 when added since
    bool _still = false;   // its proxy is in the still part of the table
    bool _moving = false;  // seen moving without a body: kept out of the still part
};

}  // namespace qe
