/*
 * Plays a recorded run of a level to its victory point, then checks what the win pays, saves and
 * shows. Rewards arrive in two steps: progress, stars and collected coins are settled at the win
 * itself, while gold, gems and potion are checked once the popup has come up after the exit walk.
 * The tests cover a first win, a replay, and the advertisement that can come between the walk and
 * the popup.
 */
#include <filesystem>

#include "core/UtilsLocal.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "level/DialogVictory.h"
#include "level/GameManagerCustom.h"
#include "level/LevelReplay.h"
#include "meta/PopupLevel.h"
#include "services/AdsManager.h"
#include "services/FakeAdsSdk.h"
#include "services/FakeAttribution.h"
#include "tests/game/LevelEndFixture.h"

namespace game::test {
namespace {

class VictoryTest : public LevelEndTest {
protected:
    // Level n's recorded run, up to the victory point.
    void PlayToTheEnd(int level) {
        // The recording has the same name as the level's map, with the four characters of the
        // extension replaced by ".replay".
        const std::string map = LevelScene::MapOf(level);
        const auto replay = ReplayFile::Load(std::filesystem::path(QUORREL_SOURCE_ASSETS) /
                                             (map.substr(0, map.size() - 4) + ".replay"));
        // A failed assertion here leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(replay);
        const ReplayOutcome outcome = LevelReplay::Play(*world, *replay);
        ASSERT_TRUE(outcome.reached) << outcome.Describe();
    }
    // The exit walk (3 s) and the popup's whole presentation.
    DialogVictory* WaitForThePopup() {
        // Slightly longer than the walk, so the popup should be up. If it is not, the caller gets
        // null.
        Seconds(3.1);
        auto* popup = Shown<DialogVictory>(PopupType::PopupVictory);
        if (!popup) return nullptr;
        // The cap of 600 frames keeps a popup that never finishes from hanging the test; it is
        // then returned unfinished.
        for (int i = 0; i < 600 && !popup->Presented(); ++i) Frames(1);
        return popup;
    }
    int StarsShown(const DialogVictory& popup) const {
        int n = 0;
        for (const auto& star : popup.listStars) n += star->IsLive() ? 1 : 0;
        return n;
    }
};

TEST_F(VictoryTest, TheFirstLaunchWinOfLevelOnePaysOnceUnlocksLevelTwoAndLeavesToTheMap) {
    ProfileGold(120);
    Load("Level 1");
    PlayToTheEnd(1);
    GameManagerCustom* game = GameManagerCustom::Instance();
    // Depends on the recording, so the expected sums below are built from it and not written as
    // fixed numbers.
    const int collected = game->CoinsCollected();
    ASSERT_GT(collected, 0) << "the recorded run picks up coins";
    EXPECT_EQ(Player().level, 2);
    ASSERT_EQ(Player().listLevelStars.size(), 1u);
    EXPECT_EQ(Player().listLevelStars[0].level, 1);
    EXPECT_TRUE(Player().listLevelStars[0].star[0]);
    EXPECT_TRUE(Player().listLevelStars[0].star[1]) << "the run ends at full health";
    EXPECT_TRUE(Logged("level_win_1"));
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::SUM_COINS), 120 + collected) << "the run's coins are banked at the win";
    EXPECT_EQ(Shown<DialogVictory>(PopupType::PopupVictory), nullptr) << "the hero walks out first";

    DialogVictory* popup = WaitForThePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(StarsShown(*popup), game->Stars);
    // The profile's gold gets the level's 100 alone. The coins of the run go to the separate sum
    // that began at 120, although the popup shows both added together.
    EXPECT_EQ(Player().gold, 100);
    EXPECT_EQ(Player().gem, 5);
    EXPECT_EQ(Player().potion, 1);
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::TUT_WELCOME), 1);
    EXPECT_EQ(popup->ShownGold(), 100 + collected) << "the count-up adds the run's coins to the level's gold";
    EXPECT_EQ(popup->Rewards[0]->GetTransform().Children()[1]->Owner().Get<qe::UiText>()->text,
              std::to_string(100 + collected));
    EXPECT_TRUE(popup->Rewards[1]->IsLive());
    // Read back from the store, to show that the rewards were saved and not merely held in memory.
    const auto saved = PlayerData::FromJson(qe::Store::GetString(UtilsLocal::SAVEDPLAYERDATA));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->gold, 100);
    EXPECT_EQ(saved->level, 2);

    // A later save of the profile keeps the banked coins, and the popup showing again pays nothing more.
    ConnectData::Instance()->SaveUser();
    // Showing the same popup a second time must leave both the coin sum and the gold as they were.
    popup->ShowDialog(*PopupManager::Instance());
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::SUM_COINS), 120 + collected);
    EXPECT_EQ(Player().gold, 100);
    Seconds(0.5);
    // The first button leads to the map; the replay test uses the third, which starts the next
    // level.
    popup->listButtons[0]->Get<qe::UiButton>()->onClick.Raise();
    Seconds(0.3 + 1.5 + 0.2);
    EXPECT_EQ(Scene(), "WorldMap");
}

