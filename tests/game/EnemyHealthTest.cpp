/*
 * Checks how much health and damage enemies get, what a hit costs them, what a death leaves
 * behind, and how walkers strike, patrol and fall asleep. The first two tests call static formulas
 * with no world. The rest share a fixture that opens a level of walkers, lets 0.2 s pass and keeps
 * the first walker with its health component. From there a test moves the hero or hurts the
 * walker, steps the world frame by frame and reads the result off the live objects. Expected times
 * are counted in frames of 1/60 s.
 */
#include <cmath>

#include "core/CustomGameEvent.h"
#include "core/DelegateManager.h"
#include "enemies/CameraVisible.h"
#include "enemies/DamageEffect.h"
#include "enemies/EnemyMeleeAttack.h"
#include "enemies/HealthCustom.h"
#include "enemies/MonsterData.h"
#include "enemies/TortoiseThorn.h"
#include "engine/EventBus.h"
#include "engine/anim/SkeletonView.h"
#include "engine/ui/UiText.h"
#include "level/GameManagerCustom.h"
#include "level/TextEffect.h"
#include "player/Coin.h"
#include "tests/game/EnemyTestSupport.h"

namespace game::test {
namespace {

TEST(MonsterDataTest, HealthAndTouchDamageScaleWithTheLevelAndTheHerosDefence) {
    // Health and attack are the expected results for the inputs before them. For the non-boss at
    // defence 2, level 1 to level 20 is 19 steps: health goes from 15 to 110, which is 5 a step,
    // and attack from 5 to 62, which is 3 a step. The boss rows keep 300 health at both levels.
    struct Case {
        int level, hpBase, attackBase, defense;
        bool boss;
        int health, attack;
    };
    // L is the level number less one; a non-boss never hits for less than its AttackBase, a boss for 20.
    const Case cases[] = {
        {1, 20, 10, 2, false, 15, 5},     {1, 20, 10, 20, false, 15, 10},  {20, 20, 10, 2, false, 110, 62},
        {20, 20, 10, 80, false, 110, 10}, {1, 300, 30, 40, true, 300, 20}, {20, 300, 30, 5, true, 300, 25},
        {1, 5, 10, 2, false, 1, 5},  // HPBase 5 in the first level: 1, not 0 (an enemy that could never die)
    };
    for (const Case& c : cases) {
        const int l = c.level - 1;
        EXPECT_EQ(MonsterData::HealthAt(c.hpBase, l, c.boss), c.health) << "level " << c.level;
        EXPECT_EQ(MonsterData::AttackAt(c.attackBase, l, c.defense, c.boss), c.attack)
            << "level " << c.level << " defence " << c.defense;
    }
}

TEST(HealthCustomTest, CoinsFanOutLeftToRightEachHigher) {
    // Neighbours lie 1.5 apart in x and 1 in y, and the last coin has y = 9 for either count, so a
    // fourth coin starts the fan lower and further left: (-2, 6) in place of (-1, 7). The values
    // are multiples of a half, which floats hold exactly, so plain equality works.
    const qe::Vec2 three[] = {{-1, 7}, {0.5f, 8}, {2, 9}};
    const qe::Vec2 four[] = {{-2, 6}, {-0.5f, 7}, {1, 8}, {2.5f, 9}};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(HealthCustom::CoinForce(i, 3), three[i]) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(HealthCustom::CoinForce(i, 4), four[i]) << i;
}

class EnemyHealthTest : public EnemyLevel {
protected:
    // The asserts end the set-up with a fatal failure, and GoogleTest then skips the test body, so
    // the tests use walker and health without checking them for null.
    void SetUp() override {
        EnemyLevel::SetUp();
        Open("Test Walkers");
        Seconds(0.2f);  // past the scaling of every enemy's stats
        walker = First<EnemyMeleeAttack>();
        ASSERT_NE(walker, nullptr);
        health = walker->Owner().Get<HealthCustom>();
        ASSERT_NE(health, nullptr);
    }
    // Gives the text of the damage number on display, or an empty string when there is no number,
    // which is how the hit of 0 is recognised.
    std::string Shown() const {
        TextEffect* number = health->damageEffect->textDmg;
        return number && number->text ? number->text->text : "";
    }

