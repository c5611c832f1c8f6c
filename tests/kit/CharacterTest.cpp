#include "kit/EngineEvent.h"
#include "kit/Health.h"
#include "kit/LevelManager.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {
namespace {

class CharacterTest : public KitWorld {};

// Counts what enters its trigger, and in which frame the first one did.
class EntryCounter final : public qe::Component {
public:
    int entered = 0;
    uint64_t firstFrame = 0;
    void OnSensorEnter(qe::Collider&) override {
        if (entered++ == 0) firstFrame = GetWorld().Time().frameCount;
    }
};

// Characters move in the fixed step, before physics: the frame in which the hero first overlaps a pickup,
// a damage area or the goal is the frame in which that trigger hears of it, not the one after.
TEST_F(CharacterTest, ATriggerWalkedIntoReportsTheCharacterInTheSameFrame) {
    qe::SceneObject& zone = world.CreateObject("Zone");
    zone.SetLayer(Layers::Triggers);
    zone.GetTransform().pos = {9, 2.7f, 0};
    zone.Add<qe::RectCollider>(qe::Vec2{1, 1.4f}).SetTrigger(true);
    auto& counter = zone.Add<EntryCounter>();
    Character& hero = Hero({5, 2});
    hero.Owner().Add<RunAbility>();
    input.axes = {1, 0};
    uint64_t firstOverlap = 0;
    for (int i = 0; i < 120 && !firstOverlap; ++i) {
        world.Tick();
        if (Feet(hero).x + 0.4f > 8.5f) firstOverlap = world.Time().frameCount;
    }
    ASSERT_NE(firstOverlap, 0u) << "the hero never reached the zone";
    world.Tick();
    EXPECT_EQ(counter.entered, 1);
    EXPECT_EQ(counter.firstFrame, firstOverlap);
}

TEST_F(CharacterTest, AFrozenCharacterHangsStillAndThawsWithItsGravity) {
    Character& hero = Hero({5, 6});
    Frames(5);
    hero.Freeze();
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
    qe::EventBus::Listen<EngineEvent>(this, [&](EngineEvent e) {
        if (e.EventType == EngineEventType::PlayerDeath) ++deaths;
    });
    Frames(3);
    level.KillPlayer(&hero);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(hero.conditionState.Current(), Condition::Dead);
    EXPECT_FALSE(controller->CollisionsEnabled());
    EXPECT_FLOAT_EQ(health.CurrentHealth, 0.0f);
    Frames(90);
    EXPECT_LT(Feet(hero).y, 2.0f) << "thrown up by the death force, then through the floor";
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
