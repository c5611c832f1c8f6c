#include <filesystem>

#include "bosses/AIBossFrog.h"
#include "bosses/AIBossWinter.h"
#include "bosses/Boss100End.h"
#include "bosses/BossIsland.h"
#include "bosses/BossLevel100.h"
#include "bosses/BossLevel140.h"
#include "bosses/BossShot.h"
#include "core/CustomGameEvent.h"
#include "enemies/FrogJump.h"
#include "enemies/HealthCustom.h"
#include "engine/EventBus.h"
#include "engine/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/RectCollider.h"
#include "kit/EngineEvent.h"
#include "kit/Health.h"
#include "kit/PlatformController.h"
#include "level/GameManagerCustom.h"
#include "level/LevelReplay.h"
#include "modes/MenuPVPManager.h"
#include "tests/game/LevelFixture.h"

namespace game::test {
namespace {

class BossRosterTest : public LevelWorld {
protected:
    void TearDown() override {
        MenuPVPManager::PVPMode = PlayMode::PlayNormal;
        LevelWorld::TearDown();
    }
    void Load(const char* scene) {
        ASSERT_TRUE(world->Scenes().Load(scene));
        Frames(2);
    }
    // Shots in flight are taken away and counted, by the template they came from (their picture's kind).
    int TakeShots(BossShotVisual::Kind kind) {
        int n = 0;
        for (BossShotVisual* shot : world->FindAll<BossShotVisual>())
            if (shot->kind == kind && shot->Owner().Get<BossShot>()) {
                shot->Owner().SetLive(false);
                ++n;
            }
        return n;
    }
    int CountWhile(BossShotVisual::Kind kind, float seconds) {
        int n = 0;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            world->Tick();
            n += TakeShots(kind);
        }
        return n;
    }
    void Kill(qe::SceneObject& boss) {
        auto* health = boss.Get<kit::Health>();
        health->Damage(health->CurrentHealth, nullptr, 0, 0);
    }
};

// Each test arena's recorded runs: the winning one ends in the boss's death, the losing one in the hero's.
TEST_F(BossRosterTest, EveryTestArenasRunsWinAndLose) {
    for (const char* boss : {"island", "forest5", "desert", "frog", "winter", "flying", "level100", "level140"}) {
        for (const bool win : {true, false}) {
            const std::string file = std::string("levels/bosses/") + boss + (win ? "-win" : "-lose") + ".replay";
            std::string error;
            const auto replay = ReplayFile::Load(std::filesystem::path(QUORREL_SOURCE_ASSETS) / file, &error);
            ASSERT_TRUE(replay) << error;
            const ReplayOutcome outcome = LevelReplay::Play(*world, *replay);
            EXPECT_EQ(outcome.bossBeaten, win) << file << ": " << outcome.Describe();
            EXPECT_EQ(outcome.deaths > 0, !win) << file << ": " << outcome.Describe();
            // Beaten with the hero's own weapons: each boss body beaten is one kill of the level.
            if (win) {
                EXPECT_EQ(outcome.kills, std::string(boss) == "level100" ? 2 : 1) << file;
            }
        }
    }
}

// Whatever a boss was doing, once it is dead nothing more leaves it, and the walkers hold still in their fall.
TEST_F(BossRosterTest, ADeadBossSpawnsNothingMore) {
    for (const char* scene : {"BossTest Island", "BossTest Forest5", "BossTest Desert", "BossTest Frog",
                              "BossTest Winter", "BossTest Flying", "BossTest Level 140"}) {
        Load(scene);
        qe::SceneObject* boss = world->FindTagged("Enemies");
        ASSERT_NE(boss, nullptr) << scene;
        Frames(60 * 6);  // into its first attack
        Kill(*boss);
        for (BossShot* shot : world->FindAll<BossShot>()) shot->Owner().SetLive(false);
        int spawned = 0;
        for (int i = 0; i < 60 * 12; ++i) {
            world->Tick();
            for (BossShot* shot : world->FindAll<BossShot>()) {
                shot->Owner().SetLive(false);
                ++spawned;
            }
        }
        EXPECT_EQ(spawned, 0) << scene;
        if (auto* controller = boss->Get<kit::PlatformController>()) {
            EXPECT_EQ(controller->Speed().x, 0) << scene;
        }
    }
}

// The island boss's phases: four rocks from above, fourteen spikes from x = 14 leftwards, six shots.
TEST_F(BossRosterTest, TheIslandBossDropsFourLaysFourteenSpikesAndFiresSix) {
    Load("BossTest Island");
    auto* island = world->FindFirst<BossIsland>();
    ASSERT_NE(island, nullptr);
    island->StopAllRoutines();
    const struct {
        int phase;
        BossShotVisual::Kind kind;
        int count;
    } cases[] = {
        {0, BossShotVisual::Kind::Sand, 4}, {1, BossShotVisual::Kind::Spike, 14}, {2, BossShotVisual::Kind::Thorn, 6}};
    for (const auto& c : cases) {
        island->StartRoutine(island->Phase(c.phase));
        EXPECT_EQ(CountWhile(c.kind, 8), c.count) << "phase " << c.phase;
    }
}

// A boss's death is one kill of the level, counted once however often the corpse is struck; the two stages
// of the level-100 boss are two bodies and count one each.
TEST_F(BossRosterTest, ABeatenBossCountsOneKillOnce) {
    for (const char* scene : {"BossTest Island", "BossTest Forest5", "BossTest Desert", "BossTest Frog",
                              "BossTest Winter", "BossTest Flying", "BossTest Level 100", "BossTest Level 140"}) {
        Load(scene);
        qe::SceneObject* boss = world->FindTagged("Enemies");
        ASSERT_NE(boss, nullptr) << scene;
        auto* game = GameManagerCustom::Instance();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->monsters, 0) << scene;
        Kill(*boss);
        Frames(2);
        Kill(*boss);
        boss->Get<kit::Health>()->Damage(10, nullptr, 0, 0);
        Frames(2);
        EXPECT_EQ(game->monsters, 1) << scene;
    }
}

