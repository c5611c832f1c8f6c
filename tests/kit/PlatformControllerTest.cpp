/*
 * Checks how the platform controller moves a character's box against floors, walls, one-way
 * planks, moving platforms and slopes, and how it reports the contact. Most scenes add their own
 * shapes to the fixture's floor, whose top is at y 2, let some frames pass and then compare the
 * feet with heights worked out from those shapes. Faults that may last a single frame are looked
 * for after every tick, not just at the end.
 */
#include <cmath>

#include "engine/physics/ConvexCollider.h"
#include "kit/MovingPlatform.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {
namespace {

class PlatformControllerTest : public KitWorld {};

TEST_F(PlatformControllerTest, StandingStillNeverDriftsOrLeavesTheGround) {
    Character& hero = Hero({5, 2});
    // The first contact with the floor is over after these frames, so a landing reported in the
    // loop would be a false one.
    Frames(2);
    for (int i = 0; i < 240; ++i) {
        world.Tick();
        ASSERT_FLOAT_EQ(Feet(hero).y, 2.0f) << "frame " << i;
        ASSERT_TRUE(controller->State.Grounded) << "frame " << i;
        ASSERT_FALSE(controller->State.justGotGrounded) << "frame " << i;
    }
}

TEST_F(PlatformControllerTest, AFallLandsExactlyOnTheTopAndReportsTheLandingOnce) {
    Character& hero = Hero({5, 6.3f});
    int landings = 0;
    for (int i = 0; i < 120; ++i) {
        world.Tick();
        // Counted per tick, so a flag that stayed on for a second frame, or a bounce, would make
        // the count 2.
        if (controller->State.justGotGrounded) ++landings;
    }
    EXPECT_EQ(landings, 1);
    EXPECT_FLOAT_EQ(Feet(hero).y, 2.0f);
    EXPECT_EQ(controller->StandingOn(), &tiles->Owner());
    EXPECT_EQ(controller->StandingOnLayer(), Layers::Platforms);
    EXPECT_FLOAT_EQ(controller->Speed().y, 0.0f);
}

TEST_F(PlatformControllerTest, AWallStopsTheBoxAtItsFaceAndIsReportedOnThatSide) {
    // The wall reaches from y 2 to 5, higher than the box of 1.4, and its left face is at x 10.
    tiles->Grid().FillRect(10, 2, 1, 3, qe::TileKind::Solid);
    Character& hero = Hero({7, 2});
    hero.Owner().Add<RunAbility>();
    input.axes = {1, 0};
    Frames(120);
    // The feet are at the middle of the box, so adding 0.4 gives its right edge. The tolerance
    // leaves room for a small gap at the wall.
    EXPECT_NEAR(Feet(hero).x + 0.4f, 10.0f, 0.03f);
    EXPECT_TRUE(controller->State.collidingRight);
    EXPECT_FALSE(controller->State.collidingLeft);
    EXPECT_EQ(hero.movementState.Current(), MoveState::Pushing);
}

TEST_F(PlatformControllerTest, OneWayTilesLetTheBoxUpThroughAndHoldItFromAbove) {
    oneWayTiles->Grid().FillRect(3, 4, 6, 1, qe::TileKind::OneWay);  // top at y 5
    Character& hero = Hero({5, 2});
    Frames(2);
    controller->SetVerticalSpeed(14);  // rises above the plank, then comes down on it
    Frames(90);
    EXPECT_FLOAT_EQ(Feet(hero).y, 5.0f);
    EXPECT_EQ(controller->StandingOnLayer(), Layers::OneWayPlatforms);
    // 0.3 s is 18 of the 60 frames. By the time they are over the feet must have sunk below the
    // plank's top at 5, or it would hold the box again.
    controller->IgnoreOneWayPlatformsFor(0.3f);
    Frames(60);
    EXPECT_FLOAT_EQ(Feet(hero).y, 2.0f) << "with one-way collisions off it drops back to the floor";
}

TEST_F(PlatformControllerTest, ARiderMovesWithItsPlatformWithoutSlidingOrLosingTheGround) {
    qe::SceneObject& raft = world.CreateObject("Raft");
    raft.SetLayer(Layers::MovingOneWayPlatforms);
    // The raft is 0.5 thick, so its top is at 4.75 + 0.25 = 5 and the hero starts 0.2 above it.
    raft.GetTransform().pos = {10, 4.75f, 0};
    raft.Add<qe::RectCollider>(qe::Vec2{3, 0.5f}).SetOneWay(true);
    auto& path = raft.Add<MovingPlatform>();
    path.PathElements = {{0, 0}, {8, 2}};
    path.MovementSpeed = 2;
    path.pauseAtEnds = 0;
    Character& hero = Hero({10, 5.2f});
    Frames(20);
    ASSERT_TRUE(controller->State.Grounded);
    ASSERT_TRUE(controller->State.onMovingPlatform);
    // Taken after the landing, because the raft has already moved on while the hero was dropping.
    // From here on the distance must stay the same.
    const float offset = Feet(hero).x - raft.GetTransform().Position().x;
    // With the 20 frames before it, this makes 170 frames or about 5.7 units of a path 8.2 long,
    // so the raft does not turn round during the checks.
    for (int i = 0; i < 150; ++i) {
        world.Tick();
        ASSERT_TRUE(controller->State.Grounded) << "frame " << i;
        ASSERT_NEAR(Feet(hero).x - raft.GetTransform().Position().x, offset, 1e-4f) << "frame " << i;
        ASSERT_NEAR(Feet(hero).y, raft.GetTransform().Position().y + 0.25f, 1e-4f) << "frame " << i;
    }
}

TEST_F(PlatformControllerTest, WalkingOverASlopeKeepsTheBoxOnItUpAndDown) {
    // A ramp rising 2 over 4 from x 12 to 16, then level ground at y 4, then the ramp's mirror down.
    qe::SceneObject& up = world.CreateObject("Up");
    up.SetLayer(Layers::Platforms);
    up.Add<qe::ConvexCollider>(std::vector<qe::Vec2>{{12, 2}, {16, 2}, {16, 4}});
    tiles->Grid().FillRect(16, 2, 4, 2, qe::TileKind::Solid);
    qe::SceneObject& down = world.CreateObject("Down");
    down.SetLayer(Layers::Platforms);
    down.Add<qe::ConvexCollider>(std::vector<qe::Vec2>{{20, 2}, {24, 2}, {20, 4}});
    Character& hero = Hero({9, 2});
    hero.Owner().Add<RunAbility>();
    // Lets the hero settle, so that its first contact with the floor is not counted as time in the
    // air.
    Frames(2);
    input.axes = {1, 0};
    int airborne = 0;
    float highest = 0;
    for (int i = 0; i < 150 && Feet(hero).x < 26; ++i) {
        world.Tick();
        // Even one tick off the ground counts, which catches short hops where the slope changes at
        // x 12, 16, 20 and 24.
        if (!controller->State.Grounded) ++airborne;
        highest = std::max(highest, Feet(hero).y);
    }
    EXPECT_GT(Feet(hero).x, 25.0f) << "the slope did not stop the walk";
    // Reaching 4 shows that the hero went over the ramps and not through them.
    EXPECT_NEAR(highest, 4.0f, 0.05f);
    EXPECT_EQ(airborne, 0) << "the box hopped off the slope";
}

TEST_F(PlatformControllerTest, SpeedIsCappedByMaxVelocityOnEachAxis) {
    // At 9 units per second at most, the 18 units down to the floor take at least 2 s. After 60
    // frames the hero is therefore still in the air and the downward limit is tested too.
    Character& hero = Hero({5, 20});
    controller->Parameters.MaxVelocity = {4, 9};
    controller->SetSpeed({50, 0});
    Frames(60);
    EXPECT_FLOAT_EQ(std::fabs(controller->Speed().x), 4.0f);
    // Falling speed is negative, so the limit of 9 is a lower bound here.
    EXPECT_GE(controller->Speed().y, -9.0f);
    (void)hero;
}

}  // namespace
}  // namespace kit::test
