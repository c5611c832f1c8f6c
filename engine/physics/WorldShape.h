#pragma once
#include <array>
#include <cstdint>

#include "engine/Math.h"
#include "engine/physics/Aabb.h"

namespace qe {

// A collider's shape placed in the world: a circle, or a convex polygon wound counter-clockwise
// with its outward edge normals. Colliders rebuild it from their transform; the solver moves it.
struct WorldShape {
    static constexpr int kMaxVertices = 12;
    enum class Kind : uint8_t { Circle, Polygon };

    Kind kind = Kind::Polygon;
    bool axisAligned = false;  // an unrotated box, whose bounds are exactly the shape
    int count = 0;
    Aabb bounds{};
    Vec2 center{};
    float radius = 0;
    std::array<Vec2, kMaxVertices> vertices{};
    std::array<Vec2, kMaxVertices> normals{};  // normals[i] belongs to the edge vertices[i] -> vertices[i + 1]

    static WorldShape Circle(Vec2 center, float radius);
    static WorldShape Box(Vec2 center, Vec2 halfSize);
    // Any winding; the points must form a convex polygon of 3 to kMaxVertices corners.
    static WorldShape Polygon(const Vec2* points, int count);
    // The same in place, for the per-step rebuild that should not copy shapes around.
    void SetCircle(Vec2 center, float radius);
    void SetBox(Vec2 center, Vec2 halfSize);
    void SetPolygon(const Vec2* points, int count);
    void Translate(Vec2 delta);
};

}  // namespace qe
