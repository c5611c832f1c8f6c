/*
 * Plays the registered scenes in sequence with no window, from the title through the loading
 * screen into a level, then out through the pause popup to the world map. The fixture starts at
 * the menu with an empty in-memory store, and what a test writes there decides whether Play leads
 * to the first level or to the map. Each test presses buttons or keys, waits out the fades and
 * loading times, and checks the name of the active scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ConnectData.h"
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/Relay.h"
#include "core/UtilsLocal.h"
#include "engine/MemoryStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "kit/LoadingSceneManager.h"
#include "level/BuildList.h"
#include "level/ClickDupDialogFix.h"
#include "level/GUIManagerCustom.h"
#include "level/LoadingSceneManagerCustom.h"
#include "level/ManagerClickDialog.h"
#include "level/PopupManager.h"
#include "level/PopupPause.h"
#include "level/WorldMapPlaceholder.h"
#include "presentation/TitleScreen.h"
#include "tests/game/GameStatics.h"
#include "tests/game/LevelScreenTestSupport.h"

namespace {

// The game's own scenes, from the title through the loading screen into a level and back to the map.
class GameFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is replaced before anything can read it, so no saved profile takes part. The
        // statics are reset before the world exists, and the fixed seed makes random choices
        // repeat from run to run.
        qe::Store::Use(std::make_unique<qe::MemoryStore>());
        qe::Resources::SetRoot(QUORREL_SOURCE_ASSETS);
        Reset();
        qe::Random::Seed(3);
        world = std::make_unique<qe::World>();
        input = &world->AddSystem<FakeInput>();
        RegisterBuildList(world->Scenes());
        world->Scenes().Load("Menu");
        Frames(2);
    }
    void TearDown() override {
        // The world goes first, so its objects are destroyed while the statics they may use are
        // still in place.
        world.reset();
        Reset();
    }
    static void Reset() { ResetGameStatics(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Tick();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    const std::string& Scene() const { return world->Scenes().ActiveName(); }
    // Stops 1.4 s after the click to look at the loading screen, where the tip must begin with
    // "Tip: ", then waits another second for the target scene. A failed assert leaves only this
    // helper, so the callers check the scene again.
    void PressPlay() {
        TitleScreen* title = world->FindFirst<TitleScreen>();
        ASSERT_NE(title, nullptr);
        title->play->onClick.Raise();
        Seconds(0.3 + 1.0 + 0.1);
        ASSERT_EQ(Scene(), "LoadingScreenCustom");
        const std::string tip = world->FindFirst<LoadingSceneManagerCustom>()->textTips->text;
        EXPECT_EQ(tip.rfind("Tip: ", 0), 0u) << tip;
        Seconds(1.0);
    }

    std::unique_ptr<qe::World> world;
    FakeInput* input = nullptr;
};

TEST_F(GameFlowTest, ANewPlayerGoesThroughATipIntoLevelOneAndLeavesToTheMapFromThePausePopup) {
    qe::Store::SetInt(UtilsLocal::SUM_COINS, 120);
    // Reads the profile again, now that the store holds 120 coins.
    ConnectData::Instance()->LoadUser();
    PressPlay();
    ASSERT_EQ(Scene(), "Level 1");
    GUIManagerCustom* gui = GUIManagerCustom::Instance();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->coinsText->text, "120");
    // The first run comes straight from the title: its pause button is off, the pause key is not.
    EXPECT_FALSE(gui->pauseButton->acceptsInput);
    // Held for one frame and released, which makes a single press.
    input->held.insert("Pause");
    Frames(1);
    input->held.clear();
    auto* pause = dynamic_cast<PopupPause*>(PopupManager::Instance()->FindPopup(PopupType::PopupPause));
    ASSERT_NE(pause, nullptr);
    Seconds(0.4);
    pause->ButtonMenu();
    Seconds(0.3 + 1.5 + 0.1);
    EXPECT_EQ(Scene(), "WorldMap");
}

TEST_F(GameFlowTest, AReturningPlayerPlaysFromTheMapPausesAndLeavesBackToIt) {
    // With this flag stored the player counts as returning, and Play goes to the map in place of
    // level 1.
    qe::Store::SetInt(UtilsLocal::TUT_WELCOME, 1);
    PressPlay();
    ASSERT_EQ(Scene(), "WorldMap");
    WorldMapPlaceholder* map = world->FindFirst<WorldMapPlaceholder>();
    ASSERT_NE(map, nullptr);
    map->OnClickLevel(1);
    Seconds(0.3 + 1.5 + 0.1);
    ASSERT_EQ(Scene(), "Level 1");
    EXPECT_EQ(DataManager::LevelSelect, 1);
    // Choosing a level on the map also sets its rewards, here 100 gold and 5 gems for level 1.
    EXPECT_EQ(DataManager::GoldLevel, 100);
    EXPECT_EQ(DataManager::GemLevel, 5);

    Frames(2);
    GUIManagerCustom::Instance()->pauseButton->onClick.Raise();
    auto* pause = dynamic_cast<PopupPause*>(PopupManager::Instance()->FindPopup(PopupType::PopupPause));
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->txtLevel->text, "Level : 1");
    // The level list counts from 0, so level 1 is entry 0. The check after it makes sure the match
    // is not between two empty texts.
    EXPECT_EQ(pause->txtMission3->text, DataManager::Instance()->ListLevelData[0].mission3);
    EXPECT_FALSE(pause->txtMission3->text.empty());
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 0);
    // Ticks go on while the time scale is 0, so the popup and the way out must not depend on
    // scaled time.
    Seconds(0.4);
    pause->ButtonMenu();
    Seconds(0.3 + 1.5 + 0.1);
    ASSERT_EQ(Scene(), "WorldMap");
    // Leaving from a paused level has to restore the time scale, or the map would stand still.
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 1);

    // Back on the map returns to the title by way of the loading screen, which is up within two
    // frames and gone a second later.
    input->held.insert("Back");
    Frames(2);
    input->held.clear();
    EXPECT_EQ(Scene(), "LoadingScreenCustom");
    Seconds(1.0);
    EXPECT_EQ(Scene(), "Menu");
}

}  // namespace
