/*
 * Checks the hooks a Health offers to derived classes while it works through a hit. LoseHealth
 * takes the damage off, and then either OnSurvivedHit or OnLethalDamage is called, depending on
 * what is left; a HurtEvent tells listeners the remaining health. Two small subclasses record
 * which hooks ran, and the plain Health shows what happens when none is overridden.
 */
#include <vector>

#include "engine/EventBus.h"
#include "kit/Health.h"
#include "kit/HurtEvent.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {
namespace {

// A health whose lethal hit is handed elsewhere instead of killing: the base still runs the whole hit.
class HandedOffHealth final : public Health {
public:
    int handed = 0;

protected:
    // Leaves out the base call on purpose: that call is where the character would be killed.
    void OnLethalDamage() override { ++handed; }
};

// A health that takes half of every hit and counts the hits it survives.
class HalvingHealth final : public Health {
public:
    int survived = 0;
    float lastSurvived = 0;

protected:
    // Subtracts without a lower limit, since holding the health at zero is left to the base class.
    void LoseHealth(float damage) override { CurrentHealth -= damage * 0.5f; }
    void OnSurvivedHit(float damage) override {
        ++survived;
        lastSurvived = damage;
    }
};

class HealthTest : public KitWorld {};

TEST_F(HealthTest, ALethalHitReachesTheHookOnceAtExactlyZeroAndIsNotAKill) {
    Character& c = Hero({5, 2});
    auto& health = c.Owner().Add<HandedOffHealth>();
    health.InitialHealth = health.MaximumHealth = 20;
    int hurts = 0;
    qe::EventBus::Listen<HurtEvent>(this, [&](HurtEvent) { ++hurts; });
    Frames(2);
    // 20 - 25 would be -5, but the hook and the reader must both find exactly 0.
    health.Damage(25, nullptr, 0, 0);
    EXPECT_EQ(health.CurrentHealth, 0);
    EXPECT_EQ(health.handed, 1);
    EXPECT_EQ(c.conditionState.Current(), Condition::Normal) << "the hook replaced the kill";
    // The health is already 0, so this hit must be dropped before it reaches the hook or the
    // event; both counts stay at 1.
    health.Damage(5, nullptr, 0, 0);
    EXPECT_EQ(health.handed, 1) << "nothing reaches the dead";
    EXPECT_EQ(hurts, 1);
    qe::EventBus::StopListening<HurtEvent>(this);
}

TEST_F(HealthTest, WithoutAnOverrideALethalHitKillsTheCharacter) {
    Character& c = Hero({5, 2});
    auto& health = c.Owner().Add<Health>();
    Frames(2);
    // Damage equal to the health that is left is the edge case: landing on zero exactly already
    // counts as lethal.
    health.Damage(health.CurrentHealth, nullptr, 0, 0);
    EXPECT_EQ(c.conditionState.Current(), Condition::Dead);
    EXPECT_TRUE(health.Invulnerable);
}

TEST_F(HealthTest, TheHitsHooksShapeItWhileTheKitKeepsItsOrder) {
    Character& c = Hero({5, 2});
    auto& health = c.Owner().Add<HalvingHealth>();
    health.InitialHealth = health.MaximumHealth = 20;
    std::vector<float> reported;
    qe::EventBus::Listen<HurtEvent>(this, [&](HurtEvent e) { reported.push_back(e.CurrentHealth); });
    Frames(2);
    // Half of 10 is lost, 20 - 5 = 15. The hit of 30 further down then takes 15 and ends at 0, so
    // it is lethal only by what the hook left.
    health.Damage(10, nullptr, 0, 0);
    EXPECT_EQ(health.CurrentHealth, 15);
    EXPECT_EQ(health.survived, 1);
    EXPECT_EQ(health.lastSurvived, 10) << "the hook hears the hit as dealt";
    health.Damage(30, nullptr, 0, 0);
    EXPECT_EQ(health.CurrentHealth, 0);
    EXPECT_EQ(health.survived, 1) << "a lethal hit is not survived";
    EXPECT_EQ(c.conditionState.Current(), Condition::Dead);
    // Events that ignored the hook would have reported 10 first instead of 15.
    EXPECT_EQ(reported, (std::vector<float>{15, 0})) << "the hurt event tells the health the hook left";
    qe::EventBus::StopListening<HurtEvent>(this);
}

}  // namespace
}  // namespace kit::test
