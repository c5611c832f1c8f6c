/*
 * Checks what happens when a level is left early through the pause popup or through the game-over
 * scene, and what that popup and the HUD show meanwhile. The tests load a scene, open the popup
 * with a simulated key, choose a button and let enough ticks pass for the cover and the scene
 * change. They then compare the active scene, the clock and the stored coins. Waiting matters
 * throughout, because neither the popup nor the change of scene is complete on the tick that asks
 * for it.
 */
#include "core/ItemsEvent.h"
#include "core/UtilsLocal.h"
#include "engine/ui/UiIcon.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "kit/PlatformController.h"
#include "level/GUIManagerCustom.h"
#include "level/GameManagerCustom.h"
#include "level/LevelManagerCustom.h"
#include "level/PopupPause.h"
#include "tests/game/LevelEndFixture.h"

namespace game::test {
namespace {

class LevelLeaveTest : public LevelEndTest {
protected:
    // The key is held for one tick and released, then 24 ticks let the popup open. Returns null if
    // it is not on screen by then, so callers should check before using it.
    PopupPause* OpenPause() {
        input->held.insert("Pause");
        Frames(1);
        input->held.clear();
        Seconds(0.4);
        return Shown<PopupPause>(PopupType::PopupPause);
    }
    void Press(const char* button) {
        input->held.insert(button);
        Frames(1);
        input->held.clear();
        // The extra tick with nothing held makes the next call count as a new press and not as a
        // key kept down.
        Frames(1);
    }
};

// MAP or REPLAY pressed, then the pause or back key before the cover has closed: the leave still happens.
TEST_F(LevelLeaveTest, AChosenLeaveCompletesWhateverIsPressedUnderTheCover) {
    struct Case {
        bool replay;
        const char* key;
        const char* scene;
    };
    // The four cases pair both ways of leaving with both keys and share one world, so each starts
    // by loading Level 1 again.
    for (const Case& c : {Case{false, "Pause", "WorldMap"}, Case{false, "Cancel", "WorldMap"},
                          Case{true, "Pause", "Level 1"}, Case{true, "Cancel", "Level 1"}}) {
        SCOPED_TRACE(std::string(c.key) + (c.replay ? " after REPLAY" : " after MAP"));
        Load("Level 1");
        PopupPause* pause = OpenPause();
        ASSERT_NE(pause, nullptr);
        c.replay ? pause->ButtonReplay() : pause->ButtonMenu();
        Frames(2);
        // Two presses cover a key that would toggle the pause: neither the first nor the second
        // may cancel the leave.
        Press(c.key);
        Press(c.key);
        // The 2 s are 120 ticks, written as parts that add up to the whole leave with a little to
        // spare.
        Seconds(0.3 + 1.5 + 0.2);
        EXPECT_EQ(Scene(), c.scene);
        // The world map may have no game manager, so a null instance also counts as not leaving.
        EXPECT_FALSE(GameManagerCustom::Instance() && GameManagerCustom::Instance()->IsLeaving())
            << "a fresh scene, not the one left under the cover";
        EXPECT_FLOAT_EQ(qe::Time::Scale(), 1);
        ClickDupDialogFix::Release();
    }
}

TEST_F(LevelLeaveTest, ADeathUnderTheLeaveCoverDoesNotReloadTheLevel) {
    Load("Level 1");
    PopupPause* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    pause->ButtonMenu();
    Frames(3);
    // Three ticks after the button the leave has begun but the scene is still the level, so the
    // death falls under the cover.
    Kill();
    Frames(1);
    Seconds(0.3 + 1.5 + 0.2);
    EXPECT_EQ(Scene(), "WorldMap");
    EXPECT_EQ(world->Scenes().ActiveName(), "WorldMap");
}

TEST_F(LevelLeaveTest, CoinsNotBankedAreLostWhenThePlayerLeaves) {
    ProfileGold(100);
    Load("Level 1");
    ItemsEvent::Trigger(ItemsType::Coin, 30);
    // Raised next to the item event to bring the HUD to 100 + 30 = 130, while the saved profile
    // stays at 100.
    GUIManagerCustom::Instance()->AddEffect(30);
    Seconds(0.5);
    EXPECT_EQ(GUIManagerCustom::Instance()->coinsText->text, "130");
    OpenPause()->ButtonMenu();
    Seconds(0.3 + 1.5 + 0.2);
    ASSERT_EQ(Scene(), "WorldMap");
    // Both the stored sum and the profile in memory are checked, since the 30 coins must reach
    // neither.
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::SUM_COINS), 100);
    EXPECT_EQ(ConnectData::Instance()->MyItem.Gold, 100);
}

