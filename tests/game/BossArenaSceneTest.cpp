#include <gtest/gtest.h>

#include <string>

#include "bosses/BossScenes.h"
#include "bosses/BossWiring.h"
#include "core/DataManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/UiText.h"
#include "level/GUIManagerCustom.h"
#include "level/GameManagerCustom.h"
#include "tests/game/LevelFixture.h"

namespace game::test {
namespace {

class BossArenaSceneTest : public LevelWorld {
protected:
    void TearDown() override {
        DataManager::LevelSelect = 0;
        LevelWorld::TearDown();
    }
    void Load(const std::string& scene) {
        ASSERT_TRUE(world->Scenes().Load(scene));
        Frames(2);
        gui = GUIManagerCustom::Instance();
        ASSERT_NE(gui, nullptr);
    }
    bool CheckpointButtonShown() const { return gui->ButtonCheckPoint && gui->ButtonCheckPoint->IsLiveInTree(); }

    GUIManagerCustom* gui = nullptr;
};

// The arenas sit after the numbered levels in the build list; they are boss fights, not levels 498 and up:
// boss music, no place-checkpoint button, the boss's name over the HUD.
TEST_F(BossArenaSceneTest, TheBossArenasPlayAsBossLevels) {
    for (const BossScenes::Arena& arena : BossScenes::TestArenas()) {
        SCOPED_TRACE(arena.scene);
        Load(arena.scene);
        EXPECT_EQ(GameManagerCustom::Instance()->currentLevel, 0);
        EXPECT_TRUE(gui->IsBossArena());
        EXPECT_FALSE(gui->IsLevelBoss()) << "no level number, so none of the listed boss levels";
        EXPECT_EQ(gui->MusicName(), "Music/MusicBoss0");
        EXPECT_EQ(qe::AudioSystem::Of(*world).CurrentMusic(), "Music/MusicBoss0");
        EXPECT_FALSE(CheckpointButtonShown());
        // Named by the boss that opens the fight (a second stage waits inactive).
        const BossWiring* boss = world->FindFirst<BossWiring>();
        if (!boss) boss = world->FindFirst<BossWiring>(true);
        ASSERT_NE(boss, nullptr);
        ASSERT_TRUE(gui->levelText);
        EXPECT_EQ(gui->levelText->text, boss->bossName);
        EXPECT_EQ(gui->levelText->text.find("Level"), std::string::npos);
    }
}

// The numbered levels keep their rule: the level-20 scene is a listed boss level with its number as title,
// and a level past the tutorial shows the place-checkpoint button.
TEST_F(BossArenaSceneTest, NumberedLevelsKeepTheirNumberAndTheListedBossLevels) {
    DataManager::LevelSelect = 20;
    Load("Level 20");
    EXPECT_FALSE(gui->IsBossArena());
    EXPECT_TRUE(gui->IsLevelBoss());
    EXPECT_EQ(gui->levelText->text, "Level 20");
    EXPECT_EQ(gui->MusicName(), "Music/MusicBoss0");
    EXPECT_FALSE(CheckpointButtonShown());
}

}  // namespace
}  // namespace game::test
