/*
 * Checks three parts that carry a level along: the stack of time scales, movement along a path,
 * and the choice of the current checkpoint. The tests share nothing but the fixture. The paths are
 * timed by frames, with 60 to the second, while the checkpoints are touched by teleporting the
 * hero onto them.
 */
#include "engine/Time.h"
#include "engine/physics/RectCollider.h"
#include "kit/Checkpoint.h"
#include "kit/GameManager.h"
#include "kit/LevelManager.h"
#include "kit/PathMovement.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {
namespace {

class LevelFlowTest : public KitWorld {};

TEST_F(LevelFlowTest, TimeScaleChangesStackAndResetReturnsToTheOneBefore) {
    auto& game = world.CreateObject("Game").Add<GameManager>();
    game.SetTimeScale(0.5f);
    // The stack now holds 0.5 and then 0. Each reset drops the newest entry, so the scale goes
    // from 0 to 0.5 and then to 1.
    game.SetTimeScale(0);
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 0.0f);
    game.ResetTimeScale();
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 0.5f);
    game.ResetTimeScale();
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 1.0f);
    game.ResetTimeScale();
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 1.0f) << "an empty stack stays at 1";
    // The same stack is driven through events here, without a direct call on the game manager. The
    // scale is static, so it matters that the test ends with it back at 1.
    SlowMotionEvent::Trigger(SlowMotionMethod::Set, 0.25f);
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 0.25f);
    SlowMotionEvent::Trigger(SlowMotionMethod::Reset);
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 1.0f);
}

TEST_F(LevelFlowTest, APathGoesBackAndForthOrLoopsAtItsSpeed) {
    struct Case {
        CycleOptions cycle;
        qe::Vec2 after6s;  // 12 units at 2 per second along (0,0) (4,0) (4,4), looping back diagonally
    };
    // The two legs take 8 of the 12 units. Going back uses the other 4 on the second leg and ends
    // at (4, 0); looping spends them on the diagonal from (4, 4), which leaves 4 - 4 / sqrt(2) =
    // 1.171573 on both axes; a single run just stays at the end.
    for (const Case& c : {Case{CycleOptions::BackAndForth, {4, 0}}, Case{CycleOptions::Loop, {1.171573f, 1.171573f}},
                          Case{CycleOptions::OnlyOnce, {4, 4}}}) {
        qe::SceneObject& o = world.CreateObject("Mover");
        auto& path = o.Add<PathMovement>();
        path.PathElements = {{0, 0}, {4, 0}, {4, 4}};
        path.MovementSpeed = 2;
        path.cycleOption = c.cycle;
        Frames(360);
        const qe::Vec2 at = o.GetTransform().Position().XY();
        // One frame covers 2 / 60 = 0.033 units, so the tolerance allows for being a frame early
        // or late.
        EXPECT_NEAR(at.x, c.after6s.x, 0.05f) << static_cast<int>(c.cycle);
        EXPECT_NEAR(at.y, c.after6s.y, 0.05f) << static_cast<int>(c.cycle);
        o.Destroy();
        Frames(1);
    }
}

TEST_F(LevelFlowTest, CheckpointsAreOrderedByTheAxisAndOnlyAFartherOneBecomesCurrent) {
    auto& level = world.CreateObject("Level").Add<LevelManager>();
    std::vector<Checkpoint*> flags;
    // Made out of order on purpose: flags[0] is at 30, flags[1] at 10 and flags[2] at 20, so the
    // creation order cannot pass for the sorted one.
    for (float x : {30.0f, 10.0f, 20.0f}) {
        qe::SceneObject& o = world.CreateObject("Flag");
        o.SetLayer(Layers::Triggers);
        o.GetTransform().pos = {x, 2, 0};
        o.Add<qe::RectCollider>(qe::Vec2{1, 3}, qe::Vec2{0, 1.5f}).SetTrigger(true);
        flags.push_back(&o.Add<Checkpoint>());
    }
    Character& hero = Hero({5, 2});
    Frames(2);
    ASSERT_EQ(level.Checkpoints.size(), 3u);
    EXPECT_EQ(level.Checkpoints[0], flags[1]);
    EXPECT_EQ(level.Checkpoints[2], flags[0]);
    controller->Teleport({20, 2});
    Frames(3);
    EXPECT_EQ(level.CurrentCheckpoint, flags[2]) << "touching a flag makes it current";
    controller->Teleport({10, 2});
    Frames(3);
    EXPECT_EQ(level.CurrentCheckpoint, flags[2]) << "going back does not move the checkpoint back";
    // The nearer flag was really touched and counts as reached, even though it did not become
    // current.
    EXPECT_TRUE(flags[1]->Reached());
    // The hero stands at x 10 here, so finding it at 20 shows that the flag moved it.
    flags[2]->SpawnPlayer(hero);
    EXPECT_FLOAT_EQ(Feet(hero).x, 20.0f);
}

}  // namespace
}  // namespace kit::test
