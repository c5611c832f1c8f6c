/*
 * Checks how a hazard trigger takes health from what it overlaps, how its knock-back moves the
 * target, and which targets it has to spare. Hazard and Hurtable build the two sides, and a test
 * places them so that they overlap from the start instead of walking one into the other. Unless a
 * test changes it, a hit costs 10 health and is followed by 0.5 s of invincibility, about 30
 * frames.
 */
#include "engine/physics/Body.h"
#include "kit/DamageOnTouch.h"
#include "kit/Health.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {
namespace {

class DamageOnTouchTest : public KitWorld {
protected:
    // A hazard trigger one unit wide whose centre is `x`, as high as the hero.
    DamageOnTouch& Hazard(float x) {
        qe::SceneObject& o = world.CreateObject("Hazard");
        o.SetLayer(Layers::Enemies);
        // Half of the height 1.4 above the floor at 2 gives 2.7, so the trigger spans the same 2
        // to 3.4 as a standing hero.
        o.GetTransform().pos = {x, 2.7f, 0};
        o.Add<qe::RectCollider>(qe::Vec2{1, 1.4f}).SetTrigger(true);
        return o.Add<DamageOnTouch>();
    }
    // Takes any scene object, so that things other than characters can be given health too. Both
    // amounts are set before the next frame, as the tests expect the health to start out full.
    Health& Hurtable(qe::SceneObject& o, float hp) {
        auto& health = o.Add<Health>();
        health.InitialHealth = health.MaximumHealth = hp;
        health.FlickerSpriteOnHit = false;
        return health;
    }
};

TEST_F(DamageOnTouchTest, AHitHurtsOnceThenWaitsOutTheInvincibilityWhileTheTargetStays) {
    Character& hero = Hero({5, 2});
    Health& health = Hurtable(hero.Owner(), 30);
    DamageOnTouch& hazard = Hazard(5);
    int hits = 0;
    hazard.onHit.Add(this, 0, [&](Health&) { ++hits; });
    Frames(1);
    EXPECT_FLOAT_EQ(health.CurrentHealth, 20.0f);
    Frames(25);  // still inside, still invincible (0.5 s)
    EXPECT_FLOAT_EQ(health.CurrentHealth, 20.0f);
    EXPECT_EQ(hits, 1);
    // By now 36 frames have passed since the hazard was made, or 0.6 s: enough for the second hit
    // at 0.5 s but not for a third at 1 s.
    Frames(10);
    EXPECT_FLOAT_EQ(health.CurrentHealth, 10.0f) << "standing in it hurts again once the invincibility ends";
    EXPECT_EQ(hits, 2);
}

TEST_F(DamageOnTouchTest, TheKnockbackThrowsTheTargetAwayAndOtherLayersAreLeftAlone) {
    Character& hero = Hero({5, 2});
    Health& health = Hurtable(hero.Owner(), 30);
    qe::SceneObject& crate = world.CreateObject("Crate");
    crate.SetLayer(Layers::Items);
    // The crate spans x 5.35 to 5.85, well inside the hazard's 5.1 to 6.1, so only the layer mask
    // can keep it unhurt.
    crate.GetTransform().pos = {5.6f, 2.5f, 0};
    crate.Add<qe::RectCollider>(qe::Vec2{0.5f, 0.5f});
    crate.Add<qe::Body>().SetKinematic(true);
    Health& crateHealth = Hurtable(crate, 5);
    DamageOnTouch& hazard = Hazard(5.6f);  // to the hero's right
    hazard.TargetLayerMask = qe::LayerSet::Only(Layers::Player);
    // The horizontal force is given without a side. The hero at 5 stands left of the hazard at
    // 5.6, so 6 becomes a speed of -6.
    hazard.DamageCausedKnockbackForce = {6, 8};
    Frames(1);
    EXPECT_FLOAT_EQ(health.CurrentHealth, 20.0f);
    EXPECT_FLOAT_EQ(controller->Speed().x, -6.0f) << "thrown to the left, away from the hazard";
    EXPECT_FLOAT_EQ(controller->Speed().y, 8.0f);
    Frames(10);
    EXPECT_LT(Feet(hero).x, 5.0f);
    EXPECT_GT(Feet(hero).y, 2.0f);
    EXPECT_FLOAT_EQ(crateHealth.CurrentHealth, 5.0f) << "not on the target layers";
}

TEST_F(DamageOnTouchTest, NothingHappensToAnInvulnerableOrDeadTarget) {
    Character& hero = Hero({5, 2});
    Health& health = Hurtable(hero.Owner(), 30);
    Frames(1);
    health.Invulnerable = true;
    // Created only once the flag is set, so that no hit can land before the target is
    // invulnerable.
    DamageOnTouch& hazard = Hazard(5);
    hazard.DamageCausedKnockbackForce = {6, 8};
    Frames(3);
    EXPECT_FLOAT_EQ(health.CurrentHealth, 30.0f);
    EXPECT_FLOAT_EQ(controller->Speed().x, 0.0f) << "no knock-back without the hit";
    health.Invulnerable = false;
    health.Kill();
    // 40 frames outlast the 0.5 s of invincibility, so a hit that was merely delayed would show up
    // as well.
    Frames(40);
    EXPECT_FLOAT_EQ(health.CurrentHealth, 0.0f);
}

}  // namespace
}  // namespace kit::test
