/*
 * Checks when a hero goes into a crouch, what that does to its box and walking speed, and when it
 * may stand up again. The vertical axis held at -1 asks for the crouch, and the tests compare the
 * ability's own flags with the controller's box and the movement state. Sideways input held along
 * with down turns the crouch into a crawl.
 */
#include "kit/CrouchAbility.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {
namespace {

class CrouchAbilityTest : public KitWorld {
protected:
    // Has to run before a test reads `run` or `crouch`, which are null until then.
    Character& CrouchingHero(qe::Vec2 feet) {
        Character& hero = Hero(feet);
        run = &hero.Owner().Add<RunAbility>();
        crouch = &hero.Owner().Add<CrouchAbility>();
        return hero;
    }
    RunAbility* run = nullptr;
    CrouchAbility* crouch = nullptr;
};

TEST_F(CrouchAbilityTest, HoldingDownShrinksTheBoxFromTheTopAndSlowsTheWalkUntilReleased) {
    Character& hero = CrouchingHero({5, 2});
    Frames(2);
    input.axes = {0, -1};
    Frames(2);
    EXPECT_TRUE(crouch->IsCrouched());
    EXPECT_EQ(hero.movementState.Current(), MoveState::Crouching);
    EXPECT_NEAR(controller->Size().y, 1.4f * 0.6f, 1e-5f);
    // The box goes from 1.4 to 0.84 high, so its centre has to drop too. Left at 2.7, it would put
    // the bottom edge at 2.7 - 0.42 = 2.28, off the floor.
    EXPECT_NEAR(controller->BoxCenter().y - controller->Size().y * 0.5f, 2.0f, 1e-5f) << "the feet stay put";
    input.axes = {1, -1};
    Frames(60);
    EXPECT_EQ(hero.movementState.Current(), MoveState::Crawling);
    EXPECT_NEAR(controller->Speed().x, run->walkSpeed * crouch->crawlSpeedFactor, 1e-3f);
    input.axes = {0, 0};
    Frames(2);
    EXPECT_FALSE(crouch->IsCrouched());
    EXPECT_NEAR(controller->Size().y, 1.4f, 1e-5f);
    // A factor left behind by the crawl would keep the hero slow after it stands.
    EXPECT_FLOAT_EQ(run->movementSpeedMultiplier, 1.0f);
}

TEST_F(CrouchAbilityTest, UnderALowCeilingItStaysDownUntilThereIsRoomToStand) {
    // The gap over the floor is 3 - 2 = 1 high: the crouched box of 0.84 fits in, the standing one
    // of 1.4 does not.
    tiles->Grid().FillRect(8, 3, 4, 1, qe::TileKind::Solid);  // a ceiling from x 8 to 12 with its bottom at y 3
    Character& hero = CrouchingHero({6, 2});
    Frames(2);
    input.axes = {1, -1};
    for (int i = 0; i < 120 && Feet(hero).x < 10; ++i) world.Tick();
    // Stops the test here if the hero got stuck at the entrance, since the tunnel checks below
    // would mean nothing.
    ASSERT_GE(Feet(hero).x, 10.0f) << "the crouched box crawls in under the ceiling";
    input.axes = {1, 0};  // lets go of down in the tunnel
    Frames(2);
    EXPECT_TRUE(crouch->IsCrouched());
    EXPECT_TRUE(crouch->InTunnel());
    // Right is still held, so the hero keeps crawling towards the open end, with no further press
    // needed to stand up.
    for (int i = 0; i < 120 && crouch->IsCrouched(); ++i) world.Tick();
    EXPECT_FALSE(crouch->IsCrouched());
    EXPECT_GT(Feet(hero).x, 12.0f) << "it stands only once clear of the ceiling";
    EXPECT_FLOAT_EQ(Feet(hero).y, 2.0f);
}

TEST_F(CrouchAbilityTest, InTheAirOrWhenNotPermittedDownDoesNothing) {
    Character& hero = CrouchingHero({5, 6});
    input.axes = {0, -1};
    Frames(2);
    EXPECT_FALSE(crouch->IsCrouched()) << "falling";
    Frames(90);
    EXPECT_TRUE(crouch->IsCrouched()) << "landed with down held";
    // Down is let go first, so that the missing permission is tested against a new crouch and not
    // one already under way.
    input.axes = {};
    Frames(2);
    crouch->SetPermitted(false);
    input.axes = {0, -1};
    Frames(5);
    EXPECT_FALSE(crouch->IsCrouched());
    EXPECT_NE(hero.movementState.Current(), MoveState::Crouching);
}

}  // namespace
}  // namespace kit::test
