/*
 * Runs the in-level display against a small scene and checks its counters, purse, stars, hand
 * piece, boss check and pause controls. The fixture stores 250 coins, registers two scenes with
 * the same contents and leaves the loading to Start(), so a test can change the selected level
 * first. Tests then send item events or call the display directly, let frames pass and read texts,
 * scales and heights. Coins live in two places: the run's own count in the game manager and the
 * purse, which is what the player can spend.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ConnectData.h"
#include "core/ItemsEvent.h"
#include "core/UtilsLocal.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "kit/InputManager.h"
#include "level/GUIManagerCustom.h"
#include "level/GameManagerCustom.h"
#include "level/LevelHud.h"
#include "level/PopupManager.h"
#include "level/PopupPause.h"
#include "tests/game/LevelScreenTestSupport.h"

namespace {

class GUIManagerCustomTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        // The old instance goes first and the coins are stored before the new one is made, so that
        // the new profile starts with 250 gold.
        qe::ProcessSingleton<ConnectData>::ResetInstance();
        qe::Store::SetInt(UtilsLocal::SUM_COINS, 250);
        ConnectData::Instance();
        // Level 0 stands for the first-launch run, in which the pause button is off, so the
        // ordinary tests need another value.
        DataManager::LevelSelect = 1;
        world.Scenes().Register("Level 20", 22, {[](qe::World& w) { BuildLevel(w); }});
        world.Scenes().Register("Level 1", 3, {[](qe::World& w) { BuildLevel(w); }});
    }
    void TearDown() override {
        qe::ProcessSingleton<ConnectData>::ResetInstance();
        LevelScreenTest::TearDown();
    }
    static void BuildLevel(qe::World& w) {
        qe::SceneObject& managers = w.CreateObject("Managers");
        managers.Add<kit::InputManager>();
        // The two swords are the "2" that the sword counter shows at the start.
        managers.Add<GameManagerCustom>().Swords = 2;
        LevelHud::Build(w);
    }
    // Fetches both managers again on each call, because loading another scene replaces them and
    // the old pointers must not be used afterwards.
    void Start(const char* scene = "Level 1") {
        world.Scenes().Load(scene);
        Frames(1);
        gui = GUIManagerCustom::Instance();
        game = GameManagerCustom::Instance();
        ASSERT_NE(gui, nullptr);
        ASSERT_NE(game, nullptr);
    }
    static float ScaleOf(const qe::Ref<qe::SceneObject>& o) { return o->GetTransform().scale.x; }
    static float HeightOf(const qe::Ref<qe::SceneObject>& o) { return o->GetTransform().pos.y; }

    GUIManagerCustom* gui = nullptr;
    GameManagerCustom* game = nullptr;
};

TEST_F(GUIManagerCustomTest, CountersFollowTheItemEvents) {
    Start();
    EXPECT_EQ(gui->swordText->text, "2");
    ItemsEvent::Trigger(ItemsType::Sword, 3);
    EXPECT_EQ(gui->swordText->text, "5");
    ItemsEvent::Trigger(ItemsType::Coin, 10);
    EXPECT_EQ(game->Coins, 10);
    // The event raises the run's count by 10, but the text waits for AddEffect.
    EXPECT_EQ(gui->coinsText->text, "250");  // the coin itself counts the purse up
    ItemsEvent::Trigger(ItemsType::BoxChallenge, 4);
    EXPECT_EQ(gui->swordText->text, "5");
    gui->UpdateBullet(7);
    gui->UpdateMonster(3);
    EXPECT_EQ(gui->bulletsText->text, "7");
    EXPECT_EQ(gui->monstersText->text, "3");
}

TEST_F(GUIManagerCustomTest, TheCoinCounterStartsAtTheProfileGoldAndCountsEachCoinUp) {
    Start();
    EXPECT_EQ(gui->coinsText->text, "250");
    gui->AddEffect(25);
    EXPECT_EQ(gui->Purse(), 275);  // a purchase made during the count-up sees every coin
    // Six frames are a tenth of a second, which lands inside the count-up. A tenth of 25 in whole
    // coins is 2, so the text passes through 252, 254 and so on, while the purse already holds the
    // full 275.
    Frames(6);
    const int midway = std::stoi(gui->coinsText->text);
    EXPECT_GT(midway, 250);
    EXPECT_LT(midway, 275);
    EXPECT_EQ((midway - 250) % 2, 0);  // whole tenths of 25 until the last step adds the rest
    Seconds(0.6);
    EXPECT_EQ(gui->coinsText->text, "275");
    EXPECT_NEAR(gui->coinsText->Owner().GetTransform().scale.x, GUIManagerCustom::kCoinRestScale, 1e-3f);
}

TEST_F(GUIManagerCustomTest, SpendingBanksThePurseIntoTheProfileGold) {
    Start();
    // A pickup takes both calls here: the event adds to the run's coins, and AddEffect starts the
    // count-up of the purse from 250 to 300.
    ItemsEvent::Trigger(ItemsType::Coin, 50);
    gui->AddEffect(50);
    // One coin more than the purse holds is refused and must change nothing.
    EXPECT_FALSE(gui->SpendFromPurse(301));
    EXPECT_EQ(gui->Purse(), 300);
    EXPECT_TRUE(gui->SpendFromPurse(100));
    EXPECT_EQ(gui->Purse(), 200);
    EXPECT_EQ(gui->coinsText->text, "200");
    // A purchase moves the run's coins into the profile: 250 + 50 - 100 = 200 is kept in memory
    // and in the store, and the run's count returns to 0 so that the 50 are not counted twice.
    EXPECT_EQ(ConnectData::Instance()->MyItem.Gold, 200);
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::SUM_COINS), 200);
    EXPECT_EQ(game->Coins, 0);
    Seconds(0.3);  // the count-up in flight never shows more than the purse holds
    EXPECT_EQ(gui->coinsText->text, "200");
}

// The checks fall at 1.45 s with the bar lowered, at 2 s with the star shown, and at 5.15 s with
// the bar back at rest. A star event of 1 fills index 0 of both star lists, and index 1 must still
// have a scale of exactly 0.
TEST_F(GUIManagerCustomTest, AStarDropsTheBarShowsItsStarAndLiftsTheBarBack) {
    Start();
    ASSERT_EQ(gui->listStarsHighLight.size(), 3u);
    ItemsEvent::Trigger(ItemsType::Star, 1);
    Seconds(1.45);
    EXPECT_NEAR(HeightOf(gui->listStarsHighLight[0]), 160, 1);
    EXPECT_NEAR(HeightOf(gui->listStarsHighLight[1]), 161, 1);
    EXPECT_NEAR(HeightOf(gui->listStarsHighLight[2]), 160, 1);
    Seconds(0.55);
    EXPECT_NEAR(ScaleOf(gui->listStars[0]), 1, 1e-3f);
    EXPECT_NEAR(ScaleOf(gui->listStarsSmall[0]), 1, 1e-3f);
    EXPECT_EQ(ScaleOf(gui->listStars[1]), 0);
    Seconds(1.0 + 0.7 + 1.45);
    for (const auto& glow : gui->listStarsHighLight) EXPECT_NEAR(HeightOf(glow), GUIManagerCustom::kStarRestHeight, 1);
}

TEST_F(GUIManagerCustomTest, TheHandPieceIsBlueFromTheFifthPiece) {
    Start();
    EXPECT_FALSE(gui->Hand->IsLive());
    // Four pieces still show red; the fifth turns it blue, but only once ShowHand() is called
    // again.
    DataManager::Instance()->playerData.pieceHand = {1, 2, 3, 4};
    gui->ShowHand();
    EXPECT_TRUE(gui->Hand->IsLive());
    EXPECT_TRUE(gui->redHand->IsLive());
    EXPECT_FALSE(gui->blueHand->IsLive());
    DataManager::Instance()->playerData.pieceHand.push_back(5);
    gui->ShowHand();
    EXPECT_FALSE(gui->redHand->IsLive());
    EXPECT_TRUE(gui->blueHand->IsLive());
}

TEST_F(GUIManagerCustomTest, BossLevelsAreTheListedOnes) {
    Start();
    EXPECT_FALSE(gui->IsLevelBoss());
    // The selected level stays 1, so the different answer has to come from the loaded scene.
    Start("Level 20");
    EXPECT_TRUE(gui->IsLevelBoss());
}

TEST_F(GUIManagerCustomTest, ThePauseButtonAndThePauseKeyOpenThePausePopup) {
    Start();
    gui->pauseButton->onClick.Raise();
    PopupInit* pause = PopupManager::Instance()->FindPopup(PopupType::PopupPause);
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->Owner().IsLive());
    EXPECT_TRUE(game->Paused);
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 0);

    // The key has to work while the time scale is 0. Time runs again as soon as the popup begins
    // to close, not when it has gone.
    input->held.insert("Pause");
    Frames(1);
    EXPECT_TRUE(pause->IsClosing());
    EXPECT_FALSE(game->Paused);
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 1);
    // The key is let go and the close gets 0.3 s to finish, so that the next press opens the popup
    // anew. The same popup object is used again, which is why the old pointer can still be
    // checked.
    input->held.clear();
    Seconds(0.3);
    input->held.insert("Pause");
    Frames(1);
    EXPECT_TRUE(pause->Owner().IsLive());
    EXPECT_FALSE(pause->IsClosing());
}

TEST_F(GUIManagerCustomTest, AFirstLaunchRunPausesFromTheKeyButNotFromTheButton) {
    DataManager::LevelSelect = 0;
    Start();
    EXPECT_FALSE(gui->pauseButton->acceptsInput);
    // Raises the click directly, so the button's handler must refuse it too, not only the input
    // flag.
    gui->pauseButton->onClick.Raise();
    EXPECT_EQ(PopupManager::Instance()->FindPopup(PopupType::PopupPause), nullptr);
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 1);
    input->held.insert("Pause");
    Frames(1);
    ASSERT_NE(PopupManager::Instance()->FindPopup(PopupType::PopupPause), nullptr);
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 0);
    EXPECT_EQ(PopupPause::LevelLine(), "Level : 1");  // the first-launch run is level 1, not "Level : 0"
}

}  // namespace
