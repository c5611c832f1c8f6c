/*
 * Skeletal animation is checked from JSON text through to the pose. A fixture parses one small
 * skeleton, sets animations on numbered tracks, advances the state by hand and applies it to a
 * pose, from which bone angles and slot colours are read. Completions and keyed events arrive
 * through callbacks that fill lists, so their number can be checked after each step. Other tests
 * feed broken JSON to the parser and search the captured log, run skeleton views through world
 * ticks, and load a hero skeleton by its resource name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/anim/SkeletonView.h"

namespace qe {
namespace {

// Two bones; "Swing" turns the arm 0 -> 90 degrees over one second, linearly; "Pulse" is half a second
// with an event in its middle; "Fade" colours the slot.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "position": [1, 0], "rotation": 10}],
  "slots": [{"name": "hand", "bone": "arm", "color": "#FFFFFF", "shape": {"type": "circle", "radius": 0.2}}],
  "animations": {
    "Swing": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
    "Ease": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0, "ease": "inQuad"}, {"time": 1, "angle": 100}]}}},
    "Pulse": {"bones": {"root": {"translate": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [0, 2]}]}},
              "events": [{"time": 0.25, "name": "beat"}]},
    "Fade": {"slots": {"hand": {"color": [{"time": 0, "color": "#FF000000"}, {"time": 1, "color": "#FF0000FF"}]}}}
  }
})";

class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() : data(*SkeletonData::Parse(kSkeleton)), state(data), pose(data) {
        // The track number is put in front of the name, so one string such as "0Swing" tells both
        // which track ended and what it played.
        state.onComplete = [this](int track, const std::string& name) {
            completes.push_back(std::to_string(track) + name);
        };
        state.onEvent = [this](int, const std::string& name) { events.push_back(name); };
    }
    // Applying first brings the pose up to the state's present time; without it the reading would
    // be from an earlier call. Bone 1 is the arm, as the root is listed first, and its setup
    // rotation of 10 degrees is part of the result.
    float ArmRotation() {
        state.ApplyTo(pose);
        return pose.Bone(1).rotation;
    }

    // Members are built in this order, so the data has to stand before the state and the pose,
    // which are both constructed from it.
    SkeletonData data;
    AnimationState state;
    SkeletonPose pose;
    std::vector<std::string> completes, events;
};

TEST_F(AnimationTest, KeysAreOffsetsFromTheSetupPoseInterpolatedWithTheirEase) {
    ASSERT_TRUE(state.SetAnimation(0, "Swing", false));
    state.Update(0.5f);
    EXPECT_NEAR(ArmRotation(), 10 + 45, 1e-3);
    // A new animation on the same track starts from its beginning: 0.5 s in, the ease gives 0.5 *
    // 0.5 = 0.25 of 100 degrees. Had the time of "Swing" carried on, the arm would already be at
    // the last key.
    ASSERT_TRUE(state.SetAnimation(0, "Ease", false));
    state.Update(0.5f);
    EXPECT_NEAR(ArmRotation(), 10 + 25, 1e-3);  // in-quad: a quarter of the way at half time
    // The child bone's world position follows its parent and its own offset.
    EXPECT_NEAR(pose.BoneWorld(1).Apply({0, 0}).x, 1, 1e-4);
}

TEST_F(AnimationTest, ALoopWrapsAndCompletesOnEveryPass) {
    state.SetAnimation(0, "Swing", true);
    state.Update(0.75f);
    state.Update(0.5f);  // 1.25: past the end once
    // 1.25 s wraps to 0.25 s, a quarter of 90 degrees.
    EXPECT_NEAR(ArmRotation(), 10 + 22.5f, 1e-3);
    EXPECT_EQ(completes, (std::vector<std::string>{"0Swing"}));
    // Time runs from 1.25 to 3.25 and crosses the ends at 2 and 3, so a long step must report each
    // pass it skips over, not just one.
    state.Update(2.0f);  // two more passes in one step
    EXPECT_EQ(completes.size(), 3u);
    EXPECT_TRUE(state.GetTrack(0)->playing);
}

TEST_F(AnimationTest, ATrackPlayedOnceStopsAtItsEndCompletingOnceAndHoldsThePose) {
    state.SetAnimation(0, "Swing", false);
    state.Update(0.9f);
    EXPECT_TRUE(completes.empty());
    // The first 0.3 crosses the end at 1 s; the second runs on a track that has already stopped
    // and must not complete it again.
    state.Update(0.3f);
    state.Update(0.3f);
    EXPECT_EQ(completes, (std::vector<std::string>{"0Swing"}));
    EXPECT_FALSE(state.GetTrack(0)->playing);
    EXPECT_NEAR(ArmRotation(), 100, 1e-3);  // held at the last key
}

TEST_F(AnimationTest, TheHighestPlayingTrackShowsAndTheOneBelowReturnsWhenItEnds) {
    state.SetAnimation(0, "Swing", true);
    // Track 1 stays empty, so the choice of the shown track also has to cope with a gap in the
    // numbers.
    state.SetAnimation(2, "Pulse", false);
    state.Update(0.1f);
    EXPECT_EQ(state.ShownTrack(), 2);
    EXPECT_EQ(state.CurrentAnimation(), "Pulse");
    EXPECT_NEAR(ArmRotation(), 10, 1e-3);  // Pulse does not move the arm: setup pose
    // Both tracks are now at 0.6 s. "Pulse" lasts 0.5 s and has ended, while the loop below stands
    // at 0.6 * 90 = 54 degrees.
    state.Update(0.5f);
    EXPECT_EQ(state.ShownTrack(), 0);
    EXPECT_EQ(state.CurrentAnimation(), "Swing");
    EXPECT_NEAR(ArmRotation(), 10 + 54, 1e-3);  // the lower track kept running underneath
    state.ClearTrack(0);
    EXPECT_EQ(state.ShownTrack(), 2);  // nothing plays: the finished track above holds its last pose
    EXPECT_EQ(state.CurrentAnimation(), "Pulse");
}

// The event lies at 0.25 s of a 0.5 s loop. Steps to 0.2 and 0.3 fall on either side of it; the
// next reaches 0.8, which wraps to 0.3 and so passes it a second time.
TEST_F(AnimationTest, KeyedEventsFireOnceWhenTimePassesThem) {
    state.SetAnimation(0, "Pulse", true);
    state.Update(0.2f);
    EXPECT_TRUE(events.empty());
    state.Update(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"beat"}));
    state.Update(0.5f);  // wraps, passes 0.25 again
    EXPECT_EQ(events.size(), 2u);
}

// The last two hex digits are the alpha, which goes from 00 to FF, so half way it is 0.5. Red is
// full and green is zero in both keys.
TEST_F(AnimationTest, SlotColoursAnimate) {
    state.SetAnimation(0, "Fade", false);
    state.Update(0.5f);
    state.ApplyTo(pose);
    EXPECT_NEAR(pose.SlotColor(0).a, 0.5f, 1e-3);
    EXPECT_NEAR(pose.SlotColor(0).g, 0, 1e-3);
}

TEST_F(AnimationTest, UnknownAnimationsChangeNothing) {
    LogCapture log;
    state.SetAnimation(0, "Swing", true);
    // A failed call returns false and leaves the track as it was; the log must name the animation
    // that was asked for.
    EXPECT_FALSE(state.SetAnimation(0, "Nope", false));
    EXPECT_EQ(state.CurrentAnimation(), "Swing");
    EXPECT_TRUE(log.Contains("Nope"));
}

// One broken skeleton and a fragment that has to turn up in the log, not the whole message.
struct BadCase {
    const char* json;
    const char* complaint;
};

class SkeletonParse : public ::testing::TestWithParam<BadCase> {};

TEST_P(SkeletonParse, RejectsBrokenFilesNamingTheProblem) {
    LogCapture log;
    // The second argument is the name under which the log must report the file, so a reader can
    // tell which skeleton is at fault.
    EXPECT_FALSE(SkeletonData::Parse(GetParam().json, "Skeletons/Bad"));
    EXPECT_TRUE(log.Contains("Skeletons/Bad"));
    EXPECT_TRUE(log.Contains(GetParam().complaint)) << log.Lines().front();
}

// Each case breaks one stage: the JSON itself, a bone's parent, a slot's bone, a shape's type, an
// ease name, and a bone named by an animation.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkeletonParse,
    ::testing::Values(
        BadCase{"{", "parse"}, BadCase{R"({"bones": [{"name": "a", "parent": "b"}], "slots": []})", "parent"},
        BadCase{R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x", "shape": {}}]})", "unknown bone"},
        BadCase{R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "shape": {"type": "star"}}]})",
                "star"},
        BadCase{
            R"({"bones": [{"name": "a"}], "slots": [], "animations": {"A": {"bones": {"a": {"rotate": [{"time": 0, "angle": 1, "ease": "wobbly"}]}}}}})",
            "wobbly"},
        BadCase{R"({"bones": [{"name": "a"}], "slots": [], "animations": {"A": {"bones": {"z": {"rotate": []}}}}})",
                "unknown bone 'z'"}));

TEST(SkeletonViewTest, TheSystemAdvancesViewsOnScaledTimeAndTheirTimeScale) {
    World world;
    AnimationSystem::Of(world);
    auto data = std::make_shared<const SkeletonData>(*SkeletonData::Parse(kSkeleton));
    SkeletonView& normal = world.CreateObject("A").Add<SkeletonView>();
    SkeletonView& fast = world.CreateObject("B").Add<SkeletonView>();
    SkeletonView& menu = world.CreateObject("C").Add<SkeletonView>();
    // The three views share one skeleton by pointer, yet each must keep its own time.
    for (SkeletonView* v : {&normal, &fast, &menu}) {
        v->SetSkeleton(data);
        v->Play("Swing", true);
    }
    fast.timeScale = 2;
    menu.realTime = true;
    int completes = 0;
    fast.onComplete.Add(&world, 0, [&](const std::string&) { ++completes; });
    // Thirty ticks make half a second, so a tick is 1/60 s. At double speed the fast view covers a
    // full second, which is exactly one pass of "Swing".
    for (int i = 0; i < 30; ++i) world.Tick();
    EXPECT_NEAR(normal.State()->GetTrack(0)->time, 0.5f, 1e-3);
    EXPECT_EQ(completes, 1);
    Time::SetScale(0);
    // Fifteen more ticks are 0.25 s of real time: the menu view goes from 0.5 to 0.75 while scaled
    // time stands still.
    for (int i = 0; i < 15; ++i) world.Tick();
    EXPECT_NEAR(normal.State()->GetTrack(0)->time, 0.5f, 1e-3);  // paused
    EXPECT_NEAR(menu.State()->GetTrack(0)->time, 0.75f, 1e-3);   // real time goes on
}

TEST(SampleHero, HasTheAnimationsTheGameUses) {
    const auto hero = SkeletonLibrary::Load("Skeletons/SampleHero");
    ASSERT_TRUE(hero);
    for (const char* name : {"Idle", "Run", "Jump", "Attack", "Death"}) {
        const auto* a = hero->FindAnimation(name);
        // This has to be an ASSERT, since the next line reads through the pointer.
        ASSERT_NE(a, nullptr) << name;
        EXPECT_GT(a->duration, 0) << name;
    }
    EXPECT_EQ(SkeletonLibrary::Load("Skeletons/SampleHero"), hero);  // read once, shared
}

}  // namespace
}  // namespace qe
