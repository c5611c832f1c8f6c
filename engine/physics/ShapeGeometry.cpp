/*
 * Measures gaps between convex polygons and circles, tests points and casts rays against them.
 * Separation picks a routine by the two kinds and keeps the normal pointing from a to b;
 * CastRayAtShape makes the same choice for rays. The polygon code pairs normals[i] with the face
 * from vertices[i] to the next vertex and takes the normals as outward unit vectors, so shapes
 * must be filled that way.
 */
#include "engine/physics/ShapeGeometry.h"

#include <limits>

namespace qe {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Largest gap between a face of `a` and the vertices of `b`.
float FaceSeparation(const WorldShape& a, const WorldShape& b, int& face) {
    float best = -kInf;
    face = 0;
    for (int i = 0; i < a.count; ++i) {
        const Vec2 n = a.normals[i], v = a.vertices[i];
        float gap = kInf;
        // The vertex of b furthest behind the face decides its gap: with a spanning 0 to 1 and b
        // 0.8 to 1.8 along x, a's right face gives -0.2 and its left -1.8, so -0.2 is the better
        // of the two.
        for (int j = 0; j < b.count; ++j) gap = std::min(gap, n.Dot(b.vertices[j] - v));
        if (gap > best) {
            best = gap;
            face = i;
        }
    }
    return best;
}

float PolygonPolygon(const WorldShape& a, const WorldShape& b, Vec2& normal) {
    if (a.axisAligned && b.axisAligned) return BoxSeparation(a.bounds, b.bounds, normal);
    int faceA = 0, faceB = 0;
    const float sepA = FaceSeparation(a, b, faceA);
    const float sepB = FaceSeparation(b, a, faceB);
    // A small preference for a's faces keeps the chosen axis from flipping between steps.
    if (sepB > sepA + 1e-5f) {
        // b's face normal points out of b toward a, hence the sign.
        normal = -b.normals[faceB];
        return sepB;
    }
    normal = a.normals[faceA];
    return sepA;
}

Vec2 Direction(Vec2 from, Vec2 to, float& length) {
    const Vec2 d = to - from;
    length = d.Length();
    // Points that coincide have no direction; up is taken rather than dividing by zero.
    return length > 1e-6f ? d / length : Vec2{0, 1};
}

// The face of greatest separation, or one of its corners, is the closest feature of a convex polygon.
float PolygonCircle(const WorldShape& poly, const WorldShape& circle, Vec2& normal) {
    const Vec2 c = circle.center;
    float best = -kInf;
    int face = 0;
    for (int i = 0; i < poly.count; ++i) {
        const float s = poly.normals[i].Dot(c - poly.vertices[i]);
        if (s > best) {
            best = s;
            face = i;
        }
    }
    const Vec2 v1 = poly.vertices[face], v2 = poly.vertices[(face + 1) % poly.count];
    normal = poly.normals[face];
    // The centre is inside: 0.2 deep with radius 0.5 gives -0.7, the push that brings the whole
    // circle out.
    if (best <= 0) return best - circle.radius;
    float length = 0;
    // Before v1 the corner is nearest: from corner (1, 1) to centre (1.3, 1.4) is 0.5, where the
    // top face alone would say 0.4.
    if ((c - v1).Dot(v2 - v1) <= 0) {
        normal = Direction(v1, c, length);
        return length - circle.radius;
    }
    if ((c - v2).Dot(v1 - v2) <= 0) {
        normal = Direction(v2, c, length);
        return length - circle.radius;
    }
    return best - circle.radius;
}

bool RayPolygon(const WorldShape& s, Vec2 o, Vec2 d, float maxDistance, ShapeRayHit& hit, bool& inside) {
    // Clips the ray against every face; a start on the surface still counts as entering.
    float lower = -1e-5f, upper = maxDistance;
    int entered = -1;
    for (int i = 0; i < s.count; ++i) {
        // num / den is the distance along the ray to the face's line. Comparing num with lower *
        // den puts off the division; as den is negative on entry, num < lower * den means a later
        // entry.
        const float num = s.normals[i].Dot(s.vertices[i] - o);
        const float den = s.normals[i].Dot(d);
        if (den == 0) {
            if (num < 0) return false;
        } else if (den < 0 && num < lower * den) {
            lower = num / den;
            entered = i;
        } else if (den > 0 && num < upper * den) {
            upper = num / den;
        }
        if (upper < lower) return false;
    }
    if (entered < 0) {
        inside = true;
        return false;
    }
    hit.distance = std::max(lower, 0.0f);
    hit.normal = s.normals[entered];
    return true;
}

bool RayCircle(const WorldShape& s, Vec2 o, Vec2 d, float maxDistance, ShapeRayHit& hit, bool& inside) {
    const Vec2 m = o - s.center;
    const float b = m.Dot(d);
    const float c = m.Dot(m) - s.radius * s.radius;
    // Must come before the test of b, or a ray leaving from inside would pass for a plain miss.
    if (c < -1e-6f) {
        inside = true;
        return false;
    }
    if (b > 0) return false;
    const float disc = b * b - c;
    if (disc < 0) return false;
    // The nearer root of t*t + 2*b*t + c = 0: from (-3, 0) along (1, 0) at a unit circle on the
    // origin, b is -3, c is 8 and t is 2.
    const float t = std::max(-b - std::sqrt(disc), 0.0f);
    if (t > maxDistance) return false;
    hit.distance = t;
    hit.normal = ((o + d * t) - s.center).Normalized();
    return true;
}

}  // namespace

