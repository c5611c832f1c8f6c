/*
 * Checks how pooled objects are placed, reset, reused, limited and given up. The fixture registers
 * two templates, and a small component on their roots counts enables and disables, which tells a
 * reused instance from a new one. The tests spawn and despawn through static calls and step the
 * world to let delayed requests come due, at 60 ticks to a second of unscaled time. Later tests
 * cover pools with a limit, running tweens, objects destroyed by other code and scene loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PoolManager.h"
#include "engine/Pools.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"

using namespace qe;

namespace {

// Records its lifecycle and where its object stood when it was enabled.
class Life final : public Component {
public:
    // The position is taken inside the callback, so a spawn that enabled first and moved
    // afterwards would show up as a wrong enabledAt.
    void OnEnable() override {
        ++enables;
        enabledAt = GetTransform().Position();
    }
    void OnDisable() override { ++disables; }
    int enables = 0;
    int disables = 0;
    Vec3 enabledAt{};
};

// Dereferences the component at once, so it suits only objects that carry a Life, such as the
// template roots here.
Life& LifeOf(SceneObject* o) { return *o->Get<Life>(); }

constexpr const char* kBullet = "PoolTest/Bullet";
constexpr const char* kSpark = "PoolTest/Spark";

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::RegisterTemplate(kBullet, [](SceneObject& root) {
            // Scale and tilt differ from plain defaults, so the reset test can tell template
            // values from cleared ones.
            root.GetTransform().scale = {2, 2, 1};
            root.GetTransform().angles = {-90, 0, 0};
            root.Add<Life>();
            root.GetWorld().CreateObject("Trail", &root);
        });
        Resources::RegisterTemplate(kSpark, [](SceneObject& root) { root.Add<Life>(); });
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }

    World world;
};

TEST_F(PoolTest, SpawnPlacesTheTemplateBeforeEnablingIt) {
    SceneObject& holder = world.CreateObject("holder");
    holder.GetTransform().pos = {5, 0, 0};
    // The holder stands at x = 5, yet the result is expected at 7: the spawn position is in world
    // space, even under a parent. The rotation goes to z and leaves the template's tilt of -90
    // around x.
    SceneObject* b = Pools::Spawn("Bullet", kBullet, {7, 3, 0}, 30, &holder);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Name(), "Bullet");
    EXPECT_EQ(b->Parent(), &holder);
    EXPECT_EQ(b->GetTransform().Position(), (Vec3{7, 3, 0}));
    EXPECT_FLOAT_EQ(b->GetTransform().Rotation(), 30);
    EXPECT_FLOAT_EQ(b->GetTransform().angles.x, -90);
    EXPECT_EQ(LifeOf(b).enables, 1);
    EXPECT_EQ(LifeOf(b).enabledAt, (Vec3{7, 3, 0}));
    EXPECT_TRUE(Pools::IsSpawned(*b));
}

TEST_F(PoolTest, ADespawnedInstanceIsReusedAndReset) {
    SceneObject* first = Pools::Spawn("Bullet", kBullet, {1, 1, 0});
    // Spoils scale and all three angles. The next spawn must bring back the template's values,
    // with z taken from its own argument, 15.
    first->GetTransform().scale = {9, 9, 9};
    first->GetTransform().angles = {0, 45, 80};
    Pools::Despawn(*first);
    EXPECT_FALSE(first->IsLive());
    EXPECT_FALSE(Pools::IsSpawned(*first));
    EXPECT_EQ(LifeOf(first).disables, 1);
    SceneObject* second = Pools::Spawn("Bullet", kBullet, {4, 2, 0}, 15);
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->IsLive());
    EXPECT_EQ(LifeOf(second).enables, 2);
    EXPECT_EQ(LifeOf(second).enabledAt, (Vec3{4, 2, 0}));
    EXPECT_EQ(second->GetTransform().scale, (Vec3{2, 2, 1}));
    EXPECT_EQ(second->GetTransform().angles, (Vec3{-90, 0, 15}));
}

TEST_F(PoolTest, TemplatesAndPoolsDoNotShareInstances) {
    SceneObject* bullet = Pools::Spawn("Bullet", kBullet, {});
    Pools::Despawn(*bullet);
    // A free bullet is waiting, but reuse needs both the pool name and the template to match, so
    // neither of these spawns may take it.
    SceneObject* spark = Pools::Spawn("Bullet", kSpark, {});
    SceneObject* otherPool = Pools::Spawn("Particles", kBullet, {});
    EXPECT_NE(spark, bullet);
    EXPECT_NE(otherPool, bullet);
    EXPECT_FALSE(bullet->IsLive());
}

TEST_F(PoolTest, AnObjectSwitchedOffByItsOwnCodeIsFreeForReuse) {
    SceneObject* b = Pools::Spawn("Bullet", kBullet, {});
    // Goes around Despawn altogether; the pool must still see that the instance is free.
    b->SetLive(false);
    EXPECT_EQ(Pools::Spawn("Bullet", kBullet, {}), b);
}

// Retiring hands a pooled object back for reuse, and only switches off one that never came from a pool.
TEST_F(PoolTest, RetiringReturnsAPooledObjectAndSwitchesOffAnyOther) {
    SceneObject* pooled = Pools::Spawn("Bullet", kBullet, {});
    Pools::Retire(*pooled);
    EXPECT_FALSE(pooled->IsLive());
    EXPECT_FALSE(Pools::IsSpawned(*pooled));
    EXPECT_EQ(Pools::Spawn("Bullet", kBullet, {}), pooled);
    SceneObject& loose = world.CreateObject("Loose");
    Pools::Retire(loose);
    EXPECT_FALSE(loose.IsLive());
    // The pooled instance is live again by now, so this spawn needs another object, and the
    // retired loose one must not be picked.
    EXPECT_NE(Pools::Spawn("Bullet", kBullet, {}), &loose);
}

TEST_F(PoolTest, DelayedDespawnWaitsForScaledTime) {
    SceneObject* b = Pools::Spawn("Bullet", kBullet, {});
    Pools::Despawn(*b, 0.5f);
    // Half a second is 30 ticks, so the object is still live after 29 and goes on the next.
    Ticks(29);
    EXPECT_TRUE(b->IsLive());
    Ticks(1);
    EXPECT_FALSE(b->IsLive());

    SceneObject* again = Pools::Spawn("Bullet", kBullet, {});
    // With the clock stopped the delay makes no progress; it takes its full 30 ticks once the
    // scale is back at 1.
    world.Time().timeScale = 0;
    Pools::Despawn(*again, 0.5f);
    Ticks(120);
    EXPECT_TRUE(again->IsLive());
    world.Time().timeScale = 1;
    Ticks(30);
    EXPECT_FALSE(again->IsLive());
}

TEST_F(PoolTest, ALaterDespawnRequestReplacesTheEarlierOne) {
    SceneObject* b = Pools::Spawn("Bullet", kBullet, {});
    // Due at tick 12. The second request, made at tick 6, moves that to tick 36, so the object
    // must be live at tick 30 and off six ticks later.
    Pools::Despawn(*b, 0.2f);
    Ticks(6);
    Pools::Despawn(*b, 0.5f);  // a timer restarted
    Ticks(24);
    EXPECT_TRUE(b->IsLive());
    Ticks(6);
    EXPECT_FALSE(b->IsLive());
}

TEST_F(PoolTest, AStaleDelayedDespawnDoesNotHitTheNextSpawn) {
    SceneObject* b = Pools::Spawn("Bullet", kBullet, {});
    Pools::Despawn(*b, 0.5f);
    Ticks(10);
    // Ends this use at tick 10 while the despawn due at tick 30 is still pending. That request
    // belongs to the old use and must not end the new one, hence the single disable.
    b->SetLive(false);
    ASSERT_EQ(Pools::Spawn("Bullet", kBullet, {}), b);
    Ticks(60);
    EXPECT_TRUE(b->IsLive());
    EXPECT_EQ(LifeOf(b).disables, 1);
}

TEST_F(PoolTest, DespawningAnObjectNoPoolSpawnedOnlyDeactivatesItAndWarns) {
    LogCapture log;
    SceneObject& placed = world.CreateObject("placed");
    // The delay is honoured even without a pool: 0.25 s is 15 ticks. The object never becomes a
    // pool member, so a later spawn cannot return it.
    Pools::Despawn(placed, 0.25f);
    EXPECT_TRUE(log.Contains("'placed', which no pool spawned"));
    Ticks(14);
    EXPECT_TRUE(placed.IsLive());
    Ticks(1);
    EXPECT_FALSE(placed.IsLive());
    EXPECT_FALSE(Pools::IsSpawned(placed));
    EXPECT_NE(Pools::Spawn("Bullet", kBullet, {}), &placed);
}

// What a third spawn must give from a pool limited to two: a new object, null or the first one
// again, and how many are live afterwards.
struct PolicyCase {
    const char* name;
    PoolFullPolicy policy;
    bool thirdIsNull;
    bool thirdIsFirst;
    size_t live;
};

class PoolPolicies : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(PoolPolicies, DecideWhatAFullPoolDoes) {
    // This suite does not use the PoolTest fixture, so it makes its own world and registers its
    // own template.
    World world;
    Resources::RegisterTemplate("PoolTest/Coin", [](SceneObject& root) { root.Add<Life>(); });
    const PolicyCase& c = GetParam();
    Pools::Configure("Small", 2, c.policy);
    SceneObject* first = Pools::Spawn("Small", "PoolTest/Coin", {1, 0, 0});
    SceneObject* second = Pools::Spawn("Small", "PoolTest/Coin", {2, 0, 0});
    SceneObject* third = Pools::Spawn("Small", "PoolTest/Coin", {3, 0, 0});
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(third == nullptr, c.thirdIsNull);
    EXPECT_EQ(third == first, c.thirdIsFirst);
    // The oldest object goes through a full disable and enable at the new place, while the second
    // one stays spawned.
    if (c.thirdIsFirst) {
        EXPECT_EQ(LifeOf(first).disables, 1);
        EXPECT_EQ(LifeOf(first).enabledAt, (Vec3{3, 0, 0}));
        EXPECT_TRUE(Pools::IsSpawned(*second));
    }
    EXPECT_EQ(Pools::Manager().FindPool("Small")->LiveCount(), c.live);
}

// The names become part of the test names, so they must stay unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Pool, PoolPolicies,
                         ::testing::Values(PolicyCase{"Grow", PoolFullPolicy::Grow, false, false, 3},
                                           PolicyCase{"Skip", PoolFullPolicy::Skip, true, false, 2},
                                           PolicyCase{"ReuseOldest", PoolFullPolicy::ReuseOldest, false, true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PoolTest, ReuseOldestTakesBackAnotherTemplatesObjectToMakeRoom) {
    Pools::Configure("Bullet", 1, PoolFullPolicy::ReuseOldest);
    // Fills the pool's single place. The limit counts objects of both templates, so the spark has
    // to go although it cannot serve as a bullet.
    SceneObject* spark = Pools::Spawn("Bullet", kSpark, {});
    SceneObject* bullet = Pools::Spawn("Bullet", kBullet, {});
    ASSERT_NE(bullet, nullptr);
    EXPECT_NE(bullet, spark);
    EXPECT_FALSE(spark->IsLive());
    EXPECT_EQ(Pools::Manager().FindPool("Bullet")->LiveCount(), 1u);
}

TEST_F(PoolTest, AnUnknownTemplateGivesNothingAndNamesThePath) {
    LogCapture log;
    EXPECT_EQ(Pools::Spawn("Bullet", "PoolTest/Missing", {}), nullptr);
    EXPECT_TRUE(log.Contains("PoolTest/Missing"));
}

TEST_F(PoolTest, DespawningStopsTheObjectsTweens) {
    SceneObject* b = Pools::Spawn("Bullet", kBullet, {});
    // The tween runs on a child, not on the despawned root, so despawning has to stop tweens
    // further down as well.
    SceneObject* trail = b->FindChild("Trail");
    bool done = false;
    Tweens::MoveLocalX(*trail, 10, 1).WhenDone([&] { done = true; });
    Ticks(30);
    Pools::Despawn(*b);
    ASSERT_EQ(Pools::Spawn("Bullet", kBullet, {}), b);
    // Back to 0 after a tween that was halfway to 10; a survivor would move it again and set done
    // within the next 60 ticks.
    trail->GetTransform().pos.x = 0;
    Ticks(60);
    EXPECT_FLOAT_EQ(trail->GetTransform().pos.x, 0);
    EXPECT_FALSE(done);
}

TEST_F(PoolTest, AnObjectDestroyedByGameCodeIsNotHandedOut) {
    SceneObject* b = Pools::Spawn("Bullet", kBullet, {});
    b->SetLive(false);
    b->Destroy();
    SceneObject* next = Pools::Spawn("Bullet", kBullet, {});  // same frame: b is doomed but not freed yet
    EXPECT_NE(next, b);
    Ticks(1);
    // The tick frees the destroyed object, and the pool drops it, leaving just its replacement.
    EXPECT_EQ(Pools::Manager().FindPool("Bullet")->MemberCount(), 1u);
}

TEST_F(PoolTest, ASceneLoadLeavesNoPooledObjectsBehind) {
    world.Scenes().Register("A", 0, {[](World& w) { w.CreateObject("groundA"); }});
    world.Scenes().Register("B", 1, {[](World& w) { w.CreateObject("groundB"); }});
    world.Scenes().Load("A");
    SceneObject& keeper = world.CreateObject("keeper");
    // Without this the keeper, made after scene A was loaded, would go with that scene and take
    // its pooled child along.
    keeper.KeepAcrossLoads();
    SceneObject* kept = Pools::Spawn("Bullet", kBullet, {}, 0, &keeper);
    // These handles turn false once their object is gone, where raw pointers would dangle after
    // the load.
    std::vector<Ref<SceneObject>> scene;
    for (int i = 0; i < 3; ++i) scene.emplace_back(Pools::Spawn("Bullet", kBullet, {}));
    scene.emplace_back(Pools::Spawn("Particles", kSpark, {}));
    // Leaves the bullets in three states before the load: one free, one with a despawn pending and
    // one plainly live.
    Pools::Despawn(*scene[0]);
    Pools::Despawn(*scene[1], 1.0f);

    world.Scenes().Load("B");
    for (const auto& ref : scene) EXPECT_FALSE(ref);
    EXPECT_EQ(Pools::Manager().PendingDespawnCount(), 0u);
    EXPECT_EQ(Pools::Manager().FindPool("Bullet")->MemberCount(), 1u);  // only the one kept with its parent
    // Runs well past the one-second request made before the load, so a leftover would come due
    // here.
    Ticks(120);
    SceneObject* fresh = Pools::Spawn("Particles", kSpark, {});
    ASSERT_NE(fresh, nullptr);
    // A count of 1 shows a new instance rather than one from the old scene.
    EXPECT_EQ(LifeOf(fresh).enables, 1);
    Pools::Despawn(*kept);
    EXPECT_EQ(Pools::Spawn("Bullet", kBullet, {}), kept);
    EXPECT_NE(world.FindByName("groundB"), nullptr);
}

}  // namespace