// The frog boss's brood are the hopping frogs of the levels, enemies the hero can beat (each a kill of its
// own), and they go when the boss is dead.
TEST_F(BossRosterTest, TheFrogBossSpraysHoppingFrogsThatGoWithIt) {
    Load("BossTest Frog");
    auto* frog = world->FindFirst<AIBossFrog>();
    ASSERT_NE(frog, nullptr);
    for (int i = 0; i < 60 * 8 && frog->sprays < 2; ++i) world->Tick();
    ASSERT_EQ(frog->sprays, 2);
    std::vector<FrogJump*> brood = world->FindAll<FrogJump>();
    ASSERT_EQ(brood.size(), 2u);
    for (FrogJump* child : brood) {
        EXPECT_TRUE(child->Owner().HasTag("Enemies"));
        EXPECT_TRUE(child->isFrogChild);
        EXPECT_LT(child->GetTransform().Position().x, frog->GetTransform().Position().x) << "sprayed toward the hero";
        ASSERT_NE(child->Owner().Get<HealthCustom>(), nullptr);
    }
    auto* health = brood[0]->Owner().Get<HealthCustom>();
    health->Damage(health->CurrentHealth, nullptr, 0, 0);
    EXPECT_EQ(GameManagerCustom::Instance()->monsters, 1) << "a beaten frog is a kill";
    Kill(frog->Owner());
    Frames(60 * 3);
    const std::vector<FrogJump*> left = world->FindAll<FrogJump>(true);
    ASSERT_EQ(left.size(), 1u) << "the frog still hopping vanished with the boss";
    EXPECT_TRUE(left[0]->isDead) << "only the beaten one is left, lying where it fell";
}

TEST_F(BossRosterTest, TheFrogBossSpraysFourTimesBeforeItsFirstJump) {
    Load("BossTest Frog");
    auto* frog = world->FindFirst<AIBossFrog>();
    ASSERT_NE(frog, nullptr);
    for (int i = 0; i < 60 * 30 && frog->jumps == 0; ++i) world->Tick();
    EXPECT_EQ(frog->jumps, 1);
    EXPECT_EQ(frog->sprays, 4);
}

