/*
 * Checks a spring pad that throws the hero upwards on contact and changes the controller's top
 * vertical speed while doing so. The hero is spawned or teleported onto the pad, frames run, and
 * the animator's "Spring" trigger tells whether a launch took place. Consuming the trigger clears
 * it, so each launch is seen once.
 */
#include <cmath>

#include "engine/physics/Body.h"
#include "engine/physics/RectCollider.h"
#include "kit/Animator.h"
#include "player/JumperCustom.h"
#include "tests/game/HeroFixture.h"

namespace game::test {
namespace {

class JumperCustomTest : public HeroWorld {
protected:
    // The trigger box is raised by half its height, so a pad at height 2 reaches from 2 to 2.5.
    // The animator pointer follows the latest pad made.
    JumperCustom& Pad(qe::Vec2 foot, float boost) {
        qe::SceneObject& pad = world.CreateObject("Spring");
        pad.SetLayer(kit::Layers::Triggers);
        pad.GetTransform().pos = {foot.x, foot.y, 0};
        pad.Add<qe::RectCollider>(qe::Vec2{0.8f, 0.5f}, qe::Vec2{0, 0.25f}).SetTrigger(true);
        animator = &pad.Add<kit::Animator>();
        auto& jumper = pad.Add<JumperCustom>();
        jumper.JumpPlatformBoost = boost;
        return jumper;
    }
    kit::Animator* animator = nullptr;
};

TEST_F(JumperCustomTest, ThePadLaunchesAtTheSpeedOfItsBoostAndRaisesTheTopSpeedTo40) {
    Pad({5, 2}, 40);
    // Spawned clear of the pad, so the top speed can be lowered to 30 before the first contact.
    SpawnHero({8, 2});
    controller->Parameters.MaxVelocity.y = 30;
    controller->Teleport({5, 2});
    Frames(2);
    EXPECT_GT(controller->Speed().y, 30.0f) << "the launch exceeds the old top speed";
    EXPECT_FLOAT_EQ(controller->Parameters.MaxVelocity.y, 40.0f);
    EXPECT_TRUE(animator->parameters.ConsumeTrigger("Spring"));
    // √(40 · 2 · 30) ≈ 49 is capped by the raised top speed.
    Frames(1);
    EXPECT_LE(controller->Speed().y, 40.0f);
}

TEST_F(JumperCustomTest, StandingOnThePadRelaunchesAndTwoSecondsAfterTheLastContactTheTopSpeedIs20) {
    // A small boost keeps the hops low, so the hero lands on the pad several times within the 240
    // frames.
    Pad({5, 2}, 2);
    SpawnHero({5, 2});
    controller->Parameters.MaxVelocity.y = 33;
    int launches = 0, lastContact = 0;
    for (int f = 0; f < 240; ++f) {
        Frames(1);
        if (animator->parameters.ConsumeTrigger("Spring")) {
            ++launches;
            lastContact = f;
            EXPECT_FLOAT_EQ(controller->Parameters.MaxVelocity.y, 40.0f);
        }
    }
    EXPECT_GE(launches, 3) << "the pad keeps throwing the hero back up";
    // Away from the pad: one more contact would have set 40 again; two seconds on it is 20.
    controller->Teleport({12, 2});
    // At 60 frames a second this is just over two seconds, enough for the top speed to drop from
    // 40 to 20.
    Frames(125);
    EXPECT_FALSE(animator->parameters.ConsumeTrigger("Spring"));
    EXPECT_FLOAT_EQ(controller->Parameters.MaxVelocity.y, 20.0f) << "not the 33 it had before the pad";
    EXPECT_GT(lastContact, 0);
}

TEST_F(JumperCustomTest, SomethingWithoutAPlatformControllerIsNotLaunched) {
    Pad({5, 2}, 40);
    qe::SceneObject& crate = world.CreateObject("Crate");
    // The crate overlaps the pad's trigger box, so what keeps the pad still is the missing
    // controller and not a missed contact.
    crate.GetTransform().pos = {5, 2.3f, 0};
    crate.Add<qe::RectCollider>(qe::Vec2{0.5f, 0.5f});
    crate.Add<qe::Body>().SetKinematic(true);
    Frames(5);
    EXPECT_FALSE(animator->parameters.ConsumeTrigger("Spring"));
}

}  // namespace
}  // namespace game::test
