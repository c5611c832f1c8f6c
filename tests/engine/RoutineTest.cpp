/*
 * Checks when routines and scheduled calls resume, and what stops them. A test component writes
 * its progress to a log or notes the frame of its resumption, and the tests step the world a fixed
 * number of frames and compare. One second of unscaled time is 60 frames, which is where the
 * expected frame numbers come from. Stopping is tried from outside, by deactivation, by
 * destruction and from within the routine itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"

using namespace qe;

namespace {

class Runner final : public Component {
public:
    std::vector<std::string> log;
    // Zero means not resumed yet, which works because even a wait of zero seconds resumes in frame
    // 1.
    uint64_t resumedAt = 0;
    bool flag = false;

    Routine WaitScaled(float seconds) {
        co_await Wait(seconds);
        resumedAt = GetWorld().Time().frameCount;
    }
    Routine WaitReal(float seconds) {
        co_await WaitRealtime(seconds);
        resumedAt = GetWorld().Time().frameCount;
    }
    Routine Steps() {
        log.push_back("begin");
        co_await NextFrame();
        log.push_back("second");
        co_await Inner();
        log.push_back("after inner");
        co_await WaitUntil([this] { return flag; });
        log.push_back("flag");
    }
    Routine Inner() {
        log.push_back("inner");
        co_await NextFrame();
        log.push_back("inner done");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            log.push_back("tick");
        }
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame();
        log.push_back("end of frame");
    }
    // Marks each frame's update in the log, which shows where routines resume relative to updates.
    void OnUpdate() override { log.push_back("update"); }
    void Ping() { log.push_back("ping"); }
};

class RoutineTest : public ::testing::Test {
protected:
    Runner& Make() { return world.CreateObject("runner").Add<Runner>(); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Tick();
    }
    World world;
};

TEST_F(RoutineTest, ScaledWaitFollowsTheTimeScale) {
    struct Case {
        float scale;
        float seconds;
        uint64_t frame;
    };
    // Frames are seconds * 60 / scale: one second at half speed takes 120. A zero wait still gives
    // up the rest of the current run and costs one frame.
    for (const Case c : {Case{1.0f, 1.0f, 60}, Case{0.5f, 1.0f, 120}, Case{2.0f, 1.0f, 30}, Case{1.0f, 0.0f, 1}}) {
        World w;
        w.Time().timeScale = c.scale;
        auto& r = w.CreateObject("r").Add<Runner>();
        r.StartRoutine(r.WaitScaled(c.seconds));
        // The limit of 200 ends the loop even if the routine never resumes.
        for (int i = 0; i < 200 && r.resumedAt == 0; ++i) w.Tick();
        EXPECT_EQ(r.resumedAt, c.frame) << "scale " << c.scale << " wait " << c.seconds;
    }
}

TEST_F(RoutineTest, RealtimeWaitIgnoresAPausedClock) {
    world.Time().timeScale = 0;
    auto& real = Make();
    auto& scaled = Make();
    real.StartRoutine(real.WaitReal(0.5f));
    scaled.StartRoutine(scaled.WaitScaled(0.5f));
    // Four times the realtime wait, so the scaled routine had ample chance to resume wrongly.
    Run(120);
    EXPECT_EQ(real.resumedAt, 30u);
    EXPECT_EQ(scaled.resumedAt, 0u);
}

TEST_F(RoutineTest, StepsNestedRoutinesAndConditions) {
    auto& r = Make();
    r.StartRoutine(r.Steps());
    EXPECT_EQ(r.log, (std::vector<std::string>{"begin"}));  // runs at once up to the first wait
    r.log.clear();
    // In frame 1 the nested routine starts as soon as it is awaited. In frame 2 it ends and the
    // outer one goes on without losing a frame. In frame 3 the flag is still false, so just the
    // update is logged.
    Run(3);
    EXPECT_EQ(r.log,
              (std::vector<std::string>{"update", "second", "inner", "update", "inner done", "after inner", "update"}));
    r.flag = true;
    Run(1);
    EXPECT_EQ(r.log.back(), "flag");
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterUpdatesOfTheSameFrame) {
    auto& r = Make();
    Run(1);
    r.log.clear();
    // Started between frames, so it must wait for the end of the next one, after that frame's
    // update.
    r.StartRoutine(r.AtEndOfFrame());
    Run(1);
    EXPECT_EQ(r.log, (std::vector<std::string>{"update", "end of frame"}));
}

TEST_F(RoutineTest, StoppingOneRoutineLeavesTheOthers) {
    auto& r = Make();
    RoutineId a = r.StartRoutine(r.Forever());
    r.StartRoutine(r.Forever());
    Run(1);
    r.StopRoutine(a);
    EXPECT_FALSE(r.IsRoutineRunning(a));
    r.log.clear();
    // Two frames with one routine left give 2 ticks; 4 would mean the stopped one still runs.
    Run(2);
    EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "tick"), 2);
    r.StopAllRoutines();
    r.log.clear();
    Run(2);
    EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "tick"), 0);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndCallsButDisablingDoesNot) {
    auto& r = Make();
    r.StartRoutine(r.Forever());
    // Due after 6 frames, so it falls within the 10 frames during which the component is disabled.
    r.Schedule(&Runner::Ping, 0.1f);
    r.SetEnabled(false);
    Run(10);
    EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "tick"), 10);
    EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "ping"), 1);

    r.SetEnabled(true);
    r.Schedule(&Runner::Ping, 0.1f);
    // Deactivation drops the routine and the call rather than pausing them: neither comes back
    // when the object is live again.
    r.Owner().SetLive(false);
    r.log.clear();
    Run(20);
    r.Owner().SetLive(true);
    Run(20);
    EXPECT_TRUE(std::find(r.log.begin(), r.log.end(), "tick") == r.log.end());
    EXPECT_TRUE(std::find(r.log.begin(), r.log.end(), "ping") == r.log.end());
}

TEST_F(RoutineTest, RoutineNeverResumesAfterItsOwnerIsDestroyed) {
    auto& r = Make();
    r.StartRoutine(r.WaitScaled(0.1f));
    r.Owner().Destroy();
    Run(30);  // would touch freed memory under the sanitizer if it resumed
    EXPECT_EQ(world.Routines().Count(), 0u);
}

// A call that runs while later ones still wait (the usual case of a boss's death: a short and a long delay)
// leaves the waiting ones intact; clearing the spent one must not read the entries it moved away.
TEST_F(RoutineTest, AnEarlyCallRunsWhileLaterOnesKeepWaiting) {
    auto& r = Make();
    // Due at frames 60, 12 and 30, deliberately out of order. After 20 frames one has run, and
    // after 65 all three.
    r.Schedule(&Runner::Ping, 1.0f);
    r.Schedule(&Runner::Ping, 0.2f);
    r.Schedule(&Runner::Ping, 0.5f);
    Run(20);
    EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "ping"), 1);
    EXPECT_TRUE(r.IsScheduled(&Runner::Ping));
    Run(45);
    EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "ping"), 3);
    EXPECT_FALSE(r.IsScheduled(&Runner::Ping));
}

TEST_F(RoutineTest, ScheduledCallRunsAfterItsDelayRepeatsAndCancels) {
    auto& r = Make();
    r.Schedule(&Runner::Ping, 0.5f);
    EXPECT_TRUE(r.IsScheduled(&Runner::Ping));
    Run(29);
    EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "ping"), 0);
    Run(1);
    EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "ping"), 1);
    EXPECT_FALSE(r.IsScheduled(&Runner::Ping));

    r.log.clear();
    r.ScheduleRepeating(&Runner::Ping, 0.0f, 0.25f);
    // A repeat takes 15 frames, so 60 frames hold the immediate first call and four repeats.
    Run(60);  // due at 0.5 s (at once), 0.75, 1.0, 1.25 and 1.5
    EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "ping"), 5);
    r.CancelScheduled(&Runner::Ping);
    Run(60);
    EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "ping"), 5);
}

class SelfStopper final : public Component {
public:
    int steps = 0;
    Routine Run() {
        for (;;) {
            ++steps;
            // The routine is still executing when it is stopped, so its state must stay alive
            // until it reaches the next wait; it must then not be resumed. Step 1 runs at the
            // start and steps 2 and 3 in the next two frames, after which the count stays at 3.
            if (steps == 3) Owner().SetLive(false);  // stops this very routine from inside it
            co_await NextFrame();
        }
    }
};

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectStopsCleanly) {
    auto& s = world.CreateObject("s").Add<SelfStopper>();
    s.StartRoutine(s.Run());
    Run(10);
    EXPECT_EQ(s.steps, 3);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

}  // namespace