TEST_F(VictoryTest, AReplayAtFullHealthAddsStarTwoPaysTheGoldAgainAndNextStartsTheNextLevel) {
    Player().level = 2;
    Player().gold = 40;
    // Stars one and three are already earned, so the run can only add the second.
    Player().listLevelStars.push_back({1, {true, false, true}});
    DataManager::Instance()->SavePlayerData();
    int noItem = 0;
    // Level 1 lies below the progress level of 2, which makes this a replay.
    PopupLevel::HandOver(1, Player().level, noItem);
    ASSERT_TRUE(DataManager::IsReplay);
    Load("Level 1");
    PlayToTheEnd(1);
    DialogVictory* popup = WaitForThePopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Player().listLevelStars.size(), 1u) << "no second record";
    EXPECT_TRUE(Player().listLevelStars[0].star[1]);
    EXPECT_EQ(Player().level, 2);
    // This run earns two stars, and the popup shows those, while the stored record now has all
    // three.
    EXPECT_EQ(GameManagerCustom::Instance()->Stars, 2);
    EXPECT_EQ(StarsShown(*popup), 2);
    // The 40 held before plus 100 for the level.
    EXPECT_EQ(Player().gold, 140);
    EXPECT_FALSE(popup->Rewards[1]->IsLive()) << "a replay pays gold only";
    EXPECT_FALSE(Logged("level_win_2"));

    popup->listButtons[2]->Get<qe::UiButton>()->onClick.Raise();
    Seconds(0.3 + 1.5 + 0.2);
    EXPECT_EQ(Scene(), "Level 2");
    EXPECT_EQ(DataManager::LevelSelect, 2);
    EXPECT_FALSE(DataManager::IsReplay);
}

// At "LevelPopup" the popup waits for the "popup_win" interstitial; below it, it opens at once.
TEST_F(VictoryTest, TheInterstitialRunsBeforeThePopupOnceThePlayersLevelHasReachedLevelPopup) {
    auto ads = std::make_shared<FakeAdsSdk>();
    world->CreateObject("AdsManager").Add<AdsManager>(ads, std::make_shared<FakeAttribution>(), "key");
    Frames(1);
    // Winning level 1 brings the player to level 2. A threshold of 3 is then still ahead and no ad
    // runs, while a threshold of 2 has just been reached.
    for (const int levelPopup : {3, 2}) {
        SCOPED_TRACE(levelPopup);
        ads->interstitialsShown.clear();
        ads->interstitialReady = true;
        // Puts the last ad far in the past, so that a minimum gap between ads cannot hold this one
        // back.
        AdsManager::Instance()->lastTimePopup = -1e9;
        qe::Store::SetInt(UtilsLocal::LevelPopup, levelPopup);
        // The first pass raised the level, so the profile starts afresh for the second.
        Player() = PlayerData{};
        Load("Level 1");
        PlayToTheEnd(1);
        Seconds(3.1);
        if (levelPopup > Player().level) {
            EXPECT_TRUE(ads->interstitialsShown.empty());
            EXPECT_NE(Shown<DialogVictory>(PopupType::PopupVictory), nullptr);
            continue;
        }
        ASSERT_EQ(ads->interstitialsShown.size(), 1u);
        EXPECT_EQ(ads->interstitialsShown[0], std::optional<std::string>("popup_win"));
        // The popup is held back for as long as the ad is open, and closing the ad releases it.
        EXPECT_EQ(Shown<DialogVictory>(PopupType::PopupVictory), nullptr);
        ads->CloseInterstitial();
        Frames(2);
        EXPECT_NE(Shown<DialogVictory>(PopupType::PopupVictory), nullptr);
    }
}

}  // namespace
}  // namespace game::test