    EnemyMeleeAttack* walker = nullptr;
    HealthCustom* health = nullptr;
};

TEST_F(EnemyHealthTest, AHitShowsItsWholeNumberAndCostsTwice) {
    struct Case {
        float damage;
        const char* shown;
        float left;
    };
    // The second charge is the whole number shown, not the raw damage: 10 costs 10 + 10 and leaves
    // 5 of 25, while 7.5 shows 7 and costs 7.5 + 7 = 14.5, leaving 10.5.
    const Case cases[] = {{10, "-10", 5}, {7.5f, "-7", 10.5f}, {0, "", 25}};
    for (const Case& c : cases) {
        health->CurrentHealth = health->InitialHealth = 25;
        // Forgets the number of the previous case, so that Shown() can only find one made by this
        // hit.
        health->damageEffect->textDmg = nullptr;
        health->Damage(c.damage, nullptr, 0, 0);
        EXPECT_EQ(Shown(), c.shown) << c.damage;
        EXPECT_FLOAT_EQ(health->CurrentHealth, c.left) << c.damage;
    }
    health->CurrentHealth = 25;
    health->Damage(10, nullptr, 0, 0);
    health->Damage(10, nullptr, 0, 0);
    EXPECT_TRUE(walker->isDead) << "the second 10 kills a 25";
}

TEST_F(EnemyHealthTest, ADeathIsCountedOnceDropsItsCoinsOnceAndTheWalkerNeverStrikesAgain) {
    int events = 0;
    qe::EventBus::Listen<CustomGameEvent>(this, [&](CustomGameEvent e) {
        if (e.EventType == CustomGameEventTypes::CoinWhenMonsterDead) ++events;
    });
    // Close in front of it, so that it would be striking were it alive.
    PutHero(walker->GetTransform().Position().XY() + qe::Vec2{-1.5f * walker->GetTransform().scale.x, 0});
    // No frame runs between these calls and the three checks below, so the count, the event and
    // the coins have to come out of the calls themselves, and the second hit and Kill() must add
    // nothing.
    health->Damage(1000, nullptr, 0, 0);
    health->Damage(1000, nullptr, 0, 0);
    health->Kill();
    EXPECT_EQ(GameManagerCustom::Instance()->monsters, 1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(world->FindAll<Coin>().size(), static_cast<size_t>(health->NumberCoins));
    bool struck = false;
    // 80 frames are 1.33 s, short of the 1.5 s after which the body goes, so the death animation
    // can still be read below. The further 0.3 s takes the clock to 1.63 s.
    for (int i = 0; i < 80; ++i) {
        Frames(1);
        if (walker->weapon && walker->weapon->IsLive()) struck = true;
    }
    EXPECT_FALSE(struck);
    EXPECT_EQ(walker->Owner().FindBelow<qe::SkeletonView>()->CurrentAnimation(), "Death");
    Seconds(0.3f);
    EXPECT_FALSE(walker->Owner().IsLive()) << "gone 1.5 s after its death";
    EXPECT_EQ(GameManagerCustom::Instance()->monsters, 1);
    // The listener writes to the local counter, so it has to be gone before this function returns.
    qe::EventBus::StopListening<CustomGameEvent>(this);
}

// The coins a beaten enemy drops fly up, fall back and come to rest on the ground it stood on, not in it.
TEST_F(EnemyHealthTest, DroppedCoinsComeToRestOnTheGround) {
    // Read before the kill, as the height the coins are measured against later.
    const qe::Vec3 feet = walker->GetTransform().Position();
    // Twelve units to the side keeps the hero away from the landing coins, each of which must
    // still be live after three seconds.
    PutHero(feet.XY() + qe::Vec2{-12, 0});
    health->Damage(1000, nullptr, 0, 0);
    const std::vector<Coin*> coins = world->FindAll<Coin>();
    ASSERT_EQ(coins.size(), static_cast<size_t>(health->NumberCoins));
    // Without this an enemy with no coins would pass, as the loop would have nothing to check.
    ASSERT_GT(coins.size(), 0u);
    Seconds(3);
    for (Coin* coin : coins) {
        ASSERT_TRUE(coin->Owner().IsLive());
        EXPECT_GE(coin->GetTransform().Position().y, feet.y) << "a coin sank into the ground";
        EXPECT_LT(coin->GetTransform().Position().y, feet.y + 1) << "a coin did not come down";
    }
}

TEST_F(EnemyHealthTest, AWalkerThatSeesTheHeroStopsWindsUpAndStrikesBriefly) {
    // The sign of scale times ray direction tells which way the walker looks, and the hero goes
    // 2.5 units to that side.
    const float facing = walker->GetTransform().scale.x * static_cast<float>(walker->dirRaycast);
    PutHero(walker->GetTransform().Position().XY() + qe::Vec2{2.5f * (facing < 0 ? -1.0f : 1.0f), 0});
    // Each holds the first frame at which its event was seen, or -1. If the weapon never goes off
    // again, off stays -1 and the last check fails on a negative duration.
    int stopped = -1, live = -1, off = -1;
    for (int frame = 0; frame < 120 && off < 0; ++frame) {
        Frames(1);
        if (stopped < 0 && walker->MovementSpeed() == 0) stopped = frame;
        const bool on = walker->weapon->IsLive();
        if (live < 0 && on) live = frame;
        if (live >= 0 && off < 0 && !on) off = frame;
    }
    ASSERT_GE(stopped, 0);
    ASSERT_GE(live, 0) << "it struck";
    EXPECT_NEAR((live - stopped) / 60.0f, 0.1f + walker->EnableDmg, 2.5f / 60) << "the wind-up a player reads";
    // 0.1 s is 6 frames, so the tolerance of 1.5 frames admits 5 to 7.
    EXPECT_NEAR((off - live) / 60.0f, 0.1f, 1.5f / 60) << "the hit box is live for 0.1 s";
}

// Watches 720 frames, or 12 s, and counts a turn whenever the sign or size of the x scale changes.
// At least two turns are wanted, so the walker has to come back from both directions while its x
// stays within 14 to 25.
TEST_F(EnemyHealthTest, AWalkerPatrolsItsIslandTurningAtTheDips) {
    float lowest = 1e9f, highest = -1e9f;
    int turns = 0;
    float last = walker->GetTransform().scale.x;
    for (int i = 0; i < 60 * 12; ++i) {
        Frames(1);
        const float x = walker->GetTransform().Position().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        if (walker->GetTransform().scale.x != last) ++turns, last = walker->GetTransform().scale.x;
    }
    EXPECT_GE(turns, 2);
    EXPECT_GE(lowest, 14.0f) << "never off its island";
    EXPECT_LE(highest, 25.0f);
}

TEST_F(EnemyHealthTest, TheHubsEnemyDeadDelegateKillsEveryWalker) {
    // The check follows with no frame in between, so the walker must die inside Raise itself.
    DelegateManager::dlgEnemyDead.Raise(0);
    EXPECT_TRUE(walker->isDead);
}

// The hero stands 31 units away, then 29, so the limit is pinned between the two. Each wait is 63
// frames, a little over a second, to leave room for a distance check made once a second. Sleep
// shows as a disabled component and a skeleton time scale of 0, and waking has to work while the
// component is disabled.
TEST_F(EnemyHealthTest, AFarEnemySleepsWithinASecondAndWakesWhenTheHeroComesBack) {
    TortoiseThorn* tortoise = First<TortoiseThorn>();
    ASSERT_NE(tortoise, nullptr);
    const qe::Vec2 at = tortoise->GetTransform().Position().XY();
    qe::SkeletonView* view = tortoise->Owner().FindBelow<qe::SkeletonView>();
    // Alone, so that no other enemy knocks the hero about while the distances are measured.
    for (qe::SceneObject* enemy : world->FindAllTagged("Enemies"))
        if (enemy != &tortoise->Owner()) enemy->SetLive(false);
    PutHero({at.x - 31, at.y});
    Seconds(1.05f);
    EXPECT_FALSE(tortoise->Enabled());
    EXPECT_EQ(view->timeScale, 0);
    PutHero({at.x - 29, at.y});
    Seconds(1.05f);
    EXPECT_TRUE(tortoise->Enabled());
    EXPECT_EQ(view->timeScale, 1);
}

}  // namespace
}  // namespace game::test
