#include "enemies/BulletShot.h"
#include "enemies/EnemyFly.h"
#include "enemies/EnemyFlyShoot.h"
#include "enemies/EnemyMeleeAttack.h"
#include "enemies/EnemyShots.h"
#include "engine/Pools.h"
#include "engine/physics/DiscCollider.h"
#include "kit/KitLayers.h"
#include "tests/game/EnemyTestSupport.h"

namespace game::test {
namespace {

class FlyersTest : public EnemyLevel {
protected:
    void SetUp() override {
        EnemyLevel::SetUp();
        Open("Test Flyers");
    }
};

// The two shooting flyers of the level hang over x 60 and 66; the hero under them draws their fire.
TEST_F(FlyersTest, WhileOneFlyingShooterAttacksEveryFlyerThatShootsHovers) {
    PutHero({63, 4});
    bool sawAttack = false;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        if (!EnemyFlyShoot::isAttacking) continue;
        sawAttack = true;
        Frames(7);  // the flyers hear of it at their next look (every 0.1 s)
        if (!EnemyFlyShoot::isAttacking) continue;
        for (EnemyFly* fly : world->FindAll<EnemyFly>())
            if (fly->Owner().Get<EnemyFlyShoot>()) {
                EXPECT_EQ(fly->speed, 0) << fly->GetTransform().Position().x;
            }
        break;
    }
    EXPECT_TRUE(sawAttack);
    const EnemyFly* chaser = nullptr;
    for (EnemyFly* fly : world->FindAll<EnemyFly>())
        if (!fly->Owner().Get<EnemyFlyShoot>()) chaser = fly;
    ASSERT_NE(chaser, nullptr);
    EXPECT_GT(chaser->speed, 0) << "a flyer without a gun keeps chasing";
}

class EnemyShotTest : public EnemyLevel {
protected:
    void SetUp() override {
        EnemyLevel::SetUp();
        Open("Test Walkers");
    }
    qe::SceneObject* Fire(qe::Vec3 from, qe::Vec2 velocity) {
        qe::SceneObject& shooter = world->CreateObject("Shooter");
        return EnemyShots::Fire(shooter, BulletShot::kTemplate, from, velocity);
    }
};

// Items and other bullets let a shot through; the hero and the ground take it (with a burst).
TEST_F(EnemyShotTest, AShotPassesItemsAndBulletsAndEndsOnTheHeroOrTheGround) {
    qe::SceneObject& item = world->CreateObject("Item");
    item.SetTag("Item");
    item.SetLayer(kit::Layers::Items);
    item.GetTransform().SetPosition({8, 5, 0});
    item.Add<qe::DiscCollider>(0.4f).SetTrigger(true);
    qe::SceneObject* shot = Fire({6, 5, 0}, {6, 0});
    ASSERT_NE(shot, nullptr);
    qe::SceneObject* other = Fire({8, 5, 0}, {0, 0});
    Seconds(0.5f);
    EXPECT_TRUE(shot->IsLive()) << "through the item and the other bullet";
    EXPECT_GT(shot->GetTransform().Position().x, 8.5f);
    EXPECT_TRUE(other->IsLive());
    PutHero({3, 4});
    qe::SceneObject* atHero = Fire({5.5f, 4.7f, 0}, {-6, 0});
    Seconds(0.4f);
    EXPECT_FALSE(atHero->IsLive()) << "the hero takes it";
    qe::SceneObject* down = Fire({10, 6, 0}, {0, -8});
    Seconds(0.4f);
    EXPECT_FALSE(down->IsLive()) << "the ground takes it";
    qe::SceneObject* stray = Fire({10, 12, 0}, {0, 0});
    Seconds(2.1f);
    EXPECT_FALSE(stray->IsLive()) << "and any shot is gone after 2 s";
}

TEST_F(EnemyShotTest, AWalkerFarFromTheHeroKeepsItsSpeedAndLooksAgainLater) {
    EnemyMeleeAttack* walker = First<EnemyMeleeAttack>();
    ASSERT_NE(walker, nullptr);
    Seconds(1);
    // The level is not 100 wide: the walker is told the hero is somewhere that far away.
    qe::SceneObject& far = world->CreateObject("FarHero");
    far.GetTransform().SetPosition(walker->GetTransform().Position() + qe::Vec3{-103, 0, 0});
    walker->player = qe::Ref<qe::SceneObject>(&far);
    walker->SetMovementSpeed(1.25f);
    Seconds(1.2f);  // at most 1.5 closer on its walk: still beyond 100
    EXPECT_FLOAT_EQ(walker->MovementSpeed(), 1.25f) << "beyond 100 it does not look, it walks on";
    far.GetTransform().SetPosition(walker->GetTransform().Position() + qe::Vec3{-99, 0, 0});
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(walker->MovementSpeed(), walker->walkSpeed) << "back within 100 it looks again";
}

}  // namespace
}  // namespace game::test
