/*
 * Steps small physics scenes for a fixed number of frames and checks where bodies end up, how fast
 * they move and what they touch. The tile maps come with a solid floor row whose top is at y = 1,
 * and crates are one unit wide, so a resting crate has its centre half a unit above whatever
 * carries it. Scenes are stepped through world ticks of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Time.h"
#include "tests/engine/PhysicsFixture.h"

namespace qe::test {
namespace {

class PhysicsBodyTest : public PhysicsTest {
protected:
    Body& Crate(Vec2 at, Vec2 velocity = {}) {
        auto& body = Box("crate", at).Add<Body>();
        body.SetVelocity(velocity);
        return body;
    }
    float Y(Body& b) { return PositionOf(b.Owner()).y; }
};

TEST_F(PhysicsBodyTest, FallsOntoSolidTilesAndRestsWithoutJitter) {
    Tiles(20, 5);
    Body& crate = Crate({5, 4});
    // Has to be set before the fall, so that the landing itself is in the log counted at the end.
    Record(crate.Owner());
    Ticks(60);
    // Ends the test if the crate has not settled, because the jitter measured below only means
    // something from rest.
    ASSERT_NEAR(Y(crate), 1.5f, 1e-4f);
    float low = Y(crate), high = Y(crate);
    for (int i = 0; i < 120; ++i) {
        world.Tick();
        low = std::min(low, Y(crate));
        high = std::max(high, Y(crate));
        ASSERT_TRUE(crate.LastContacts().below) << "frame " << i;
    }
    EXPECT_LT(high - low, 1e-5f);
    EXPECT_EQ(crate.Velocity().y, 0);
    // One landing, then a steady contact: resting must not flicker between exit and enter.
    EXPECT_EQ(std::count(log.begin(), log.end(), "crate hit tiles"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "crate part tiles"), 0);
}

TEST_F(PhysicsBodyTest, OneWayTilesHoldFromAboveAndLetThroughFromBelow) {
    auto& tiles = Tiles(20, 10);
    tiles.Grid().FillRect(0, 4, 20, 1, TileKind::OneWay);  // a ledge with its top at y = 5
    Body& dropped = Crate({3, 8});
    Body& launched = Crate({10, 1.5f}, {0, 20});  // from the floor, up through the ledge, then down onto it
    Ticks(150);
    EXPECT_NEAR(Y(dropped), 5.5f, 1e-4f);
    EXPECT_NEAR(Y(launched), 5.5f, 1e-4f);
    EXPECT_TRUE(launched.LastContacts().below);
}

TEST_F(PhysicsBodyTest, FastFallDoesNotTunnelThroughAThinFloor) {
    auto& tiles = Tiles(10, 20);
    // Clears the default floor, so that only the thin one can stop the crate.
    tiles.Grid().FillRect(0, 0, 10, 1, TileKind::Empty);
    tiles.Grid().FillRect(0, 5, 10, 1, TileKind::Solid);  // one cell thick, top at y = 6
    Body& crate = Crate({4, 18}, {0, -400});              // nearly seven units per step
    Ticks(10);
    EXPECT_NEAR(Y(crate), 6.5f, 1e-4f);
}

TEST_F(PhysicsBodyTest, SlidesAcrossTileSeamsAndStopsAtAWall) {
    auto& tiles = Tiles(30, 5);
    tiles.Grid().FillRect(20, 1, 1, 3, TileKind::Solid);  // wall with its left face at x = 20
    Body& crate = Crate({2.5f, 1.5f}, {6, 0});
    crate.SetGravityScale(1);
    // Six units per second for 60 frames takes the crate from 2.5 to 8.5.
    Ticks(60);  // six units over six cell seams
    EXPECT_EQ(crate.Velocity().x, 6) << "caught on a seam between floor cells";
    EXPECT_NEAR(PositionOf(crate.Owner()).x, 8.5f, 1e-3f);
    // Unhindered it would go 18 units further, to 26.5; the wall at 20 stops its centre half a
    // width earlier, at 19.5.
    Ticks(180);
    EXPECT_NEAR(PositionOf(crate.Owner()).x, 19.5f, 1e-4f);
    EXPECT_EQ(crate.Velocity().x, 0);
    EXPECT_TRUE(crate.LastContacts().below);
}

TEST_F(PhysicsBodyTest, RestsOnASolidColliderAndLandsOnAOneWayOneOnlyFromAbove) {
    Box("ground", {0, 0}, {20, 1});
    // The ledge is centred at 4 and half a unit high, so its top is 4.25 and the jumper rests at
    // 4.75.
    Box("ledge", {5, 4}, {4, 0.5f}).Get<Collider>()->SetOneWay(true);  // top at y = 4.25
    Body& crate = Crate({0, 3});
    Body& jumper = Crate({5, 1}, {0, 16});
    Ticks(120);
    EXPECT_NEAR(Y(crate), 1.0f, 1e-3f);
    EXPECT_NEAR(Y(jumper), 4.75f, 1e-3f);
    const float settled = Y(crate);
    Ticks(60);
    EXPECT_NEAR(Y(crate), settled, 1e-5f);
}

TEST_F(PhysicsBodyTest, KinematicBodyIgnoresGravityAndWallsAndPushesDynamicOnes) {
    Tiles(20, 5);
    auto& pusher = Box("pusher", {2, 1.5f}).Add<Body>();
    pusher.SetKinematic(true);
    // Half a second at this speed moves the pusher from (2, 1.5) to (3.5, 0), straight through the
    // floor. Its right side then stands at 4, past the crate's starting centre of 3.5.
    pusher.SetVelocity({3, -3});
    Body& crate = Crate({3.5f, 1.5f});
    Ticks(30);  // the pusher sinks into the floor on purpose and shoves the crate along
    EXPECT_NEAR(PositionOf(pusher.Owner()).x, 3.5f, 1e-4f);
    EXPECT_NEAR(Y(pusher), 0, 1e-4f);
    EXPECT_GT(PositionOf(crate.Owner()).x, 3.9f);
    EXPECT_NEAR(Y(crate), 1.5f, 1e-4f);
}

TEST_F(PhysicsBodyTest, NothingMovesWhileTimeIsStopped) {
    Tiles(10, 10);
    Body& crate = Crate({5, 8}, {2, 0});
    // The scale is global, so it is set back to 1 below before the step that must move the crate
    // again.
    Time::SetScale(0);
    Ticks(30);
    // Compared exactly: with time stopped, neither gravity nor the sideways velocity may add even
    // a rounding error.
    EXPECT_EQ(PositionOf(crate.Owner()), Vec2(5, 8));
    Time::SetScale(1);
    world.Tick();
    EXPECT_LT(Y(crate), 8);
}

TEST_F(PhysicsBodyTest, CollisionMatrixLetsABodyFallThroughTilesOfAnIgnoredLayer) {
    Tiles(10, 5, {}, 2);
    Body& crate = Crate({5, 3});
    crate.Owner().SetLayer(1);
    // Switches off contact between the crate's layer 1 and the tiles' layer 2, so the crate drops
    // past the floor to below y = 0.
    physics.Matrix().Set(1, 2, false);
    Ticks(60);
    EXPECT_LT(Y(crate), 0);
}

}  // namespace
}  // namespace qe::test
