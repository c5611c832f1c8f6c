/*
 * Sets trigger zones in a test world and teleports a hero among them, checking which zone its use
 * ability names and whether that zone is open to a button press. Frames run after a move so that
 * the overlap is noticed before the ability is asked. The flags on zone and ability are flipped
 * with no frame between, so the answers must follow them at once.
 */
#include "kit/UseAbility.h"
#include "kit/UseZone.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {
namespace {

class UseZoneTest : public KitWorld {
protected:
    // The box is centred on x and spans y 2 to 4, so a hero put down at y 2 is within its reach.
    UseZone& Zone(const char* name, float x, float width) {
        qe::SceneObject& o = world.CreateObject(name);
        o.SetLayer(Layers::Triggers);
        o.GetTransform().pos = {x, 3, 0};
        o.Add<qe::RectCollider>(qe::Vec2{width, 2}).SetTrigger(true);
        return o.Add<UseZone>();
    }
    void StandAt(float x) {
        controller->Teleport({x, 2});
        Frames(2);
    }
};

TEST_F(UseZoneTest, TheAbilityKnowsTheZoneItStandsInTheLatestFirst) {
    UseZone& door = Zone("Door", 10, 4);    // x 8 to 12
    UseZone& lever = Zone("Lever", 12, 2);  // x 11 to 13
    Character& hero = Hero({3, 2});
    auto& use = hero.Owner().Add<UseAbility>();
    Frames(2);
    EXPECT_FALSE(use.InActivationZone());
    EXPECT_EQ(use.CurrentZone(), nullptr);
    StandAt(9);
    EXPECT_TRUE(use.InActivationZone());
    EXPECT_EQ(use.CurrentZone(), &door);
    // Both zones hold 11.5: the door ends at 12 and the lever begins at 11.
    StandAt(11.5f);
    EXPECT_EQ(use.CurrentZone(), &lever) << "the zone entered last wins";
    StandAt(12.9f);
    EXPECT_EQ(use.CurrentZone(), &lever);
    StandAt(20);
    EXPECT_FALSE(use.InActivationZone());
    EXPECT_EQ(use.CurrentZone(), nullptr);
}

TEST_F(UseZoneTest, AZoneWithoutButtonADisabledZoneAndAForbiddenAbilityDoNotActivate) {
    UseZone& sign = Zone("Sign", 10, 4);
    sign.requiresButton = false;
    Character& hero = Hero({10, 2});
    auto& use = hero.Owner().Add<UseAbility>();
    Frames(2);
    EXPECT_EQ(use.CurrentZone(), &sign);
    EXPECT_FALSE(use.InActivationZone()) << "no button needed: nothing for the jump button to do";
    sign.requiresButton = true;
    EXPECT_TRUE(use.InActivationZone());
    use.SetPermitted(false);
    EXPECT_FALSE(use.InActivationZone());
    use.SetPermitted(true);
    sign.SetEnabled(false);
    EXPECT_EQ(use.CurrentZone(), nullptr);
    int activations = 0;
    sign.onActivate.Add(this, 0, [&](Character& by) {
        EXPECT_EQ(&by, &hero);
        ++activations;
    });
    // The sign is still disabled here; a direct call raises onActivate once all the same.
    sign.Activate(hero);
    EXPECT_EQ(activations, 1);
}

}  // namespace
}  // namespace kit::test