// Entering the arena's edge mirrors the winter boss with a small hop; leaving it starts one burst routine.
TEST_F(BossRosterTest, TheWinterBossTurnsAtTheArenaEdgeAndBlowsBubblesAfterIt) {
    Load("BossTest Winter");
    auto* winter = world->FindFirst<AIBossWinter>();
    ASSERT_NE(winter, nullptr);
    qe::SceneObject& edge = world->CreateObject("Edge");
    edge.SetTag("LevelBounds");
    auto& zone = edge.Add<qe::RectCollider>(qe::Vec2{1, 1});
    const float before = winter->GetTransform().scale.x;
    winter->OnSensorEnter(zone);
    EXPECT_FLOAT_EQ(winter->GetTransform().scale.x, -before);
    EXPECT_FLOAT_EQ(winter->Owner().Get<qe::Body>()->Velocity().x, -(-before * 3));
    EXPECT_FLOAT_EQ(winter->Owner().Get<qe::Body>()->Velocity().y, 3);
    winter->OnSensorExit(zone);
    EXPECT_TRUE(winter->isHit);
    EXPECT_EQ(winter->bubbleRoutines, 1);
}

// The first stage's death brings out the second stage seven seconds later; in the arena it does not, and the
// fight ends there with BossPVPDead.
TEST_F(BossRosterTest, TheLevel100BossRevivesAsItsSecondStageOutsideTheArenaOnly) {
    for (const bool arena : {false, true}) {
        MenuPVPManager::PVPMode = arena ? PlayMode::PVP : PlayMode::PlayNormal;
        Load("BossTest Level 100");
        auto* first = world->FindFirst<BossLevel100>();
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(first->boss2);
        int pvpDead = 0;
        qe::EventBus::Listen<CustomGameEvent>(this, std::function<void(CustomGameEvent)>([&](CustomGameEvent e) {
                                                  if (e.EventType == CustomGameEventTypes::BossPVPDead) ++pvpDead;
                                              }));
        Kill(first->Owner());
        Frames(60 * 8);
        qe::EventBus::StopListening<CustomGameEvent>(this);
        EXPECT_EQ(first->boss2->IsLive(), !arena) << (arena ? "arena" : "level");
        EXPECT_EQ(first->Owner().IsLive(), arena);
        EXPECT_EQ(pvpDead, arena ? 1 : 0);
    }
}

// A dash ends 0.65 s after it began and restarts the attack cycle once, however many returns follow.
TEST_F(BossRosterTest, ALevel100DashRestartsTheCycleOnce) {
    Load("BossTest Level 100");
    auto* boss = world->FindFirst<BossLevel100>();
    ASSERT_NE(boss, nullptr);
    for (int i = 0; i < 60 * 40 && !boss->isDash; ++i) world->Tick();
    ASSERT_TRUE(boss->isDash);
    const int started = boss->routinesStarted;
    int dashFrames = 0;
    while (boss->isDash && dashFrames < 120) {
        world->Tick();
        ++dashFrames;
    }
    EXPECT_NEAR(dashFrames, 39, 1) << "0.65 s of frames";
    Frames(60);
    EXPECT_EQ(boss->routinesStarted, started + 1);
    EXPECT_GE(boss->count, dashFrames - 1) << "every dashing frame pulls the boss back once";
}

TEST_F(BossRosterTest, TheLevel140BossNeverUsesItsGroundSkillWithTheHeroInSight) {
    Load("BossTest Level 140");
    auto* brute = world->FindFirst<BossLevel140>();
    ASSERT_NE(brute, nullptr);
    brute->StopAllRoutines();
    qe::SceneObject* hero = world->FindTagged("Player");
    const qe::Vec3 at = brute->GetTransform().Position();
    for (const bool inSight : {true, false}) {
        hero->GetTransform().SetPosition({at.x + (inSight ? -3.0f : -15.0f), at.y, hero->GetTransform().Position().z});
        Frames(2);
        const int before = brute->groundSkills;
        brute->Shoot();
        Frames(90);
        EXPECT_EQ(brute->groundSkills - before, inSight ? 0 : 1) << (inSight ? "in sight" : "out of sight");
    }
}

}  // namespace
}  // namespace game::test
