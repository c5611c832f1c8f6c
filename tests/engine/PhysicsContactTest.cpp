#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/PhysicsFixture.h"

namespace qe::test {
namespace {

using Log = std::vector<std::string>;

size_t CountOf(const Log& log, const std::string& line) { return std::count(log.begin(), log.end(), line); }

// Disables the collider of whatever enters its trigger.
class Repeller final : public Component {
public:
    void OnSensorEnter(Collider& other) override { other.SetEnabled(false); }
};

class PhysicsContactTest : public PhysicsTest {
protected:
    // A static trigger zone at the origin and a kinematic hero standing in it.
    void HeroInZone() {
        zone = &Box("zone", {0, 0}, {2, 2});
        zone->Get<Collider>()->SetTrigger(true);
        Record(*zone);
        hero = &Box("hero", {0, 0});
        hero->Add<Body>().SetKinematic(true);
        Record(*hero);
    }
    SceneObject* zone = nullptr;
    SceneObject* hero = nullptr;
};

TEST_F(PhysicsContactTest, TriggerRaisesEnterThenStayEachStepThenExitOnBothObjects) {
    HeroInZone();
    hero->GetTransform().pos = {-3, 0, 0};
    hero->Get<Body>()->SetVelocity({30, 0});  // half a unit per step: inside from x = -1.5 to 1.5
    Ticks(12);
    const Log expected = {"zone enter hero", "hero enter zone", "zone stay hero", "hero stay zone",
                          "zone stay hero",  "hero stay zone",  "zone stay hero", "hero stay zone",
                          "zone stay hero",  "hero stay zone",  "zone exit hero", "hero exit zone"};
    EXPECT_EQ(log, expected);
}

// A resting pair is still a pair: a boss that never moves keeps reporting the hero standing still in it, so
// that its touch damage can strike again once the hero's invincibility is over. Each row: how the zone is
// held (no body, a kinematic body, a dynamic body without gravity), the hero a still kinematic body.
TEST_F(PhysicsContactTest, AStillPairKeepsRaisingStayEveryStepWhateverHoldsTheZone) {
    enum class Zone { NoBody, Kinematic, Floating };
    for (Zone kind : {Zone::NoBody, Zone::Kinematic, Zone::Floating}) {
        HeroInZone();
        if (kind != Zone::NoBody) {
            Body& body = zone->Add<Body>();
            body.SetKinematic(kind == Zone::Kinematic);
            body.SetGravityScale(0);
        }
        world.Tick();
        log.clear();
        Ticks(120);
        EXPECT_EQ(CountOf(log, "zone stay hero"), 120u) << static_cast<int>(kind);
        EXPECT_EQ(CountOf(log, "hero stay zone"), 120u) << static_cast<int>(kind);
        EXPECT_EQ(log.size(), 240u) << "no exit or enter while both rest";
        EXPECT_EQ(PositionOf(*hero), (Vec2{0, 0}));
        zone->Destroy();
        hero->Destroy();
        world.Tick();
        log.clear();
    }
}

TEST_F(PhysicsContactTest, DeactivatingAnObjectRaisesExitAtOnceAndReactivatingEntersAgain) {
    HeroInZone();
    world.Tick();
    log.clear();
    hero->SetLive(false);
    // The inactive hero hears nothing; the zone hears the exit before any further step.
    EXPECT_EQ(log, (Log{"zone exit hero"}));
    Ticks(3);
    EXPECT_EQ(log, (Log{"zone exit hero"}));
    hero->SetLive(true);
    world.Tick();
    EXPECT_EQ(log, (Log{"zone exit hero", "zone enter hero", "hero enter zone"}));
}

TEST_F(PhysicsContactTest, DisablingTheColliderRaisesExitOnBothObjects) {
    HeroInZone();
    world.Tick();
    log.clear();
    zone->Get<Collider>()->SetEnabled(false);
    Ticks(2);
    EXPECT_EQ(log, (Log{"zone exit hero", "hero exit zone"}));
}

TEST_F(PhysicsContactTest, DestroyingAnObjectRaisesExitForTheOtherOnly) {
    HeroInZone();
    world.Tick();
    log.clear();
    zone->Destroy();
    // A destroyed object is out of physics at once, though it is freed only at the end of the frame.
    QueryFilter triggers;
    triggers.triggers = true;
    EXPECT_EQ(physics.FindAtPoint({0.8f, 0.8f}, triggers), nullptr);
    Ticks(3);
    EXPECT_EQ(log, (Log{"hero exit zone"}));
    EXPECT_EQ(physics.ContactCount(), 0u);
}

TEST(PhysicsTeardownTest, TearingDownTheWorldRaisesNoExits) {
    std::vector<std::string> log;
    {
        World world;
        world.AddSystem<PhysicsSystem>();
        SceneObject& zone = world.CreateObject("zone");
        zone.Add<RectCollider>(Vec2{2, 2}).SetTrigger(true);
        zone.Add<ContactRecorder>(log);
        SceneObject& hero = world.CreateObject("hero");
        hero.Add<RectCollider>();
        hero.Add<Body>().SetKinematic(true);
        hero.Add<ContactRecorder>(log);
        world.Tick();
        log.clear();
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsContactTest, PairsWithoutABodyOrAcrossIgnoredLayersNeverMeet) {
    Record(Box("a", {0, 0}));
    Box("b", {0.5f, 0}).Get<Collider>()->SetTrigger(true);
    Record(*world.FindByName("b"));
    Ticks(3);
    EXPECT_TRUE(log.empty()) << "two static colliders met";

    auto& mover = Box("mover", {0, 0}, {1, 1}, 3);
    mover.Add<Body>().SetKinematic(true);
    physics.Matrix().Set(3, 0, false);
    Ticks(3);
    EXPECT_TRUE(log.empty()) << "ignored layers met";
    physics.Matrix().Set(3, 0, true);
    world.Tick();
    EXPECT_EQ(CountOf(log, "b enter mover"), 1u);
    EXPECT_EQ(CountOf(log, "a hit mover"), 1u);
}

TEST_F(PhysicsContactTest, CallbackThatEndsAPairStopsItsRemainingCallbacks) {
    // Two zones entered in the same step; the first one repels the hero. The recorder after the repeller
    // hears only the exit, the second zone never hears of the hero, and the hero, which heard no enter,
    // hears no exit.
    auto& first = Box("first", {0, 0}, {2, 2});
    first.Get<Collider>()->SetTrigger(true);
    Record(first);
    first.Add<Repeller>();
    Record(first);
    auto& second = Box("second", {0.5f, 0}, {2, 2});
    second.Get<Collider>()->SetTrigger(true);
    Record(second);
    hero = &Box("hero", {0, 0});
    hero->Add<Body>().SetKinematic(true);
    Record(*hero);
    Ticks(2);
    EXPECT_EQ(log, (Log{"first enter hero", "first exit hero", "first exit hero"}));
}

TEST_F(PhysicsContactTest, LandingRaisesContactBeginWithTheNormalAndEndWhenLifted) {
    Record(Box("ground", {0, 0}, {10, 1}));
    auto& crate = Box("crate", {0, 2});
    auto& body = crate.Add<Body>();
    Record(crate);
    Ticks(40);
    ASSERT_EQ(CountOf(log, "crate hit ground"), 1u);
    EXPECT_EQ(CountOf(log, "ground hit crate"), 1u);
    EXPECT_GT(CountOf(log, "crate touch ground"), 10u);
    EXPECT_EQ(CountOf(log, "crate part ground"), 0u);
    EXPECT_NEAR(crate.Get<ContactRecorder>()->lastNormal.y, 1, 1e-5f);
    EXPECT_NEAR(world.FindByName("ground")->Get<ContactRecorder>()->lastNormal.y, -1, 1e-5f);
    body.SetKinematic(true);
    crate.GetTransform().pos = {0, 3, 0};
    world.Tick();
    EXPECT_EQ(CountOf(log, "crate part ground"), 1u);
    EXPECT_EQ(CountOf(log, "ground part crate"), 1u);
}

TEST_F(PhysicsContactTest, TriggerMeetsTileGridAsItsCollider) {
    auto& tiles = Tiles(10, 3);
    tiles.Owner().SetTag("Ground");
    auto& shot = Disc("shot", {2, 3}, 0.25f);
    shot.Get<Collider>()->SetTrigger(true);
    shot.Add<Body>().SetVelocity({0, -30});
    Record(shot);
    Ticks(6);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "shot enter tiles");
}

TEST(CollisionMatrixTest, IsSymmetricAndEveryPairMeetsByDefault) {
    CollisionMatrix m;
    EXPECT_TRUE(m.Interacts(4, 9));
    m.Set(4, 9, false);
    EXPECT_FALSE(m.Interacts(9, 4));
    EXPECT_TRUE(m.Interacts(4, 4));
    m.SetAll(13, false);
    EXPECT_FALSE(m.Interacts(0, 13));
    EXPECT_FALSE(m.Interacts(13, 13));
    EXPECT_EQ(m.PartnersOf(4), LayerSet::All().Without(9).Without(13));
    EXPECT_FALSE(m.Interacts(-1, 0));
    EXPECT_FALSE(m.Interacts(0, 32));
}

}  // namespace
}  // namespace qe::test
