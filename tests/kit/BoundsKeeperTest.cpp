/*
 * Checks that a hero with a BoundsKeeper is held inside the sides of the level's bounds and dies
 * once it has dropped far enough below them. The fixture puts a level of 60 by 20 in the world
 * first; each test then adds its hero and drives it by held input or by gravity alone. The fall
 * runs with and without a Health, as the death must not depend on one.
 */
#include "kit/BoundsKeeper.h"
#include "kit/Health.h"
#include "kit/LevelManager.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {
namespace {

class BoundsKeeperTest : public KitWorld {
protected:
    BoundsKeeperTest() {
        level = &world.CreateObject("Level").Add<LevelManager>();
        level->Bounds = LevelBounds{{0, 0}, {60, 20}};
        level->respawnDelay = 100;  // stays dead for the test
    }
    Character& KeptHero(qe::Vec2 feet) {
        Character& hero = Hero(feet);
        hero.Owner().Add<RunAbility>();
        hero.Owner().Add<BoundsKeeper>();
        return hero;
    }
    LevelManager* level = nullptr;
};

TEST_F(BoundsKeeperTest, TheSidesStopTheBoxAtItsEdgeAndItsSpeed) {
    Character& hero = KeptHero({2, 2});
    input.axes = {-1, 0};
    Frames(60);
    EXPECT_FLOAT_EQ(Feet(hero).x, 0.4f) << "half the box width inside the left bound";
    EXPECT_FLOAT_EQ(controller->Speed().x, 0.0f);
    // The bounds change while the hero is already running, so the new edge has to be picked up
    // live. With a half width of 0.4 the feet stop at 10 - 0.4 = 9.6.
    level->Bounds.max.x = 10;
    input.axes = {1, 0};
    Frames(120);
    EXPECT_FLOAT_EQ(Feet(hero).x, 9.6f);
    EXPECT_EQ(hero.conditionState.Current(), Condition::Normal);
}

struct FallCase {
    const char* name;
    bool withHealth;
    // Has no effect when withHealth is false, as there is then no Health to set it on.
    bool invulnerable;
};

class BoundsKeeperFallTest : public BoundsKeeperTest, public ::testing::WithParamInterface<FallCase> {};

// Below the bottom (past the margin) is death, even for an invulnerable hero; the floor ends at x 40.
TEST_P(BoundsKeeperFallTest, FallingOutOfTheLevelKillsTheHero) {
    // x 50 is past the end of the floor but still inside the right bound of 60, so only the bottom
    // can end the fall.
    Character& hero = KeptHero({50, 6});
    Health* health = nullptr;
    if (GetParam().withHealth) {
        health = &hero.Owner().Add<Health>();
        health->FlickerSpriteOnHit = false;
    }
    Frames(2);
    if (health) health->Invulnerable = GetParam().invulnerable;
    bool aliveAtBottom = false;
    // Stopping at the first tick that reads Dead keeps the feet where they were at death, which
    // the height check below relies on. The 180 ticks only limit a hero that does not die.
    for (int i = 0; i < 180 && hero.conditionState.Current() != Condition::Dead; ++i) {
        world.Tick();
        // Still alive while within the margin below the bottom.
        if (Feet(hero).y < 0 && Feet(hero).y > -1.5f) aliveAtBottom = true;
    }
    EXPECT_TRUE(aliveAtBottom);
    EXPECT_EQ(hero.conditionState.Current(), Condition::Dead);
    EXPECT_LT(Feet(hero).y, -2.0f);
    if (health) {
        EXPECT_FLOAT_EQ(health->CurrentHealth, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BoundsKeeperFallTest,
                         ::testing::Values(FallCase{"WithHealth", true, false}, FallCase{"Invulnerable", true, true},
                                           FallCase{"WithoutHealth", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kit::test
