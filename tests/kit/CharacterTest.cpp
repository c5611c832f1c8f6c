/*
 * Checks that freezing suspends a character's fall, and that a death followed by a respawn leaves
 * nothing of the death behind. Both tests run whole frames between the calls, so that gravity gets
 * the chance to show a state that was not really set or restored.
 */
#include "kit/EngineEvent.h"
#include "kit/Health.h"
#include "kit/LevelManager.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {
namespace {

class CharacterTest : public KitWorld {};

TEST_F(CharacterTest, AFrozenCharacterHangsStillAndThawsWithItsGravity) {
    Character& hero = Hero({5, 6});
    Frames(5);
    hero.Freeze();
    // After five frames the hero is already falling, so the freeze has to stop its speed as well
    // as its gravity.
    const float y = Feet(hero).y;
    Frames(30);
    EXPECT_FLOAT_EQ(Feet(hero).y, y);
    EXPECT_EQ(hero.conditionState.Current(), Condition::Frozen);
    hero.UnFreeze();
    EXPECT_EQ(hero.conditionState.Current(), Condition::Normal);
    Frames(90);
    EXPECT_FLOAT_EQ(Feet(hero).y, 2.0f);
}

TEST_F(CharacterTest, KillingThePlayerThenRespawningRestoresItWhole) {
    auto& level = world.CreateObject("Level").Add<LevelManager>();
    level.respawnDelay = 0.1f;
    Character& hero = Hero({5, 2});
    auto& health = hero.Owner().Add<Health>();
    health.InitialHealth = health.MaximumHealth = 30;
    int deaths = 0;
    // The lambda holds the local counter by reference, so the listener registered under `this`
    // must be removed before the test returns.
    qe::EventBus::Listen<EngineEvent>(this, [&](EngineEvent e) {
        if (e.EventType == EngineEventType::PlayerDeath) ++deaths;
    });
    Frames(3);
    level.KillPlayer(&hero);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(hero.conditionState.Current(), Condition::Dead);
    // With collisions off the floor no longer holds the body, which is what lets it end up below y
    // 2 after the 90 frames.
    EXPECT_FALSE(controller->CollisionsEnabled());
    EXPECT_FLOAT_EQ(health.CurrentHealth, 0.0f);
    Frames(90);
    EXPECT_LT(Feet(hero).y, 2.0f) << "thrown up by the death force, then through the floor";
    // The false is read back below as facing left. The respawn also has to turn collisions on
    // again, or the hero would not rest at y 2 after the next 30 frames.
    hero.RespawnAt({12, 2, 0}, false);
    EXPECT_EQ(hero.conditionState.Current(), Condition::Normal);
    EXPECT_FLOAT_EQ(health.CurrentHealth, 30.0f);
    EXPECT_TRUE(controller->CollisionsEnabled());
    EXPECT_FALSE(hero.IsFacingRight());
    Frames(30);
    EXPECT_FLOAT_EQ(Feet(hero).x, 12.0f);
    EXPECT_FLOAT_EQ(Feet(hero).y, 2.0f);
    qe::EventBus::StopListening<EngineEvent>(this);
}

}  // namespace
}  // namespace kit::test
