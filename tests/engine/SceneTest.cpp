/*
 * Exercises scene switching in a World: direct and deferred loads, kept objects, a background load
 * and two kinds of singleton. The fixture registers three scenes, each creating one object whose
 * name tells which scene is alive, so FindByName shows what a load destroyed or built. Two small
 * components claim their singleton slot in OnCreate, which gives the singleton tests something to
 * duplicate and to unload. A load requested outside a frame takes effect at once, while one
 * requested inside Tick waits for the end of that tick.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Singleton.h"
#include "engine/World.h"

using namespace qe;

namespace {

class KeeperManager final : public Component, public ProcessSingleton<KeeperManager> {
public:
    void OnCreate() override { Claim(this); }
};

class LevelBoss final : public Component, public SceneSingleton<LevelBoss> {
public:
    void OnCreate() override { Claim(this); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The slot belongs to the process while each test has its own World, so without the reset
        // a test could start with an instance claimed in an earlier one.
        KeeperManager::ResetInstance();
        world.Scenes().Register("Menu", 0, {[](World& w) { w.CreateObject("title"); }});
        // Indexes are given explicitly and may leave gaps: this is the second scene registered,
        // yet its index is 2.
        world.Scenes().Register("WorldMap", 2, {[](World& w) { w.CreateObject("map"); }});
        world.Scenes().Register("Level 1", 3, {[](World& w) { w.CreateObject("level"); }});
    }
    World world;
};

TEST_F(SceneTest, LoadsByNameAndIndexReplacingTheScene) {
    world.Scenes().Load("Menu");
    EXPECT_EQ(world.Scenes().ActiveName(), "Menu");
    EXPECT_EQ(world.Scenes().ActiveIndex(), 0);
    world.Scenes().Load(3);
    EXPECT_EQ(world.Scenes().ActiveName(), "Level 1");
    EXPECT_EQ(world.FindByName("title"), nullptr);
    EXPECT_NE(world.FindByName("level"), nullptr);
    EXPECT_EQ(world.Scenes().IndexOf("WorldMap"), 2);
}

TEST_F(SceneTest, UnknownSceneIsAWarningAndChangesNothing) {
    world.Scenes().Load("Menu");
    LogCapture log;
    EXPECT_FALSE(world.Scenes().Load("Level 99"));
    EXPECT_FALSE(world.Scenes().Load(77));
    EXPECT_EQ(world.Scenes().ActiveName(), "Menu");
    EXPECT_TRUE(log.Contains("Level 99"));
}

TEST_F(SceneTest, LoadRequestedDuringAFrameSwitchesAtItsEnd) {
    struct Loader final : Component {
        void OnUpdate() override {
            GetWorld().Scenes().Load("WorldMap");
            sawMenuAfterRequest = GetWorld().FindByName("title") != nullptr;
        }
        bool sawMenuAfterRequest = false;
    };
    world.Scenes().Load("Menu");
    auto& loader = world.FindByName("title")->Add<Loader>();
    // The switch destroys the component, so after Tick the plain reference dangles; the Ref turns
    // false instead.
    Ref<Loader> ref = loader;
    world.Tick();
    EXPECT_FALSE(ref);  // the title went with its scene
    EXPECT_EQ(world.Scenes().ActiveName(), "WorldMap");
}

TEST_F(SceneTest, KeptObjectsSurviveLoads) {
    world.Scenes().Load("Menu");
    auto& keeper = world.CreateObject("keeper");
    auto& child = world.CreateObject("child", &keeper);
    child.KeepAcrossLoads();  // applies to the root
    world.Scenes().Load("WorldMap");
    EXPECT_NE(world.FindByName("keeper"), nullptr);
    EXPECT_NE(world.FindByName("child"), nullptr);
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    std::atomic<bool> prepared{false};
    world.Scenes().Register("Heavy", 5, {[](World& w) { w.CreateObject("heavy"); }, [&] { prepared = true; }});
    world.Scenes().Load("Menu");
    auto load = world.Scenes().LoadAsync("Heavy");
    ASSERT_TRUE(load);
    // Must be cleared before the first tick, or the load could activate inside the loop below.
    load->allowActivation = false;
    // Gives up after 2000 rounds of at least 1 ms each, so a stuck load fails the checks below
    // instead of hanging the test.
    for (int i = 0; i < 2000 && load->Progress() < 0.9f; ++i) {
        world.Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(prepared);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    world.Tick();
    EXPECT_EQ(world.Scenes().ActiveName(), "Menu");
    load->allowActivation = true;
    world.Tick();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(world.Scenes().ActiveName(), "Heavy");
}

TEST_F(SceneTest, ProcessSingletonIsCreatedOnDemandAndLaterDuplicatesDestroyThemselves) {
    world.Scenes().Load("Menu");
    KeeperManager* first = KeeperManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner().Name(), "KeeperManagerContainer");
    auto& duplicate = world.CreateObject("another").Add<KeeperManager>();
    // Taken before the tick, because `duplicate` itself cannot be used once its object is gone.
    Ref<SceneObject> duplicateObject = duplicate.Owner();
    world.Tick();
    EXPECT_FALSE(duplicateObject);
    world.Scenes().Load("WorldMap");
    EXPECT_EQ(KeeperManager::Instance(), first);
}

TEST_F(SceneTest, SceneSingletonFollowsTheLatestAndEndsWithItsScene) {
    world.Scenes().Load("Menu");
    auto& a = world.CreateObject("a").Add<LevelBoss>();
    EXPECT_EQ(LevelBoss::Instance(), &a);
    auto& b = world.CreateObject("b").Add<LevelBoss>();
    // Unlike the process singleton, the later claim wins here and the earlier component is not the
    // instance any more.
    EXPECT_EQ(LevelBoss::Instance(), &b);
    world.Scenes().Load("WorldMap");
    EXPECT_EQ(LevelBoss::Instance(), nullptr);
}

}  // namespace
