#include "bosses/AIBossForest.h"
#include "bosses/Boss20Tut.h"
#include "bosses/ManagerTrigger.h"
#include "core/CustomGameEvent.h"
#include "core/DataManager.h"
#include "engine/EventBus.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonView.h"
#include "engine/physics/Collider.h"
#include "kit/DamageOnTouch.h"
#include "kit/EngineEvent.h"
#include "player/CharacterStats.h"
#include "tests/game/HeroCombatFixture.h"

namespace game::test {
namespace {

struct DeathsHeard {
    int levelComplete = 0;
    int monsterDead = 0;
    void OnEngine(kit::EngineEvent e) {
        if (e.EventType == kit::EngineEventType::LevelComplete) ++levelComplete;
    }
    void OnCustom(CustomGameEvent e) {
        if (e.EventType == CustomGameEventTypes::CoinWhenMonsterDead) ++monsterDead;
    }
    DeathsHeard() {
        qe::EventBus::Listen<kit::EngineEvent>(this, &DeathsHeard::OnEngine);
        qe::EventBus::Listen<CustomGameEvent>(this, &DeathsHeard::OnCustom);
    }
    ~DeathsHeard() {
        qe::EventBus::StopListening<kit::EngineEvent>(this);
        qe::EventBus::StopListening<CustomGameEvent>(this);
    }
    DeathsHeard(const DeathsHeard&) = delete;
    DeathsHeard& operator=(const DeathsHeard&) = delete;
};

// Level 20 with the real hero, past the story: the forest boss is in and walking, and only the hero's own
// sword and knives can hurt it.
class BossHeroWeaponsTest : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        ResetGameStatics();
        kit::InputManager::SetSourceOverride(&input);
        // Skeletons move on as in the game, so that a fall plays out and ends.
        qe::AnimationSystem::Of(*world);
        ConnectData::Instance();
        DataManager::Instance();
        DataManager::LevelSelect = 20;
        ASSERT_TRUE(world->Scenes().Load("Level 20"));
        Frames(3);
        kit::LevelManager* level = kit::LevelManager::Instance();
        ASSERT_TRUE(level && !level->Players.empty());
        hero = level->Players.front();
        auto* story = world->FindFirst<ManagerTrigger>();
        auto* intro = world->FindFirst<Boss20Tut>();
        ASSERT_TRUE(story && intro && intro->Boss20);
        story->OnSensorEnter(*hero->Owner().Get<qe::Collider>());
        Frames(60 * 9);
        ASSERT_TRUE(intro->Boss20->IsLive());
        boss = intro->Boss20->Get<AIBossForest>();
        health = intro->Boss20->Get<kit::Health>();
        ASSERT_TRUE(boss && health);
        // The hero is not what is tested: the boss's touch must not throw it about.
        hero->Owner().Get<kit::Health>()->Invulnerable = true;
    }
    void TearDown() override {
        kit::InputManager::SetSourceOverride(nullptr);
        DataManager::LevelSelect = 0;
        LevelWorld::TearDown();
        ResetGameStatics();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    void Tap(bool PadInput::*button) {
        input.*button = true;
        Frames(1);
        input.*button = false;
        Frames(1);
    }
    // The hero on the ground `dx` from the boss's middle, facing it.
    void PlaceHero(float dx) {
        const qe::Vec3 at = boss->GetTransform().Position();
        hero->Owner().GetTransform().SetPosition({at.x + dx, at.y, 0});
        input.x = dx < 0 ? 1.0f : -1.0f;
        Frames(1);
        input.x = 0;
        Frames(1);
    }
    float Attack() const { return static_cast<float>(CharacterStats::SelectedAttack()); }

    PadInput input;
    kit::Character* hero = nullptr;
    AIBossForest* boss = nullptr;
    kit::Health* health = nullptr;
};

TEST_F(BossHeroWeaponsTest, TheSwordAndAKnifeHurtTheForestBoss) {
    const float full = health->CurrentHealth;
    PlaceHero(-2);
    Tap(&PadInput::attack);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(health->CurrentHealth, full - Attack()) << "one swing, one hit";
    GameManagerCustom::Instance()->bullet = 1;
    PlaceHero(-6);
    const float before = health->CurrentHealth;
    Tap(&PadInput::thrown);
    Seconds(0.8);
    EXPECT_FLOAT_EQ(health->CurrentHealth, before - Attack()) << "the knife reaches the boss";
}

// Struck down by the sword alone, the boss dies once: one completion of the level, one monster-death
// announcement, and further swings at the corpse change nothing.
TEST_F(BossHeroWeaponsTest, SwordHitsKillTheBossOnceAndWinTheLevel) {
    DeathsHeard heard;
    qe::SkeletonView& look = *boss->Owner().FindBelow<qe::SkeletonView>();
    for (int swing = 0; swing < 200 && !boss->isDead; ++swing) {
        PlaceHero(-2);
        // The last blow lands mid-walk, its loop playing under the fall.
        if (health->CurrentHealth <= Attack()) look.Play("Move", true);
        Tap(&PadInput::attack);
        Seconds(0.6);
    }
    ASSERT_TRUE(boss->isDead);
    EXPECT_FLOAT_EQ(health->CurrentHealth, 0);
    for (int swing = 0; swing < 3; ++swing) {
        PlaceHero(-2);
        Tap(&PadInput::attack);
        Seconds(0.6);
    }
    Seconds(6);
    EXPECT_EQ(look.CurrentAnimation(), "Death") << "the corpse keeps its fall's last pose";
    EXPECT_EQ(heard.monsterDead, 1);
    EXPECT_EQ(heard.levelComplete, 1);
    EXPECT_TRUE(DataManager::isWin);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// A boss that does not move keeps hurting a hero standing still inside it: each time the hero's invincibility
// ends, the touch strikes again (without a knock-back the hero stays where it is).
TEST_F(BossHeroWeaponsTest, ABossStandingStillHurtsAStillHeroInsideItAgainAndAgain) {
    kit::Health& heroHealth = *hero->Owner().Get<kit::Health>();
    heroHealth.Invulnerable = false;
    heroHealth.MaximumHealth = heroHealth.CurrentHealth = 1000;
    boss->SetEnabled(false);
    boss->Owner().Get<kit::PlatformController>()->SetHorizontalSpeed(0);
    auto& touch = *boss->Owner().Get<kit::DamageOnTouch>();
    touch.DamageCausedKnockbackForce = {0, 0};
    Frames(2);
    const qe::Vec3 at = boss->GetTransform().Position();
    hero->Owner().GetTransform().SetPosition({at.x, at.y, 0});
    Seconds(3);
    EXPECT_FLOAT_EQ(hero->GetTransform().Position().x, at.x) << "neither moved";
    EXPECT_FLOAT_EQ(boss->GetTransform().Position().x, at.x);
    const int hits = static_cast<int>((1000 - heroHealth.CurrentHealth) / touch.DamageCaused + 0.5f);
    EXPECT_GE(hits, 5) << "one hit per invincibility spell, not one in all";
}

}  // namespace
}  // namespace game::test
