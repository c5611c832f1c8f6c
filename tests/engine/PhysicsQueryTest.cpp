/*
 * Checks ray casts, overlap queries and shape separation against distances and normals worked out
 * by hand. The ray tests build a small scene, then feed rows of a table through one checking
 * method, so a new case is usually just a new row. Tile grids get their own scene and table,
 * because their cells are met one by one. The last test has no hand-made answers: it compares the
 * system's casts with a plain loop over the colliders of a random scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

#include "engine/physics/ConvexCollider.h"
#include "engine/physics/ShapeGeometry.h"
#include "tests/engine/PhysicsFixture.h"

namespace qe::test {
namespace {

constexpr float kRoot2 = 1.41421356f;

// One cast and its expected answer. The direction need not have unit length, while length and
// distance are in world units. With an empty expected name, distance and normal are not looked at.
struct RayCase {
    const char* name;
    Vec2 origin;
    Vec2 direction;
    float length;
    QueryFilter filter;
    const char* expected;  // object name, "" for no hit
    float distance;
    Vec2 normal;
};

QueryFilter Mask(LayerSet layers) { return QueryFilter::Layers(layers); }
// A default filter leaves triggers out, so a query has to ask for them.
QueryFilter WithTriggers() {
    QueryFilter f;
    f.triggers = true;
    return f;
}
QueryFilter FromInside() {
    QueryFilter f;
    f.hitsFromInside = true;
    return f;
}

class PhysicsRayTest : public PhysicsTest {
protected:
    // A box, a circle, a triangle, a turned box, a mirrored triangle, a far box and a trigger, each on its own layer.
    void BuildScene() {
        Box("box", {5, 0}, {2, 2}, 1);
        Disc("disc", {0, 5}, 1, 2);
        Place("triangle", {-5, 0}, 3).Add<ConvexCollider>(std::vector<Vec2>{{-1, -1}, {1, -1}, {0, 1}});
        // Turned by 45 degrees, the box becomes a diamond whose corners lie sqrt(2) from its
        // centre, so its top is at y = -5 + 1.414.
        Box("diamond", {0, -5}, {2, 2}, 4).GetTransform().angles.z = 45;
        // The negative x scale reverses the order of the corners, yet the normal must still point
        // outwards. The slope then falls to the right and passes through the object's centre, so a
        // ray coming down from y = 8 at x = 10 meets it after 3.
        Place("mirrored", {10, 5}, 5)
            .Add<ConvexCollider>(std::vector<Vec2>{{-1, -0.5f}, {1, -0.5f}, {1, 0.5f}})
            .GetTransform()
            .scale = {-1, 1, 1};
        Box("far", {8, 0}, {1, 1}, 6);
        Box("zone", {2, 10}, {2, 2}, 7).Get<Collider>()->SetTrigger(true);
    }
    void Check(const RayCase& c) {
        SCOPED_TRACE(c.name);
        const std::optional<RayHit> hit = physics.CastRay(c.origin, c.direction, c.length, c.filter);
        if (std::string(c.expected).empty()) {
            // The streamed text is evaluated only when the expectation fails, which is when there
            // is a hit to read from.
            EXPECT_FALSE(hit) << "hit " << hit->collider->Owner().Name();
            return;
        }
        // A failed ASSERT leaves this method only, so the calling loop still goes on to the
        // remaining cases.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->Owner().Name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f);
        // Rebuilds the hit point from the distance, which ties the two results together: the
        // distance must be measured along the normalised direction.
        const Vec2 expectedPoint = c.origin + c.direction.Normalized() * c.distance;
        EXPECT_NEAR(hit->point.x, expectedPoint.x, 1e-4f);
        EXPECT_NEAR(hit->point.y, expectedPoint.y, 1e-4f);
    }
};

// Distances come from the scene's geometry. The diagonal ray starts 3 * sqrt(2) from the disc's
// centre and stops one radius earlier. The triangle's right side runs from (-4, -1) to (-5, 1), so
// at y = 0 it is at x = -4.5. A start inside a shape skips that shape by default; when asked for,
// it gives distance 0 and a normal against the ray.
const RayCase kShapeCases[] = {
    {"box face", {0, 0}, {1, 0}, 10, {}, "box", 4, {-1, 0}},
    {"too short", {0, 0}, {1, 0}, 3.9f, {}, "", 0, {}},
    {"mask skips the near box", {0, 0}, {1, 0}, 10, Mask({2, 6}), "far", 7.5f, {-1, 0}},
    {"mask without anything", {0, 0}, {1, 0}, 10, Mask({2, 3}), "", 0, {}},
    {"disc from below", {0, 0}, {0, 1}, 10, {}, "disc", 4, {0, -1}},
    {"disc on the diagonal", {3, 8}, {-2, -2}, 10, {}, "disc", 3 * kRoot2 - 1, {1 / kRoot2, 1 / kRoot2}},
    {"triangle slanted side", {0, 0}, {-1, 0}, 10, {}, "triangle", 4.5f, {2 / std::sqrt(5.0f), 1 / std::sqrt(5.0f)}},
    {"turned box", {0.5f, 0}, {0, -1}, 10, {}, "diamond", 5 - kRoot2 + 0.5f, {1 / kRoot2, 1 / kRoot2}},
    {"mirrored slope", {10, 8}, {0, -1}, 10, {}, "mirrored", 3, {1 / std::sqrt(5.0f), 2 / std::sqrt(5.0f)}},
    {"start inside passes over", {5, 0}, {1, 0}, 10, {}, "far", 2.5f, {-1, 0}},
    {"start inside reported", {5, 0}, {1, 0}, 10, FromInside(), "box", 0, {-1, 0}},
    {"inside the disc only", {0, 5}, {0, 1}, 10, {}, "", 0, {}},
    {"triggers left out", {2, 0}, {0, 1}, 20, {}, "", 0, {}},
    {"triggers asked for", {2, 0}, {0, 1}, 20, WithTriggers(), "zone", 9, {0, -1}},
};

TEST_F(PhysicsRayTest, HitsTheNearestShapeThatTheFilterAllows) {
    BuildScene();
    // Fresh colliders are found before any step; after a rebuild they come from the grid.
    for (const RayCase& c : kShapeCases) Check(c);
    physics.SyncTransforms();
    for (const RayCase& c : kShapeCases) Check(c);
}

TEST_F(PhysicsRayTest, IgnoresTheCastersOwnObject) {
    BuildScene();
    QueryFilter f;
    // The ray starts outside the box and would meet it at 4, so reaching the far box at 7.5 is due
    // to this field alone.
    f.ignore = world.FindByName("box");
    Check({"ignore", {0, 0}, {1, 0}, 10, f, "far", 7.5f, {-1, 0}});
}

TEST_F(PhysicsRayTest, ReportsEveryShapeAlongTheRayNearestFirst) {
    BuildScene();
    std::vector<RayHit> hits;
    // Along y = 0 the ray enters the triangle at x = -5.5, the box at 4 and the far box at 7.5,
    // which are 4.5, 14 and 17.5 from the start. The fraction is the distance over the ray's
    // length, so 14 / 30 for the box.
    ASSERT_EQ(physics.CastRayAll({-10, 0}, {1, 0}, 30, hits), 3u);
    EXPECT_EQ(hits[0].collider->Owner().Name(), "triangle");
    EXPECT_EQ(hits[1].collider->Owner().Name(), "box");
    EXPECT_EQ(hits[2].collider->Owner().Name(), "far");
    EXPECT_NEAR(hits[1].fraction, 14.0f / 30, 1e-5f);
}

// Floor along row 0, a one-way cell at (3, 3), a wall in column 6 (rows 1-3).
class PhysicsTileRayTest : public PhysicsRayTest {
protected:
    // Layer 6 matters to the masked case below. Cells are one unit wide and the origin is zero, so
    // the one-way cell spans 3 to 4 on both axes.
    void SetUp() override {
        auto& tiles = Tiles(8, 6, {}, 6);
        tiles.Grid().SetCell(3, 3, TileKind::OneWay);
        tiles.Grid().FillRect(6, 1, 1, 3, TileKind::Solid);
    }
};

// One-way surfaces count by default; this filter looks straight through them.
QueryFilter NoOneWay() {
    QueryFilter f;
    f.oneWay = false;
    return f;
}

// From y = 5.5 the one-way top at y = 4 is 1.5 away and the floor at y = 1 is 4.5 away. A sideways
// ray passes the one-way cell and goes on to the wall at x = 6. A ray starting inside the floor
// skips just its own cell and stops at the next one's left side, 0.5 further on. The diagonal
// drops 4.5 units and so travels 4.5 * sqrt(2).
const RayCase kTileCases[] = {
    {"one-way from above", {3.5f, 5.5f}, {0, -1}, 10, {}, "tiles", 1.5f, {0, 1}},
    {"one-way left out", {3.5f, 5.5f}, {0, -1}, 10, NoOneWay(), "tiles", 4.5f, {0, 1}},
    {"one-way from below", {3.5f, 2.5f}, {0, 1}, 10, {}, "", 0, {}},
    {"one-way from the side", {1.5f, 3.5f}, {1, 0}, 10, {}, "tiles", 4.5f, {-1, 0}},
    {"inside the one-way cell", {3.5f, 3.5f}, {0, -1}, 10, {}, "tiles", 2.5f, {0, 1}},
    {"start on the floor's top", {2.5f, 1}, {0, -1}, 10, {}, "tiles", 0, {0, 1}},
    {"inside the floor", {0.5f, 0.5f}, {1, 0}, 10, {}, "tiles", 0.5f, {-1, 0}},
    {"from left of the grid", {-3, 0.5f}, {1, 0}, 10, {}, "tiles", 3, {-1, 0}},
    {"from above the grid", {2.5f, 10}, {0, -1}, 20, {}, "tiles", 9, {0, 1}},
    {"diagonal onto the floor", {0.25f, 5.5f}, {1, -1}, 20, {}, "tiles", 4.5f * kRoot2, {0, 1}},
    {"layer masked out", {2.5f, 5}, {0, -1}, 10, Mask({1}), "", 0, {}},
    {"short of the floor", {2.5f, 5}, {0, -1}, 3.9f, {}, "", 0, {}},
};

TEST_F(PhysicsTileRayTest, MeetsSolidCellsAndOneWayCellsOnlyFromAbove) {
    for (const RayCase& c : kTileCases) Check(c);
}

TEST_F(PhysicsTileRayTest, TellsWhichCellWasHit) {
    const std::optional<RayHit> hit = physics.CastRay({3.5f, 5.5f}, {0, -1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->tile);
    EXPECT_EQ(hit->cellX, 3);
    EXPECT_EQ(hit->cellY, 3);
    EXPECT_EQ(hit->cellKind, TileKind::OneWay);
}

TEST_F(PhysicsRayTest, OneWayColliderAnswersOnlyFromAbove) {
    // The ledge's top is at y = 0.5, hence 2.5 from a start at y = 3. Unlike a solid box it lets
    // rays from below and from the side through.
    Box("ledge", {0, 0}, {4, 1}).Get<Collider>()->SetOneWay(true);
    Check({"down onto it", {0, 3}, {0, -1}, 10, {}, "ledge", 2.5f, {0, 1}});
    Check({"up through it", {0, -3}, {0, 1}, 10, {}, "", 0, {}});
    Check({"into its side", {-5, 0}, {1, 0}, 10, {}, "", 0, {}});
}

TEST_F(PhysicsRayTest, OverlapQueriesHonourShapeMaskTriggersAndTiles) {
    BuildScene();
    auto& tiles = Tiles(4, 2, {-20, -20}, 8);
    tiles.Grid().SetCell(1, 1, TileKind::OneWay);
    std::vector<Collider*> found;
    EXPECT_EQ(physics.FindAllInBox({4, 0}, {0.5f, 0.5f}, found), 1u);  // inside the box, its edge at 4
    // The size is the full width: 3.7 + 0.25 = 3.95 falls short of the face at 4. Turned by 45
    // degrees the half diagonal is 0.354, which reaches 4.054. The result counts this call alone,
    // although the same vector is passed again.
    EXPECT_EQ(physics.FindAllInBox({3.7f, 0}, {0.5f, 0.5f}, found), 0u);
    // Turned 45 degrees the same query box reaches past x = 4.
    EXPECT_EQ(physics.FindAllInBox({3.7f, 0}, {0.5f, 0.5f}, found, {}, 45), 1u);
    // The disc's lowest point is y = 4, so a radius of 0.6 reaches 4.1 and one of 0.4 ends at 3.9.
    EXPECT_NE(physics.FindInCircle({0, 3.5f}, 0.6f), nullptr);
    EXPECT_EQ(physics.FindInCircle({0, 3.5f}, 0.4f), nullptr);
    EXPECT_EQ(physics.FindInCircle({0, 3.5f}, 0.6f, Mask({1})), nullptr);
    EXPECT_EQ(physics.FindAtPoint({2, 10}), nullptr);
    EXPECT_NE(physics.FindAtPoint({2, 10}, WithTriggers()), nullptr);
    EXPECT_EQ(physics.FindAtPoint({-18.5f, -18.5f}), &tiles);
    EXPECT_EQ(physics.FindAtPoint({-18.5f, -18.5f}, NoOneWay()), nullptr);
    // Covers y from -19.9 to -19.1, within the floor row; one unit higher the box lies above the
    // floor and to the right of the one-way cell.
    EXPECT_EQ(physics.FindInBox({-17, -19.5f}, {1, 0.8f}), &tiles);
    EXPECT_EQ(physics.FindInBox({-17, -18.5f}, {1, 0.8f}), nullptr);
    EXPECT_EQ(physics.FindAllInCircle({3, 0}, 6, found), 4u);  // box, disc, far, diamond
}

TEST(PhysicsGeometryTest, SeparationIsTheSmallestPushAndPointsFromFirstToSecond) {
    const WorldShape floor = WorldShape::Box({0, 0}, {5, 0.5f});
    Vec2 n;
    // The floor's top is at 0.5 and the box's bottom at 0.4, so they overlap by 0.1. Overlap is
    // negative, a gap positive.
    EXPECT_NEAR(Separation(floor, WorldShape::Box({1, 0.9f}, {0.5f, 0.5f}), n), -0.1f, 1e-5f);
    EXPECT_EQ(n, Vec2(0, 1));
    EXPECT_NEAR(Separation(floor, WorldShape::Circle({0, -1.25f}, 0.5f), n), 0.25f, 1e-5f);
    EXPECT_EQ(n, Vec2(0, -1));
    // Beyond the corner the circle is nearest to the corner, not to a face.
    EXPECT_NEAR(Separation(floor, WorldShape::Circle({6, 1.5f}, 0.5f), n), std::sqrt(2.0f) - 0.5f, 1e-5f);
    EXPECT_NEAR(n.x, 1 / kRoot2, 1e-5f);
    EXPECT_NEAR(Separation(WorldShape::Circle({0, 0}, 1), WorldShape::Circle({3, 0}, 1), n), 1, 1e-5f);
    EXPECT_EQ(n, Vec2(1, 0));
}

// The grid must never hide a collider: compare with testing every collider, also after objects have been
// moved by code since the last rebuild.
TEST_F(PhysicsRayTest, BroadPhaseFindsWhatTestingEveryColliderFinds) {
    // The fixed seed repeats the same scene on each run, though another standard library may draw
    // other values from the distributions.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-40, 40), size(0.2f, 3), angle(0, 90), unit(-1, 1);
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 300; ++i) {
        const std::string name = std::to_string(i);
        SceneObject& o = i % 3 ? Box(name, {pos(rng), pos(rng)}, {size(rng), size(rng)})
                               : Disc(name, {pos(rng), pos(rng)}, size(rng) * 0.5f);
        if (i % 5 == 0) o.GetTransform().angles.z = angle(rng);
        if (i % 2) o.Add<Body>().SetVelocity({unit(rng) * 30, unit(rng) * 30});
        objects.push_back(&o);
    }
    physics.Simulate(1 / 60.0f);
    // Moved after the step and without a sync, so the grid still holds the old places while
    // ComputeShape is called on the new ones. The shift is at most 0.4 per axis.
    for (SceneObject* o : objects)
        if (o->Get<Body>()) o->GetTransform().pos += Vec3{unit(rng) * 0.4f, unit(rng) * 0.4f, 0};
    for (int r = 0; r < 500; ++r) {
        const Vec2 origin{pos(rng), pos(rng)}, dir = Vec2{unit(rng), unit(rng)}.Normalized();
        const float length = 1 + size(rng) * 10;
        // The query normalises again; the same rounding keeps grazing hits comparable.
        const Vec2 unit = dir.Normalized();
        // Infinity stands for no hit, which lets one isfinite test be compared with the optional's
        // has_value.
        float best = INFINITY;
        for (SceneObject* o : objects) {
            ShapeRayHit h;
            bool inside = false;
            if (CastRayAtShape(o->Get<Collider>()->ComputeShape(), origin, unit, length, h, inside))
                best = std::min(best, h.distance);
        }
        const std::optional<RayHit> hit = physics.CastRay(origin, dir, length);
        ASSERT_EQ(hit.has_value(), std::isfinite(best)) << "ray " << r;
        if (hit) {
            EXPECT_NEAR(hit->distance, best, 1e-5f) << "ray " << r;
        }
    }
}

}  // namespace
}  // namespace qe::test
