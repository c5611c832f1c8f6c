#pragma once
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace qe {

class SceneObject;

// 2D affine matrix: [a c tx; b d ty].
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Affine2D operator*(const Affine2D& o) const;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D Inverse() const;
    static Affine2D TRS(Vec2 translation, float degrees, Vec2 scale);
};

// Position, rotation (degrees, about z for the 2D game) and scale of a scene object, relative to its parent.
// z of a position orders drawing and adds up along the hierarchy.
class Transform final {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Owner() const { return _owner; }

    Vec3 pos{};
    Vec3 angles{};  // degrees
    Vec3 scale{1, 1, 1};

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;  // world rotation about z, degrees
    void SetRotation(float worldDegrees);
    Vec3 WorldScale() const;
    Affine2D LocalToWorld() const;
    Vec3 ToWorld(Vec3 local) const;
    Vec3 ToLocal(Vec3 world) const;
    void Translate(Vec3 delta) { SetPosition(Position() + delta); }

    Transform* Parent() const { return _parent; }
    // Keeps the world position when asked (the usual case for re-parenting at run time).
    void SetParent(Transform* parent, bool keepWorldPosition = true);
    size_t ChildCount() const { return _children.size(); }
    Transform* ChildAt(size_t index) const { return index < _children.size() ? _children[index] : nullptr; }
    const std::vector<Transform*>& Children() const { return _children; }
    // Finds a descendant by a slash-separated path of names, e.g. "BG/Shadow".
    Transform* Find(std::string_view path) const;
    size_t OrderIndex() const;
    void SetOrderIndex(size_t index);
    void MoveToEnd();
    void MoveToStart() { SetOrderIndex(0); }
    Transform& Root();
    bool IsChildOf(const Transform& other) const;

private:
    friend class World;
    void DetachFromParent();

    SceneObject& _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

}  // namespace qe