float BoxSeparation(const Aabb& a, const Aabb& b, Vec2& normal) {
    static constexpr Vec2 kNormals[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // a's faces, in Box order
    const float gaps[4] = {a.min.y - b.max.y, b.min.x - a.max.x, b.min.y - a.max.y, a.min.x - b.max.x};
    int face = 0;
    // On a tie the earlier face stays. Boxes apart on both axes get the larger gap, not the
    // diagonal: 3 and 4 give 4.
    for (int i = 1; i < 4; ++i)
        if (gaps[i] > gaps[face]) face = i;
    normal = kNormals[face];
    return gaps[face];
}

float Separation(const WorldShape& a, const WorldShape& b, Vec2& normal) {
    using Kind = WorldShape::Kind;
    if (a.kind == Kind::Polygon && b.kind == Kind::Polygon) return PolygonPolygon(a, b, normal);
    if (a.kind == Kind::Polygon) return PolygonCircle(a, b, normal);
    if (b.kind == Kind::Polygon) {
        // The polygon has to come first, so the roles are swapped and the normal turned back.
        const float s = PolygonCircle(b, a, normal);
        normal = -normal;
        return s;
    }
    float length = 0;
    normal = Direction(a.center, b.center, length);
    return length - a.radius - b.radius;
}

bool ShapeContains(const WorldShape& shape, Vec2 p) {
    if (!shape.bounds.Contains(p)) return false;
    if (shape.kind == WorldShape::Kind::Circle) {
        const Vec2 d = p - shape.center;
        return d.Dot(d) <= shape.radius * shape.radius;
    }
    for (int i = 0; i < shape.count; ++i)
        if (shape.normals[i].Dot(p - shape.vertices[i]) > 0) return false;
    return true;
}

bool CastRayAtShape(const WorldShape& shape, Vec2 origin, Vec2 direction, float maxDistance, ShapeRayHit& hit,
                    bool& startsInside) {
    // The helpers only ever set it to true.
    startsInside = false;
    if (shape.kind == WorldShape::Kind::Circle)
        return RayCircle(shape, origin, direction, maxDistance, hit, startsInside);
    return RayPolygon(shape, origin, direction, maxDistance, hit, startsInside);
}

}  // namespace qe
