#include <filesystem>

#include "bosses/AIBossForest.h"
#include "bosses/Boss20Tut.h"
#include "bosses/BossBase.h"
#include "bosses/BossShot.h"
#include "bosses/CameraLockWave.h"
#include "bosses/ManagerTrigger.h"
#include "bosses/MapBossManager.h"
#include "core/CustomGameEvent.h"
#include "core/DataManager.h"
#include "enemies/HealthBarCustom.h"
#include "engine/EventBus.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Collider.h"
#include "kit/CameraController.h"
#include "kit/EngineEvent.h"
#include "kit/Health.h"
#include "kit/LevelManager.h"
#include "kit/PlatformController.h"
#include "level/GUIManagerCustom.h"
#include "level/LevelReplay.h"
#include "modes/MenuPVPManager.h"
#include "tests/game/LevelFixture.h"

namespace game::test {
namespace {

struct Heard {
    int levelEnd = 0;
    int pvpDead = 0;
    void OnEngine(kit::EngineEvent e) {
        if (e.EventType == kit::EngineEventType::LevelEnd) ++levelEnd;
    }
    void OnCustom(CustomGameEvent e) {
        if (e.EventType == CustomGameEventTypes::BossPVPDead) ++pvpDead;
    }
    Heard() {
        qe::EventBus::Listen<kit::EngineEvent>(this, &Heard::OnEngine);
        qe::EventBus::Listen<CustomGameEvent>(this, &Heard::OnCustom);
    }
    ~Heard() {
        qe::EventBus::StopListening<kit::EngineEvent>(this);
        qe::EventBus::StopListening<CustomGameEvent>(this);
    }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;
};

class BossForestTest : public LevelWorld {
protected:
    void TearDown() override {
        MenuPVPManager::PVPMode = PlayMode::PlayNormal;
        DataManager::LevelSelect = 0;
        LevelWorld::TearDown();
    }
    // The forest boss's arena as the arena manager opens it.
    void LoadArena() {
        ASSERT_TRUE(world->Scenes().Load("BossTest Forest"));
        Frames(2);
        manager = world->FindFirst<MapBossManager>();
        ASSERT_NE(manager, nullptr);
        boss = world->FindFirst<AIBossForest>(true);
        ASSERT_NE(boss, nullptr);
    }
    int LiveShots() const {
        int n = 0;
        for (BossShot* shot : world->FindAll<BossShot>()) n += shot->Owner().IsLiveInTree() ? 1 : 0;
        return n;
    }
    int SeedsInFlight() {
        int n = 0;
        for (BossShot* shot : world->FindAll<BossShot>())
            if (shot->Owner().Name() != "Thorn") {
                shot->Owner().SetLive(false);
                ++n;
            }
        return n;
    }
    MapBossManager* manager = nullptr;
    AIBossForest* boss = nullptr;
};

// The walls close, the boss comes in and the level is held to the arena; a second entry changes nothing.
TEST_F(BossForestTest, TheArenaOpensOnceAndHoldsTheLevelToItsBounds) {
    LoadArena();
    EXPECT_FALSE(boss->Owner().IsLiveInTree());
    manager->TriggerBoss();
    EXPECT_FALSE(manager->Owner().Get<qe::Collider>()->Enabled()) << "its trigger is off after the first entry";
    ASSERT_TRUE(manager->coll1 && manager->coll2);
    EXPECT_TRUE(manager->coll1->IsLive());
    EXPECT_TRUE(manager->coll2->IsLive());
    const kit::LevelBounds arena = kit::LevelManager::Instance()->Bounds;
    EXPECT_FLOAT_EQ(arena.min.x, 8);
    EXPECT_FLOAT_EQ(arena.max.x, 38);
    Frames(70);
    EXPECT_TRUE(boss->Owner().IsLiveInTree()) << "the boss shows a second after the trigger";
    manager->TriggerBoss();
    // One hazard loop places one hazard (three thorns) every four seconds; a second loop would double them.
    Frames(60 * 5);
    int thorns = LiveShots();
    EXPECT_LE(thorns, 3);
    EXPECT_GE(thorns, 1);
}

// Level 20's story: the trigger locks the arena and plays its lines over a dormant decoy, then the real boss
// drops in; its death releases the level and leaves a parting line to tap away.
TEST_F(BossForestTest, Level20sStoryBringsTheBossInAndItsDeathReleasesTheArena) {
    ASSERT_TRUE(world->Scenes().Load("Level 20"));
    Frames(2);
    auto* story = world->FindFirst<ManagerTrigger>();
    auto* intro = world->FindFirst<Boss20Tut>();
    ASSERT_TRUE(story && intro && intro->Boss20 && intro->BossFake && intro->BoundL && intro->BoundR);
    qe::SceneObject* hero = world->FindTagged("Player");
    ASSERT_NE(hero, nullptr);
    story->OnSensorEnter(*hero->Get<qe::Collider>());
    story->OnSensorEnter(*hero->Get<qe::Collider>());
    EXPECT_TRUE(ManagerTrigger::IsTutShow);
    EXPECT_FLOAT_EQ(kit::LevelManager::Instance()->Bounds.Center().x, 131);
    Frames(40);
    EXPECT_TRUE(intro->BoundL->IsLive());
    EXPECT_TRUE(intro->BossFake->IsLive()) << "the decoy stands through the dialogue";
    EXPECT_FALSE(intro->Boss20->IsLive());
    EXPECT_NE(world->FindByName("DialogBoss"), nullptr);
    Frames(60 * 8);
    EXPECT_TRUE(ManagerTrigger::IsDoneTut);
    EXPECT_FALSE(intro->BossFake->IsLive());
    EXPECT_TRUE(intro->Boss20->IsLive());
    auto* health = intro->Boss20->Get<kit::Health>();
    health->Damage(health->CurrentHealth, nullptr, 0, 0);
    EXPECT_FALSE(ManagerTrigger::IsTutShow);
    EXPECT_FALSE(intro->BoundL->IsLive());
    EXPECT_FALSE(intro->BoundR->IsLive());
    EXPECT_FLOAT_EQ(kit::LevelManager::Instance()->Bounds.Size().x, 1000) << "the level is released";
    ASSERT_TRUE(intro->dialogSpawn);
    EXPECT_TRUE(intro->dialogSpawn->IsLiveInTree());
}

// Boss levels play the boss music of their season; the season is the first listed boss level at or above.
TEST(BossMusicTest, ABossLevelPlaysTheBossMusicOfItsSeason) {
    const std::vector<int> bosses{20, 40, 60, 80, 100};
    const struct {
        int level;
        const char* music;
    } cases[] = {{1, "Music/MusicSeason0"},  {20, "Music/MusicBoss0"},   {21, "Music/MusicSeason1"},
                 {40, "Music/MusicBoss1"},   {99, "Music/MusicSeason4"}, {100, "Music/MusicBoss4"},
                 {101, "Music/MusicSeason0"}};
    for (const auto& c : cases) EXPECT_EQ(GUIManagerCustom::MusicFor(c.level, bosses), c.music) << c.level;
}

// A level plays the piece its HUD chose: the season's level music, or on a boss level its boss music.
TEST_F(BossForestTest, ALevelPlaysTheMusicItsHudChose) {
    const struct {
        const char* scene;
        int level;
        const char* music;
    } cases[] = {{"Level 1", 1, "Music/MusicSeason0"}, {"Level 20", 20, "Music/MusicBoss0"}};
    for (const auto& c : cases) {
        DataManager::LevelSelect = c.level;
        ASSERT_TRUE(world->Scenes().Load(c.scene));
        Frames(2);
        ASSERT_NE(GUIManagerCustom::Instance(), nullptr);
        EXPECT_EQ(GUIManagerCustom::Instance()->MusicName(), c.music) << c.scene;
        EXPECT_EQ(qe::AudioSystem::Of(*world).CurrentMusic(), c.music) << c.scene;
    }
}

// The forest boss's own bar floats its follow offset above the middle of its body: 3 while it walks, 4.5
// while it rears up to push.
TEST_F(BossForestTest, TheForestBossBarFloatsItsFollowOffsetAboveItsBody) {
    LoadArena();
    manager->TriggerBoss();
    Frames(60 * 4);
    auto* bar = boss->Owner().Get<HealthBarCustom>();
    ASSERT_NE(bar, nullptr);
    const float middle = boss->Owner().Get<kit::PlatformController>()->Size().y * 0.5f;
    EXPECT_GT(middle, 1);
    EXPECT_FLOAT_EQ(bar->offset.y, 3 + middle);
    boss->StartRoutine(boss->StopMove());
    Frames(1);
    EXPECT_FLOAT_EQ(bar->offset.y, 4.5f + middle);
    boss->StartRoutine(boss->Moving());
    Frames(1);
    EXPECT_FLOAT_EQ(bar->offset.y, 3 + middle);
}

TEST(CameraLockWaveTest, ALockIs28UnitsWideOnA1920PixelScreenAnd32OnAnyOther) {
    const struct {
        float width;
        float lock;
    } cases[] = {{1920, 28}, {2400, 32}, {1280, 32}, {1919, 32}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(2 * CameraLockWave::LockHalfWidth(c.width), c.lock) << c.width;
}

TEST_F(BossForestTest, TheLockOperationsSetTheLevelBoundsTheCameraAndHeroKeepTo) {
    ASSERT_TRUE(world->Scenes().Load("Level 20"));
    Frames(2);
    qe::SceneObject& holder = world->CreateObject("CameraLock");
    auto& lock = holder.Add<CameraLockWave>();
    lock.cameraControl = qe::Ref<kit::CameraController>(world->FindFirst<kit::CameraController>());
    lock.screenWidth = 1920;
    const kit::LevelBounds level = kit::LevelManager::Instance()->Bounds;
    lock.SetLockCamera();
    kit::LevelBounds b = kit::LevelManager::Instance()->Bounds;
    EXPECT_FLOAT_EQ(b.Size().x, 28);
    EXPECT_FLOAT_EQ(b.min.y, level.min.y) << "the level keeps its floor";
    EXPECT_FLOAT_EQ(b.max.y, level.max.y);
    lock.screenWidth = 2400;
    lock.SetLockCamera();
    EXPECT_FLOAT_EQ(kit::LevelManager::Instance()->Bounds.Size().x, 32);
    lock.SetCameraBoss();
    b = kit::LevelManager::Instance()->Bounds;
    EXPECT_FLOAT_EQ(b.Center().x, 131);
    EXPECT_FLOAT_EQ(b.Size().x, 30);
    lock.SetNormalCamera();
    EXPECT_FLOAT_EQ(kit::LevelManager::Instance()->Bounds.Size().x, 1000);
}

// The forest boss's death wins Level 20: the first time with three stars and the next level open, a replay of
// the won level without changing either.
TEST_F(BossForestTest, KillingTheForestBossWinsTheLevelAndAReplayChangesNoStars) {
    const struct {
        int reached;
        int reachedAfter;
        bool newStars;
    } cases[] = {{20, 21, true}, {25, 25, false}};
    for (const auto& c : cases) {
        DataManager::LevelSelect = 20;
        DataManager::isWin = false;
        LoadArena();
        PlayerData& player = DataManager::Instance()->playerData;
        player.level = c.reached;
        player.listLevelStars.clear();
        manager->TriggerBoss();
        Frames(70);
        auto* health = boss->Owner().Get<kit::Health>();
        health->Damage(health->CurrentHealth, nullptr, 0, 0);
        EXPECT_TRUE(boss->isDead);
        EXPECT_TRUE(DataManager::isWin);
        EXPECT_EQ(player.level, c.reachedAfter);
        ASSERT_EQ(player.listLevelStars.size(), c.newStars ? 1u : 0u);
        if (c.newStars) {
            EXPECT_EQ(player.listLevelStars[0].level, 20);
            EXPECT_EQ(player.listLevelStars[0].star, (std::array<bool, 3>{true, true, true}));
        }
        EXPECT_EQ(boss->Speed(), 0);
        EXPECT_FALSE(boss->Owner().Get<qe::Collider>()->Enabled());
    }
}

// A fan of nine: one level shot, four rising and four falling, all toward the way the boss faces.
TEST_F(BossForestTest, AForestFanHasOneLevelFourRisingAndFourFallingShots) {
    LoadArena();
    manager->TriggerBoss();
    Frames(70);
    for (BossShot* shot : world->FindAll<BossShot>()) shot->Owner().SetLive(false);
    boss->FireFan(9);
    int level = 0, rising = 0, falling = 0;
    for (BossShot* shot : world->FindAll<BossShot>()) {
        if (shot->Owner().Name() == "Thorn") continue;
        const qe::Vec2 v = shot->Velocity();
        EXPECT_GT(v.x * boss->Heading(), 0) << "every seed flies the way the boss faces";
        level += v.y == 0;
        rising += v.y > 0;
        falling += v.y < 0;
    }
    EXPECT_EQ(level, 1);
    EXPECT_EQ(rising, 4);
    EXPECT_EQ(falling, 4);
}

// A boss struck down in the middle of its fans fires nothing more.
TEST_F(BossForestTest, ADeadForestBossFiresNoMoreFans) {
    LoadArena();
    manager->TriggerBoss();
    Frames(70);
    boss->StartRoutine(boss->StopMove());
    Frames(60 * 2 + 10);
    EXPECT_GT(LiveShots(), 0) << "the first fan leaves after the push";
    boss->Dead();
    // Every seed in flight is taken away each frame and counted, so any seed the dead boss still fires shows.
    SeedsInFlight();
    int seeds = 0;
    for (int i = 0; i < 60 * 5; ++i) {
        world->Tick();
        seeds += SeedsInFlight();
    }
    EXPECT_EQ(seeds, 0);
}

TEST_F(BossForestTest, InTheArenaABossDeathRaisesBossPvpDeadAndNeverLevelEnd) {
    const struct {
        PlayMode mode;
        int pvpDead;
        int levelEnd;
    } cases[] = {{PlayMode::PVP, 1, 0}, {PlayMode::PlayNormal, 0, 1}};
    for (const auto& c : cases) {
        MenuPVPManager::PVPMode = c.mode;
        ASSERT_TRUE(world->Scenes().Load("Level 1"));
        Frames(1);
        qe::SceneObject& figure = world->CreateObject("Boss");
        auto& boss = figure.Add<BossBase>();
        Heard heard;
        boss.Dead();
        boss.Dead();
        EXPECT_EQ(heard.pvpDead, c.pvpDead);
        Frames(60 * 3);
        EXPECT_EQ(heard.levelEnd, c.levelEnd);
    }
}

// The test arenas' recorded runs: one beats the boss, one loses the hero (Level 20's through its story).
TEST_F(BossForestTest, TheTestArenaRunsWinAndLose) {
    const struct {
        const char* file;
        bool won;
    } cases[] = {{"levels/bosses/forest-win.replay", true},
                 {"levels/bosses/forest-lose.replay", false},
                 {"levels/bosses/level20-win.replay", true},
                 {"levels/bosses/level20-lose.replay", false}};
    for (const auto& c : cases) {
        std::string error;
        const auto replay = ReplayFile::Load(std::filesystem::path(QUORREL_SOURCE_ASSETS) / c.file, &error);
        ASSERT_TRUE(replay) << error;
        const ReplayOutcome outcome = LevelReplay::Play(*world, *replay);
        EXPECT_EQ(outcome.reached, c.won) << c.file << ": " << outcome.Describe();
        EXPECT_EQ(outcome.deaths == 0, c.won) << c.file << ": " << outcome.Describe();
    }
}

}  // namespace
}  // namespace game::test
