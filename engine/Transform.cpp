/*
 * Places scene objects in a 2D hierarchy by combining local position, angle and scale with those
 * of the ancestors. World values are worked out on each call by recursing through _parent, with
 * nothing cached, so a changed local field shows at once in the whole subtree. World setters go
 * the other way and store the local value that yields the requested one. _parent and _children
 * mirror each other and must change together.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace qe {

// Applies o first, then this matrix, which is why LocalToWorld puts the parent on the left.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::Inverse() const {
    const float det = a * d - b * c;
    // A zero scale flattens the matrix and leaves no inverse. The identity is returned instead, so
    // callers get their point back unchanged.
    if (std::fabs(det) < 1e-12f) return {};
    const float inv = 1.0f / det;
    Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2D Affine2D::TRS(Vec2 t, float degrees, Vec2 s) {
    const float rad = degrees * kDeg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    // Scales, then rotates, then translates. 90 degrees with scale {2, 1} gives a = 0, b = 2, c =
    // -1, d = 0, up to rounding.
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine2D Transform::LocalToWorld() const {
    Affine2D local = Affine2D::TRS(pos.XY(), angles.z, scale.XY());
    return _parent ? _parent->LocalToWorld() * local : local;
}

Vec3 Transform::Position() const {
    if (!_parent) return pos;
    const Vec2 p = _parent->LocalToWorld().Apply(pos.XY());
    return {p.x, p.y, _parent->Position().z + pos.z};
}

void Transform::SetPosition(Vec3 world) {
    if (!_parent) {
        pos = world;
        return;
    }
    const Vec2 p = _parent->LocalToWorld().Inverse().Apply(world.XY());
    pos = {p.x, p.y, world.z - _parent->Position().z};
}

float Transform::Rotation() const {
    return angles.z + (_parent ? _parent->Rotation() : 0.0f);
}

void Transform::SetRotation(float worldDegrees) {
    angles.z = worldDegrees - (_parent ? _parent->Rotation() : 0.0f);
}

Vec3 Transform::WorldScale() const {
    return _parent ? _parent->WorldScale().Scaled(scale) : scale;
}

Vec3 Transform::ToWorld(Vec3 local) const {
    const Vec2 p = LocalToWorld().Apply(local.XY());
    return {p.x, p.y, Position().z + local.z};
}

Vec3 Transform::ToLocal(Vec3 world) const {
    const Vec2 p = LocalToWorld().Inverse().Apply(world.XY());
    return {p.x, p.y, world.z - Position().z};
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPosition) {
    // Parenting to itself or to a descendant would close a loop and make the upward recursion
    // endless, so such calls are ignored.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(*this))) return;
    // Read before detaching, because all three values depend on the old parent.
    const Vec3 world = Position();
    const float rotation = Rotation();
    const Vec3 worldScale = WorldScale();
    DetachFromParent();
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    if (keepWorldPosition) {
        SetPosition(world);
        SetRotation(rotation);
        const Vec3 ps = parent ? parent->WorldScale() : Vec3{1, 1, 1};
        // A world scale of 2 under a parent scale of 4 is stored as 0.5. An axis the parent scales
        // to 0 stores 0 rather than dividing by zero.
        scale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                 ps.z != 0 ? worldScale.z / ps.z : 0};
    }
    _owner.RefreshLiveInTree();
}

// An empty path returns this transform. Each level takes the first child of that name and never
// backtracks, so with two children called BG, just the first is searched for Shadow.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->_children)
            if (child->_owner.Name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

size_t Transform::OrderIndex() const {
    if (!_parent) return 0;
    const auto& s = _parent->_children;
    return static_cast<size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetOrderIndex(size_t index) {
    if (!_parent) return;
    auto& s = _parent->_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index counts the siblings left after removal: moving A to 1 in [A, B, C] gives [B, A,
    // C]. Larger values are clamped, which MoveToEnd relies on.
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(std::min(index, s.size())), this);
}

void Transform::MoveToEnd() {
    if (_parent) SetOrderIndex(_parent->_children.size());
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

}  // namespace qe
