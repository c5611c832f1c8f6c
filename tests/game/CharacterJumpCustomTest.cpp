/*
 * Drives a hero through scripted input, frame by frame, and checks how many jumps it gets, when a
 * press is ignored and how an early release shortens the rise. The tests spawn a hero, set input,
 * run frames and then compare the jump counter, NumberOfJumpsLeft and the effects recorded by
 * EffectProbe. Input stays as it was last set, so a test that raises input.jump by hand must also
 * lower it before the next press can count as new.
 */
#include <cmath>
#include <vector>

#include "kit/Character.h"
#include "tests/game/HeroFixture.h"

namespace game::test {
namespace {

class CharacterJumpCustomTest : public HeroWorld {};

// The object is built on its own, without a hero, so the values come from its defaults and not
// from any setup in the fixture.
TEST_F(CharacterJumpCustomTest, NewJumpsHaveTheDefaultsOfTheGame) {
    CharacterJumpCustom fresh;
    EXPECT_FLOAT_EQ(fresh.JumpHeight, 3.025f);
    EXPECT_EQ(fresh.NumberOfJumps, 3);
    EXPECT_EQ(fresh.JumpRestrictions, kit::JumpBehavior::CanJumpAnywhere);
    EXPECT_FLOAT_EQ(fresh.JumpTimeWindow, 0);
    EXPECT_TRUE(fresh.JumpIsProportionalToThePressTime);
    EXPECT_FLOAT_EQ(fresh.JumpMinimumAirTime, 0.1f);
    EXPECT_FLOAT_EQ(fresh.JumpReleaseForceFactor, 2);
    EXPECT_FLOAT_EQ(fresh.OneWayPlatformsJumpCollisionOffDuration, 0.3f);
    EXPECT_FLOAT_EQ(fresh.MovingPlatformsJumpCollisionOffDuration, 0.05f);
}

TEST_F(CharacterJumpCustomTest, ThreeJumpsBeforeLandingAndTheEffectOnlyUnderTheAirJumps) {
    SpawnHero({5, 2});
    Press();
    EXPECT_EQ(jumps, 1);
    EXPECT_TRUE(EffectProbe::spawned.empty()) << "the ground jump spawns no effect";
    const qe::Vec2 before = Feet();
    // This press is made by hand instead of with Press so that the effect's position can be
    // compared with the feet one frame earlier.
    input.jump = true;
    Frames(1);
    ASSERT_EQ(EffectProbe::spawned.size(), 1u);
    EXPECT_NEAR(EffectProbe::spawned[0].x, before.x, 0.01f);
    EXPECT_NEAR(EffectProbe::spawned[0].y, before.y, 0.3f) << "the effect appears at the hero";
    input.jump = false;
    Frames(12);
    Press();
    EXPECT_EQ(jumps, 3);
    EXPECT_EQ(EffectProbe::spawned.size(), 2u);
    EXPECT_EQ(jump->NumberOfJumpsLeft, 0);
    Press();
    EXPECT_EQ(jumps, 3) << "a fourth press in the air does nothing";
    Frames(150);
    EXPECT_TRUE(controller->State.Grounded);
    EXPECT_EQ(jump->NumberOfJumpsLeft, 3) << "landing gives the jumps back";
    EXPECT_FALSE(jump->DoubleJumping());
}

TEST_F(CharacterJumpCustomTest, WalkingOffALedgeKeepsAllThreeJumpsAndTheFirstSpawnsNoEffect) {
    SpawnHero({38, 2});
    input.axes = {1, 0};
    // Walks right until the ground ends, for at most 60 frames; the assertion below fails the test
    // if the hero never left the ledge.
    for (int i = 0; i < 60 && controller->State.Grounded; ++i) Frames(1);
    input.axes = {};
    Frames(3);
    ASSERT_FALSE(controller->State.Grounded);
    EXPECT_EQ(jump->NumberOfJumpsLeft, 3);
    Press();
    EXPECT_EQ(jumps, 1);
    EXPECT_TRUE(EffectProbe::spawned.empty());
    Press();
    Press();
    EXPECT_EQ(jumps, 3);
    EXPECT_EQ(EffectProbe::spawned.size(), 2u) << "the first air jump after a fall counts as the ground jump";
}

TEST_F(CharacterJumpCustomTest, DownAndJumpDropsThroughAOneWayLedgeButJumpsFromSolidGround) {
    oneWay->Grid().FillRect(2, 5, 10, 1, qe::TileKind::OneWay);  // top at y 6
    SpawnHero({5, 6});
    Frames(30);
    ASSERT_FLOAT_EQ(Feet().y, 6.0f);
    input.axes = {0, -1};
    Press(2, 40);
    EXPECT_EQ(jumps, 0) << "the press became a drop-through";
    EXPECT_EQ(jump->NumberOfJumpsLeft, 3) << "and used no jump";
    EXPECT_FLOAT_EQ(Feet().y, 2.0f) << "the hero fell through to the floor";
    // Down is still held here. Only the ground differs from the press before: solid floor at y 2
    // instead of the one-way row.
    Press(2, 5);
    EXPECT_EQ(jumps, 1) << "on solid ground holding down still jumps";
    EXPECT_GT(Feet().y, 2.5f);
}

TEST_F(CharacterJumpCustomTest, PressesWhileDashingOrDeadDoNothing) {
    struct Case {
        const char* name;
        kit::MoveState state;
        kit::Condition condition;
    };
    // Each case changes one of the two states and leaves the other at Idle or Normal, so a refused
    // jump can be put down to that state alone.
    for (const Case& c : {Case{"dashing", kit::MoveState::Dashing, kit::Condition::Normal},
                          Case{"jetpacking", kit::MoveState::Jetpacking, kit::Condition::Normal},
                          Case{"dead", kit::MoveState::Idle, kit::Condition::Dead},
                          Case{"frozen", kit::MoveState::Idle, kit::Condition::Frozen}}) {
        SCOPED_TRACE(c.name);
        jumps = 0;
        SpawnHero({5, 2});
        hero->movementState.Change(c.state);
        hero->conditionState.Change(c.condition);
        input.jump = true;
        Frames(1);
        input.jump = false;
        EXPECT_EQ(jumps, 0);
        EXPECT_EQ(jump->NumberOfJumpsLeft, 3);
        hero->Owner().Destroy();
        Frames(1);
    }
}

TEST_F(CharacterJumpCustomTest, APressInTheFrameAfterHittingACeilingDoesNothing) {
    tiles->Grid().FillRect(3, 5, 5, 1, qe::TileKind::Solid);  // ceiling 1.6 above the feet
    SpawnHero({5, 2});
    input.jump = true;
    Frames(1);
    input.jump = false;
    // Stops in the first frame that reports the ceiling, because the press under test has to fall
    // in the very next one.
    for (int i = 0; i < 30 && !controller->State.collidingAbove; ++i) Frames(1);
    ASSERT_TRUE(controller->State.collidingAbove);
    const int left = jump->NumberOfJumpsLeft;
    input.jump = true;
    Frames(1);
    input.jump = false;
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(jump->NumberOfJumpsLeft, left);
}

// The vertical speed, frame by frame, of a jump whose button is let go after `releaseAfter` frames.
class EarlyReleaseTest : public HeroWorld {
protected:
    // Entry f is the speed after frame f. The button goes up before frame releaseAfter runs, so it
    // is held for exactly that many frames; a value of 40 or more holds it throughout. The hero is
    // destroyed at the end so that each run starts from the same spot with a new one.
    std::vector<float> Rise(int releaseAfter) {
        SpawnHero({5, 2});
        std::vector<float> speeds;
        input.jump = true;
        for (int f = 0; f < 40; ++f) {
            if (f == releaseAfter) input.jump = false;
            Frames(1);
            speeds.push_back(controller->Speed().y);
        }
        input.jump = false;
        hero->Owner().Destroy();
        Frames(1);
        return speeds;
    }
};

TEST_F(EarlyReleaseTest, AReleaseCutsTheRiseOnlyOnceTheMinimumAirTimeHasPassed) {
    const std::vector<float> held = Rise(1000);
    const std::vector<float> early = Rise(2);  // let go at 1/30 s
    // This gives 6 frames. Frames 0 to 4 must match the held jump exactly, and the cut, a loss of
    // more than 1 in speed, must show in frame 5, 6 or 7.
    const int minimum = static_cast<int>(std::ceil(0.1 * 60));
    for (int f = 0; f < minimum - 1; ++f) EXPECT_FLOAT_EQ(early[f], held[f]) << "frame " << f;
    bool cut = false;
    for (int f = minimum - 1; f < minimum + 2 && !cut; ++f) cut = early[f] < held[f] - 1;
    EXPECT_TRUE(cut) << "the rise is cut as soon as 0.1 s have passed";
    // The limit is about 5.48. The loop finds the first frame whose held speed is no longer above
    // it, and the release then comes one frame later, so the whole curve must equal the held one.
    const float slowest = std::sqrt(30.0f);
    int late = 0;
    while (late < 40 && held[late] > slowest) ++late;
    const std::vector<float> slow = Rise(late + 1);
    for (int f = 0; f < 40; ++f) EXPECT_FLOAT_EQ(slow[f], held[f]) << "a release at low rising speed cuts nothing";
}

TEST_F(CharacterJumpCustomTest, AfterTheFlyPickupTheHeroJumpsAnyNumberOfTimesInTheAir) {
    SpawnHero({5, 2});
    jump->JumpRestrictions = kit::JumpBehavior::CanJumpAnywhereAnyNumberOfTimes;
    // Seven presses outrun the usual three, and the count keeps falling below zero instead of
    // blocking the jump.
    for (int i = 0; i < 7; ++i) Press(2, 8);
    EXPECT_EQ(jumps, 7);
    EXPECT_LT(jump->NumberOfJumpsLeft, 0);
    input.jump = false;
    Frames(400);
    EXPECT_TRUE(controller->State.Grounded);
    EXPECT_EQ(jump->NumberOfJumpsLeft, 3) << "landing still resets the count";
}

}  // namespace
}  // namespace game::test