TEST_F(LevelLeaveTest, ALevelStartedByItsSceneIsNamedAndScoredAsThatLevel) {
    Load("Level 2");
    // With selection 0 the level number has to come from the scene's name, so Level 2 reads entry
    // 1 of the level list.
    ASSERT_EQ(DataManager::LevelSelect, 0);
    EXPECT_EQ(GUIManagerCustom::Instance()->levelText->text, "Level 2");
    PopupPause* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->txtLevel->text, "Level : 2");
    EXPECT_EQ(pause->txtMission3->text, DataManager::Instance()->ListLevelData[1].mission3);
    Load("Level 1");
    EXPECT_EQ(GUIManagerCustom::Instance()->levelText->text, "Level 1") << "the first-launch run is level 1";
}

TEST_F(LevelLeaveTest, ThePauseObjectivesShowWhatIsMetAndTheCountSoFar) {
    Load("Level 1");
    GameManagerCustom* game = GameManagerCustom::Instance();
    game->gold = 4;
    PopupPause* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    // The stars by index are: 0 for completing the level, 1 for health and 2 for the level's own
    // objective.
    const auto gold = [&](size_t i) { return pause->missionStars[i]->color == qe::UiTheme::kGold; };
    EXPECT_FALSE(gold(0)) << "not completed yet";
    EXPECT_TRUE(gold(1)) << "full health";
    EXPECT_FALSE(gold(2));
    EXPECT_EQ(pause->txtProgress3->text, "4 / 10 coins");
    pause->ButtonResume();
    Seconds(0.4);
    // Exactly the required 10 coins turn the third star gold, while health at 40 % of the maximum
    // takes the second away.
    game->gold = 10;
    kit::Health* health = Hero()->CharacterHealth();
    health->CurrentHealth = health->MaximumHealth * 0.4f;
    // The popup is closed and opened again so that the stars and the count are read after the
    // change.
    pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(gold(1));
    EXPECT_TRUE(gold(2));
    EXPECT_EQ(pause->txtProgress3->text, "10 / 10 coins");
    pause->ButtonResume();
    Seconds(0.4);
    Load("Level 4");  // its objective counts enemies
    GameManagerCustom::Instance()->monsters = 3;
    pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->txtProgress3->text, "3 / 12 enemies");
}

TEST_F(LevelLeaveTest, TheGameOverSceneIsReachedThroughTheLoadingScreen) {
    Load("Level 1");
    auto* level = LevelManagerCustom::Instance();
    level->GameOverScene = "WorldMap";
    kit::GameManager::Instance()->maximumLives = 1;
    // Lowering the maximum comes first, so the reset leaves a single life and the next death ends
    // the game.
    kit::GameManager::Instance()->ResetLives();
    Kill();
    // Two ticks are enough to reach the loading screen; the target scene follows within the next 4
    // s, or 240 ticks.
    Frames(2);
    EXPECT_EQ(Scene(), std::string(UtilsLocal::SCENE_LOADING));
    Seconds(4);
    EXPECT_EQ(Scene(), "WorldMap");
}

}  // namespace
}  // namespace game::test
