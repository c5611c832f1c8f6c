/*
 * Checks tweens by starting them through the Tweens functions, ticking a World a known number of
 * times and reading the animated value back. The tick counts rest on 60 ticks making one second,
 * so 30 ticks are half of a one-second tween. Starting a tween returns a Tween handle, which sets
 * options, registers callbacks and tells whether the tween still runs. The later tests cover how
 * tweens end: by completing, by being stopped, or by losing their target, and what a handle may do
 * afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Colored.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/TweenSystem.h"
#include "engine/Tweens.h"
#include "engine/World.h"

using namespace qe;

namespace {

// A minimal coloured component, giving the fade and tint tests something to drive and to read
// back.
class Swatch final : public Component, public Colored {
public:
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }

private:
    // The channels start with different values, so a change to the wrong one would show. Alpha
    // starts at 1, which makes 0.5 the halfway value of a fade to 0.
    Color _color{0.2f, 0.4f, 0.6f, 1.0f};
};

// A component without a colour. The fade tests use it as something that cannot be faded, and
// another test as the owner of a value tween.
class Plain final : public Component {};

// Compares with a small tolerance, because a sixtieth of a second has no exact binary form and
// values reached in many steps carry rounding.
void ExpectVec(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class TweenTest : public ::testing::Test {
protected:
    // Advances the world by n frames. The durations in these tests are chosen to end on a whole
    // number of them: 0.5 s is 30 ticks and 0.1 s is 6.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }
    World world;
    // Initialised from the world, so it must be declared after it. The world creates the object
    // and the fixture only refers to it.
    SceneObject& obj = world.CreateObject("obj");
};

// Each kind of tween, started on a child of a moved, rotated and scaled parent so that world and local differ.
struct KindCase {
    const char* name;
    std::function<Tween(SceneObject&)> start;
    // Reads the animated quantity back as a vector. Kinds with a single number, such as rotation,
    // put it in x and leave the rest at 0, so one comparison serves all kinds.
    std::function<Vec3(SceneObject&)> read;
    Vec3 half;  // linear, after half the duration
    Vec3 end;
};

class TweenKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(TweenKinds, ReachHalfwayAndTheEndValue) {
    World world;
    SceneObject& parent = world.CreateObject("parent");
    // With the parent at x = 10 and a scale of 2, the child's local x of 1 lies at 10 + 2 * 1 = 12
    // in the world. A tween that confused the two spaces would miss its expected values.
    parent.GetTransform().pos = {10, 0, 0};
    parent.GetTransform().scale = {2, 2, 1};
    SceneObject& child = world.CreateObject("child", &parent);
    child.GetTransform().pos = {1, 1, 0};
    const KindCase& c = GetParam();
    c.start(child);
    for (int i = 0; i < 30; ++i) world.Tick();
    ExpectVec(c.read(child), c.half);
    for (int i = 0; i < 30; ++i) world.Tick();
    ExpectVec(c.read(child), c.end);
    // Ten more frames after the end show that a finished tween neither overshoots nor resets the
    // value.
    for (int i = 0; i < 10; ++i) world.Tick();
    ExpectVec(c.read(child), c.end);
}

// These two readers separate the kinds that work in world space from those that work in the
// parent's space.
Vec3 World3(SceneObject& o) { return o.GetTransform().Position(); }
Vec3 Local3(SceneObject& o) { return o.GetTransform().pos; }

// The halfway values are the middle between start and end. MoveX goes from world x 12 to 20 and
// passes 16, leaving y at 2, while MoveLocalX goes from 1 to 5 and passes 3.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenKinds,
    ::testing::Values(
        // The child starts at world (12, 2, 0), local (1, 1, 0).
        KindCase{"Move",
                 [](SceneObject& o) {
                     return Tweens::Move(o, {16, 6, 2}, 1);
                 },
                 World3,
                 {14, 4, 1},
                 {16, 6, 2}},
        KindCase{"MoveLocal",
                 [](SceneObject& o) {
                     return Tweens::MoveLocal(o, {3, -1, 0}, 1);
                 },
                 Local3,
                 {2, 0, 0},
                 {3, -1, 0}},
        KindCase{"MoveX", [](SceneObject& o) { return Tweens::MoveX(o, 20, 1); }, World3, {16, 2, 0}, {20, 2, 0}},
        KindCase{"MoveY", [](SceneObject& o) { return Tweens::MoveY(o, -2, 1); }, World3, {12, 0, 0}, {12, -2, 0}},
        KindCase{
            "MoveLocalX", [](SceneObject& o) { return Tweens::MoveLocalX(o, 5, 1); }, Local3, {3, 1, 0}, {5, 1, 0}},
        KindCase{
            "MoveLocalY", [](SceneObject& o) { return Tweens::MoveLocalY(o, 3, 1); }, Local3, {1, 2, 0}, {1, 3, 0}},
        KindCase{"Scale",
                 [](SceneObject& o) {
                     // The scale starts at 1 on each axis, so halfway it is 2 on the way to 3, 0.5
                     // on the way to 0, and unchanged where the end is also 1.
                     return Tweens::Scale(o, {3, 0, 1}, 1);
                 },
                 [](SceneObject& o) { return o.GetTransform().scale; },
                 {2, 0.5f, 1},
                 {3, 0, 1}},
        KindCase{"Rotate",
                 [](SceneObject& o) { return Tweens::Rotate(o, 90, 1); },
                 [](SceneObject& o) {
                     return Vec3{o.GetTransform().Rotation(), 0, 0};
                 },
                 {45, 0, 0},
                 {90, 0, 0}},
        KindCase{"Value",
                 [](SceneObject& o) {
                     // The setter writes to z, which nothing else in this case touches, so the
                     // value read back can only come from the tween.
                     return Tweens::Value(o, 4, 8, 1, [&o](float v) { o.GetTransform().pos.z = v; });
                 },
                 [](SceneObject& o) {
                     return Vec3{o.GetTransform().pos.z, 0, 0};
                 },
                 {6, 0, 0},
                 {8, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, TheEaseShapesTheProgress) {
    Tweens::MoveLocalX(obj, 10, 1).WithEase(Ease::OutQuad);
    // Halfway in time a linear tween would stand at 5. OutQuad is faster at first and gives 10 *
    // 0.75 = 7.5, so the check fails if the ease is ignored.
    Ticks(30);
    EXPECT_NEAR(obj.GetTransform().pos.x, 10 * Evaluate(Ease::OutQuad, 0.5f), 1e-3f);
}

TEST_F(TweenTest, DelayHoldsTheTweenAndTheStartValueIsReadWhenItEnds) {
    Tweens::MoveLocalX(obj, 10, 1).WithDelay(0.5f);
    // The delay lasts 30 ticks. After 10 + 19 = 29 of them the tween must not have written
    // anything, so the value set by hand is still there.
    Ticks(10);
    obj.GetTransform().pos.x = 4;  // moved during the delay: the tween starts from here
    Ticks(19);
    EXPECT_FLOAT_EQ(obj.GetTransform().pos.x, 4);
    // This reaches tick 60, which is 30 ticks into the tween itself. Halfway from 4 to 10 is 7;
    // had the start been read at creation, it would be 5.
    Ticks(31);
    EXPECT_NEAR(obj.GetTransform().pos.x, 7, 1e-3f);
    Ticks(30);
    EXPECT_NEAR(obj.GetTransform().pos.x, 10, 1e-4f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    obj.GetTransform().pos.y = 5;
    // The end is taken as an offset, so it is 5 - 2 = 3 and not -2.
    Tweens::MoveLocalY(obj, -2, 0.5f).Relative();
    Ticks(30);
    EXPECT_NEAR(obj.GetTransform().pos.y, 3, 1e-4f);
}

TEST_F(TweenTest, RestartLoopsJumpBackAndCompleteOnceAfterTheLastPlay) {
    int done = 0;
    Tween t = Tweens::MoveLocalX(obj, 10, 0.5f).Loop(3).WhenDone([&] { ++done; });
    Ticks(15);
    EXPECT_NEAR(obj.GetTransform().pos.x, 5, 1e-3f);
    Ticks(30);
    EXPECT_NEAR(obj.GetTransform().pos.x, 5, 1e-3f);  // second play, halfway again
    EXPECT_EQ(done, 0);
    // Three plays of 30 ticks make 90. This stops at tick 89, one short of the end, to show that
    // completion comes neither early nor after each single play.
    Ticks(44);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(t.IsRunning());
    Ticks(1);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(obj.GetTransform().pos.x, 10, 1e-4f);
    Ticks(60);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.IsRunning());
}

TEST_F(TweenTest, PingPongPlaysEveryOtherLoopBackwards) {
    bool done = false;
    Tweens::MoveLocalX(obj, 10, 0.5f).Loop(2, LoopMode::PingPong).WhenDone([&] { done = true; });
    Ticks(30);
    EXPECT_NEAR(obj.GetTransform().pos.x, 10, 1e-3f);
    // The first 30 ticks play forwards to 10. Fifteen more are half of the way back, so the value
    // is 5 again, and completion waits for the end of the second play.
    Ticks(15);
    EXPECT_NEAR(obj.GetTransform().pos.x, 5, 1e-3f);
    EXPECT_FALSE(done);
    Ticks(15);
    EXPECT_TRUE(done);
    EXPECT_NEAR(obj.GetTransform().pos.x, 0, 1e-4f);
}

TEST_F(TweenTest, PingPongBackwardsRunsTheEaseInReverse) {
    Tweens::MoveLocalX(obj, 10, 0.5f).WithEase(Ease::InQuad).Loop(2, LoopMode::PingPong);
    Ticks(30 + 10);
    // A third of the way back retraces the forward curve: where the forward play was at two thirds.
    EXPECT_NEAR(obj.GetTransform().pos.x, 10 * Evaluate(Ease::InQuad, 2.0f / 3.0f), 1e-3f);
}

TEST_F(TweenTest, EndlessLoopNeverCompletes) {
    bool done = false;
    Tween t = Tweens::MoveLocalX(obj, 10, 0.25f).Loop(-1, LoopMode::PingPong).WhenDone([&] { done = true; });
    Ticks(600);
    EXPECT_FALSE(done);
    EXPECT_TRUE(t.IsRunning());
    EXPECT_NEAR(obj.GetTransform().pos.x, 0, 1e-3f);  // 40 plays: back at the start
    Ticks(15);
    EXPECT_NEAR(obj.GetTransform().pos.x, 10, 1e-3f);
}

TEST_F(TweenTest, CompletionSeesTheFinalValue) {
    float seen = -1;
    // OutBack overshoots the end value before settling. Seeing exactly 10 in the callback means
    // that the final value is applied before completion is reported.
    Tweens::MoveLocalX(obj, 10, 1).WithEase(Ease::OutBack).WhenDone([&] { seen = obj.GetTransform().pos.x; });
    Ticks(60);
    EXPECT_FLOAT_EQ(seen, 10);
}

TEST_F(TweenTest, TweensEndingInTheSameFrameCompleteInStartOrder) {
    SceneObject& other = world.CreateObject("other");
    std::vector<std::string> order;
    // The three tweens differ in kind, target and timing, but all end on tick 60; the second does
    // so through 0.5 s of delay plus 0.5 s of play. Completion must follow the order in which they
    // were started, not their kind or length.
    Tweens::Scale(obj, {2, 2, 2}, 1).WhenDone([&] { order.push_back("first"); });
    Tweens::MoveLocalX(other, 3, 0.5f).WithDelay(0.5f).WhenDone([&] { order.push_back("second"); });
    Tweens::Fade(obj.Add<Swatch>(), 0, 1).WhenDone([&] { order.push_back("third"); });
    Ticks(59);
    EXPECT_TRUE(order.empty());
    Ticks(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(TweenTest, CompletionCanStartMoreTweensSafely) {
    // Many new tweens from a completion force the system to grow its storage while it is iterating.
    std::vector<SceneObject*> targets;
    for (int i = 0; i < 50; ++i) targets.push_back(&world.CreateObject(std::to_string(i)));
    Tweens::MoveLocalX(obj, 1, 0.1f).WhenDone([&] {
        for (SceneObject* t : targets) Tweens::MoveLocalY(*t, 2, 0.1f);
        Tweens::MoveLocalX(obj, 0, 0.1f);
    });
    Ticks(6);
    // The callback has just started a tween back to 0. The value must still be 1 here, so a tween
    // started from a completion may not advance in that same frame.
    EXPECT_NEAR(obj.GetTransform().pos.x, 1, 1e-4f);
    Ticks(6);
    EXPECT_NEAR(obj.GetTransform().pos.x, 0, 1e-4f);
    for (SceneObject* t : targets) EXPECT_NEAR(t->GetTransform().pos.y, 2, 1e-4f);
}

TEST_F(TweenTest, IgnoringTheTimeScaleRunsWhileTheGameIsPaused) {
    SceneObject& popup = world.CreateObject("popup");
    world.Time().timeScale = 0;
    Tweens::Scale(popup, {2, 2, 2}, 0.3f).IgnoreTimeScale();
    Tween frozen = Tweens::MoveLocalX(obj, 10, 0.3f);
    Ticks(18);
    ExpectVec(popup.GetTransform().scale, {2, 2, 2});
    EXPECT_FLOAT_EQ(obj.GetTransform().pos.x, 0);
    EXPECT_TRUE(frozen.IsRunning());
    // At half speed 18 ticks are worth 0.15 s, half of the 0.3 s duration. The value is therefore
    // 5, which also shows that no time was added up during the pause.
    world.Time().timeScale = 0.5f;
    Ticks(18);
    EXPECT_NEAR(obj.GetTransform().pos.x, 5, 1e-3f);
}

TEST_F(TweenTest, ATweenDiesWithItsTargetWithoutCompleting) {
    bool done = false;
    bool frameAfterDeath = false;
    Tween t = Tweens::MoveLocalX(obj, 10, 1).WhenDone([&] { done = true; });
    Ticks(10);
    obj.Destroy();
    // Lets the destruction take effect, after which the handle refers to a tween that has ended.
    // Registering a callback on it must do nothing.
    Ticks(1);
    t.EachFrame([&] { frameAfterDeath = true; });
    Ticks(60);
    EXPECT_FALSE(done);
    EXPECT_FALSE(frameAfterDeath);
    EXPECT_FALSE(t.IsRunning());
    EXPECT_EQ(world.GetSystem<TweenSystem>()->RunningCount(), 0u);
}

TEST_F(TweenTest, AValueTweenDiesWithTheComponentItIsTiedTo) {
    auto& owner = obj.Add<Plain>();
    int calls = 0;
    // The tween is tied to the component and not to the object, so it has to end although the
    // object itself lives on.
    Tween t = Tweens::Value(owner, 0, 1, 1, [&](float) { ++calls; });
    Ticks(5);
    EXPECT_EQ(calls, 5);
    obj.DestroyComponent(owner);
    Ticks(10);
    EXPECT_EQ(calls, 6);  // the frame of the destruction still ran; the component is freed at its end
    EXPECT_FALSE(t.IsRunning());
}

TEST_F(TweenTest, StopWithoutFinishFreezesAndSkipsCompletion) {
    bool done = false;
    Tween t = Tweens::MoveLocalX(obj, 10, 1).WhenDone([&] { done = true; });
    Ticks(30);
    // Stopping without the second argument leaves the value where it is, at 5 after half of the
    // play.
    Tweens::Stop(t.Id());
    Ticks(60);
    EXPECT_NEAR(obj.GetTransform().pos.x, 5, 1e-3f);
    EXPECT_FALSE(done);
    EXPECT_FALSE(Tweens::IsRunning(t.Id()));
}

TEST_F(TweenTest, StopWithFinishAppliesTheEndAndCompletesOnce) {
    int done = 0;
    obj.GetTransform().pos.x = 2;
    // Of three ping-pong plays the last runs forwards again, so finishing lands on 10. With an
    // even number of plays it would be back at the start value of 2.
    Tween t = Tweens::MoveLocalX(obj, 10, 1).WithDelay(1).Loop(3, LoopMode::PingPong).WhenDone([&] { ++done; });
    Ticks(5);
    Tweens::Stop(t.Id(), true);  // still in its delay: the start is read, then the end of the last play applied
    EXPECT_NEAR(obj.GetTransform().pos.x, 10, 1e-4f);
    EXPECT_EQ(done, 1);
    // Finishing a tween that has already ended must not call the completion again.
    Tweens::Stop(t.Id(), true);
    Ticks(120);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, ACallbackMayFinishItsOwnTween) {
    int done = 0;
    int frames = 0;
    Tween t = Tweens::MoveLocalX(obj, 10, 1);
    const TweenId id = t.Id();
    t.WhenDone([&] { ++done; });
    t.EachFrame([&] {
        // Finishing from within the callback calls the same callback once more for the final
        // value. The counter is then 4, so the condition fails and the stop is not repeated.
        if (++frames == 3) Tweens::Stop(id, true);
    });
    Ticks(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(frames, 4);  // three frames, then once more for the final value
    EXPECT_FLOAT_EQ(obj.GetTransform().pos.x, 10);
}

TEST_F(TweenTest, StopAllTouchesOnlyThatObject) {
    SceneObject& other = world.CreateObject("other");
    auto& swatch = obj.Add<Swatch>();
    Tween move = Tweens::MoveLocalX(obj, 10, 1);
    Tween fade = Tweens::Fade(swatch, 0, 1);
    Tween tied = Tweens::Value(swatch, 0, 1, 1, [](float) {});
    Tween kept = Tweens::MoveLocalX(other, 10, 1);
    // Stopping by object also has to reach tweens that target one of its components or are tied to
    // one, which is why a fade and a value tween are included.
    Tweens::StopAll(obj, true);
    EXPECT_FALSE(move.IsRunning() || fade.IsRunning() || tied.IsRunning());
    EXPECT_TRUE(kept.IsRunning());
    EXPECT_FLOAT_EQ(obj.GetTransform().pos.x, 10);
    EXPECT_FLOAT_EQ(swatch.GetColor().a, 0);
}

TEST_F(TweenTest, FadeDrivesAlphaOnlyAndTintTheWholeColour) {
    // Added before the swatch, so the search for something to fade meets a component without a
    // colour first and has to go past it.
    obj.Add<Plain>();
    auto& swatch = obj.Add<Swatch>();
    Tweens::Fade(obj, 0, 1);
    Ticks(30);
    EXPECT_NEAR(swatch.GetColor().a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(swatch.GetColor().r, 0.2f);
    Ticks(30);
    Tweens::Tint(swatch, Color{1, 0, 0, 1}, 0.5f);
    Ticks(30);
    EXPECT_EQ(swatch.GetColor(), (Color{1, 0, 0, 1}));
}

TEST_F(TweenTest, FadeWithNothingColouredEndsWithoutCompletingAndSaysSo) {
    LogCapture log;
    bool done = false;
    Tween t = Tweens::Fade(obj, 0, 0.1f).WhenDone([&] { done = true; });
    Ticks(20);
    EXPECT_FALSE(done);
    EXPECT_FALSE(t.IsRunning());
    // The message must appear once, although the world ticks 20 times.
    EXPECT_EQ(log.Count("'obj' found nothing coloured"), 1u);
    // Given a component directly, the call returns a handle that is not running at once, with a
    // message of its own.
    EXPECT_FALSE(Tweens::Fade(obj.Add<Plain>(), 0, 1).IsRunning());
    EXPECT_TRUE(log.Contains("'obj' was given a component without a colour"));
}

TEST_F(TweenTest, AnEndedTweensHandleCannotChangeTheTweenThatReusesItsSlot) {
    Tween old = Tweens::MoveLocalX(obj, 1, 0.1f);
    Ticks(10);
    ASSERT_FALSE(old.IsRunning());
    bool done = false;
    Tween fresh = Tweens::MoveLocalY(obj, 4, 0.5f).WhenDone([&] { done = true; });
    ASSERT_EQ(fresh.Id().slot, old.Id().slot);  // the slot was recycled
    // Had any of these calls reached the new tween, it would be delayed by 10 s, have lost its
    // callback or loop without end, and the checks below would fail.
    old.WithDelay(10).WhenDone({}).Loop(-1);
    old.Stop();
    Ticks(30);
    EXPECT_TRUE(done);
    EXPECT_NEAR(obj.GetTransform().pos.y, 4, 1e-4f);
}

TEST_F(TweenTest, ZeroLengthTweenAppliesItsEndOnTheNextFrame) {
    bool done = false;
    // A duration of 0 must not lead to a division by it. The end value and the completion both
    // arrive with the first tick.
    Tweens::Scale(obj, {0, 0, 0}, 0).WhenDone([&] { done = true; });
    Ticks(1);
    EXPECT_TRUE(done);
    ExpectVec(obj.GetTransform().scale, {0, 0, 0});
}

TEST_F(TweenTest, TheFacadeAddsTheSystemOnFirstUse) {
    EXPECT_EQ(world.GetSystem<TweenSystem>(), nullptr);
    // Asking about a tween must work without the system and must not create it; only starting a
    // tween does.
    EXPECT_FALSE(Tweens::IsRunning(TweenId{0, 1}));
    EXPECT_EQ(world.GetSystem<TweenSystem>(), nullptr);
    Tweens::Rotate(obj, 10, 1);
    ASSERT_NE(world.GetSystem<TweenSystem>(), nullptr);
    EXPECT_EQ(world.GetSystem<TweenSystem>()->RunningCount(), 1u);
}

}  // namespace
