/*
 * Plays deaths and revives in a loaded level and checks what the player is offered and what it
 * costs. A death is followed by a short beat, then by the revive offer if a checkpoint was passed
 * and revives are left, or else by the defeat popup. Paying gems or earning a video reward puts
 * the hero back at the flag, while refusing or waiting too long leads to defeat. The helpers pass
 * the flag first and kill the hero afterwards, because without a current checkpoint there is no
 * offer. The revive count is static and carries over between deaths.
 */
#include <algorithm>
#include <filesystem>

#include "core/UtilsLocal.h"
#include "engine/anim/SkeletonView.h"
#include "engine/ui/UiText.h"
#include "kit/CameraController.h"
#include "kit/Checkpoint.h"
#include "kit/InputManager.h"
#include "kit/PlatformController.h"
#include "level/CheckPointPlus.h"
#include "level/DialogFail.h"
#include "level/DialogRevivePlayer.h"
#include "level/GameManagerCustom.h"
#include "level/LevelReplay.h"
#include "level/LoadingSceneRandom.h"
#include "level/ReplayInput.h"
#include "player/CharacterAnimCustom.h"
#include "services/FakeAdsSdk.h"
#include "services/FakeAttribution.h"
#include "tests/game/LevelEndFixture.h"

namespace game::test {
namespace {

class ReviveTest : public LevelEndTest {
protected:
    void SetUp() override {
        LevelEndTest::SetUp();
        Load("Level 1");
    }
    kit::Checkpoint* PassTheFirstFlag() {
        kit::LevelManager* level = kit::LevelManager::Instance();
        kit::Checkpoint* flag = level->Checkpoints.front();
        // Teleporting onto the flag avoids having to play the level up to it, and the frames let
        // the flag notice the hero. The level must have at least one checkpoint, since front() on
        // an empty list is undefined.
        Hero()->Controller()->Teleport(flag->GetTransform().Position().XY());
        Frames(5);
        EXPECT_EQ(level->CurrentCheckpoint, flag);
        return flag;
    }
    // A few steps on from the first flag, so that a revive visibly brings the hero back.
    void Away() {
        const qe::Vec3 flag = kit::LevelManager::Instance()->Checkpoints.front()->GetTransform().Position();
        Hero()->Controller()->Teleport({flag.x + 4, flag.y + 0.5f});
        Frames(2);
    }
    // A death, the beat, and the revive offer.
    DialogRevivePlayer* DieAndWaitForTheOffer() {
        Away();
        Kill();
        // The offer is up by the end of this wait. The result is null when another popup came
        // instead, as after the fourth death.
        Seconds(1.1);
        return Shown<DialogRevivePlayer>(PopupType::PopupRevive);
    }
};

TEST_F(ReviveTest, GemsReviveAtTheCheckpointThreeTimesAndTheFourthDeathEndsInDefeat) {
    // Three revives at 50 gems leave 110, 60 and 10. The offer appears even to a player who cannot
    // pay, so its absence after the fourth death comes from the limit and not from the 10 gems
    // left.
    Player().gem = 160;
    const kit::Checkpoint* flag = PassTheFirstFlag();
    for (int revive = 1; revive <= 3; ++revive) {
        SCOPED_TRACE(revive);
        DialogRevivePlayer* dialog = DieAndWaitForTheOffer();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(GameManagerCustom::numRevive, revive);
        EXPECT_TRUE(Logged("level_revive_1"));
        dialog->ButtonReviveByGem();
        EXPECT_EQ(Player().gem, 160 - 50 * revive) << "gems are taken once";
        Seconds(1.5);
        ASSERT_EQ(Hero()->conditionState.Current(), kit::Condition::Normal);
        EXPECT_NEAR(Hero()->GetTransform().Position().x, flag->GetTransform().Position().x, 0.01f);
        EXPECT_FLOAT_EQ(Hero()->CharacterHealth()->CurrentHealth, Hero()->CharacterHealth()->MaximumHealth);
        ClickDupDialogFix::Release();
    }
    // Read back from the store, which shows that the payment was saved and not just made in
    // memory.
    EXPECT_EQ(PlayerData::FromJson(qe::Store::GetString(UtilsLocal::SAVEDPLAYERDATA))->gem, 10);
    DieAndWaitForTheOffer();
    EXPECT_EQ(Shown<DialogRevivePlayer>(PopupType::PopupRevive), nullptr) << "no fourth revive";
    EXPECT_NE(Shown<DialogFail>(PopupType::PopupDefeat), nullptr);
    EXPECT_EQ(GameManagerCustom::numRevive, 0);
}

TEST_F(ReviveTest, TooFewGemsKeepTheOfferAndRefusingItOpensTheDefeat) {
    // One gem short of the price of 50, so the press must change neither the gems nor the hero,
    // and the offer stays open.
    Player().gem = 49;
    PassTheFirstFlag();
    DialogRevivePlayer* dialog = DieAndWaitForTheOffer();
    ASSERT_NE(dialog, nullptr);
    dialog->ButtonReviveByGem();
    EXPECT_EQ(Player().gem, 49);
    EXPECT_NE(Shown<DialogRevivePlayer>(PopupType::PopupRevive), nullptr);
    EXPECT_EQ(Hero()->conditionState.Current(), kit::Condition::Dead);
    dialog->ButtonX();
    Seconds(0.5);
    EXPECT_EQ(Shown<DialogRevivePlayer>(PopupType::PopupRevive), nullptr);
    auto* defeat = Shown<DialogFail>(PopupType::PopupDefeat);
    ASSERT_NE(defeat, nullptr);
    EXPECT_EQ(defeat->levelText->text, "Level : 1");
    EXPECT_TRUE(Logged("popup_lose_revive"));
}

TEST_F(ReviveTest, TheCountdownRunningOutOpensTheDefeatAfterTheAdsWait) {
    PassTheFirstFlag();
    DialogRevivePlayer* dialog = DieAndWaitForTheOffer();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->txtTime->text, "5");
    Seconds(2.6);
    EXPECT_EQ(dialog->txtTime->text, "2");
    // 2.6 and 2.5 make 5.1 seconds, just past the five of the countdown. The defeat needs a
    // further wait of about two seconds.
    Seconds(2.5);
    EXPECT_EQ(dialog->count, 1);
    EXPECT_FALSE(GameManagerCustom::Instance()->isRevive);
    EXPECT_EQ(Shown<DialogFail>(PopupType::PopupDefeat), nullptr) << "the ads-loading wait comes first";
    Seconds(2.1);
    EXPECT_NE(Shown<DialogFail>(PopupType::PopupDefeat), nullptr);
    EXPECT_TRUE(Logged("popup_lose_revive_time"));
}

TEST_F(ReviveTest, ADeathBeforeAnyCheckpointIsADefeatAtOnceAndLeavesTheCountAlone) {
    // Set to a value other than 0, so that a reset on this path would be noticed.
    GameManagerCustom::numRevive = 2;
    ASSERT_EQ(kit::LevelManager::Instance()->CurrentCheckpoint, nullptr);
    Kill();
    Seconds(1.1);
    EXPECT_NE(Shown<DialogFail>(PopupType::PopupDefeat), nullptr);
    EXPECT_EQ(Shown<DialogRevivePlayer>(PopupType::PopupRevive), nullptr);
    EXPECT_EQ(GameManagerCustom::numRevive, 2);
    EXPECT_TRUE(Logged("level_lose_1"));
    EXPECT_EQ(Scene(), "Level 1") << "the level is not started again behind the player's back";
}

// The death is shown: its animation and sound, a held camera and a beat, and the revive under the cover.
TEST_F(ReviveTest, ADeathPlaysOutBeforeTheOfferAndTheReviveHappensUnderTheCover) {
    // Exactly the price, so the revive also shows that a player with just enough can pay.
    Player().gem = 50;
    PassTheFirstFlag();
    Away();
    // With the two frames in Away this makes thirty, which gives the camera time to follow the
    // hero before its position is noted.
    Frames(28);
    auto* camera = world->FindFirst<kit::CameraController>();
    sounds.clear();
    Kill();
    Frames(2);
    const qe::Vec3 cameraAtDeath = camera->GetTransform().Position();
    EXPECT_EQ(Hero()->Owner().FindBelow<qe::SkeletonView>(true)->CurrentAnimation(),
              Hero()->Owner().Get<CharacterAnimCustom>()->animSet.Death);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), GameManagerCustom::Instance()->deathSfx), sounds.end());
    // There is no offer yet 0.85 seconds after those two frames, and there is one 0.3 later, so
    // the beat ends between the two.
    Seconds(0.85);
    EXPECT_EQ(Shown<DialogRevivePlayer>(PopupType::PopupRevive), nullptr) << "a beat before the offer";
    Seconds(0.3);
    DialogRevivePlayer* dialog = Shown<DialogRevivePlayer>(PopupType::PopupRevive);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(camera->GetTransform().Position(), cameraAtDeath) << "the camera holds where the hero fell";
    dialog->ButtonReviveByGem();
    Frames(2);
    EXPECT_EQ(Hero()->conditionState.Current(), kit::Condition::Dead) << "placed back only once covered";
    // Taken from the transition's own lengths with a margin of 0.1, so the test keeps step when
    // they change.
    Seconds(LoadingSceneRandom::kCoverSeconds + 0.1);
    EXPECT_EQ(Hero()->conditionState.Current(), kit::Condition::Normal);
    Seconds(LoadingSceneRandom::kUncoverSeconds + 0.1);
    const LoadingSceneRandom* transition = LoadingSceneRandom::Instance();
    EXPECT_FALSE(transition->LoadingIn->IsLive()) << "the screen is uncovered again";
    EXPECT_FALSE(transition->LoadingOut->IsLive());
    EXPECT_NE(camera->GetTransform().Position(), cameraAtDeath) << "the camera follows the hero again";
}

// The revive scenario's steps: the recorded pit run passes the flag and dies; after a revive, running right
// from the flag ends in the same pit.
TEST_F(ReviveTest, TheRecordedPitRunIsRevivedAtTheFlagAndRunningOnDiesAgain) {
    Player().gem = 100;
    const auto replay = ReplayFile::Load(std::filesystem::path(QUORREL_TEST_FIXTURES) / "replays/level01-pit.replay");
    ASSERT_TRUE(replay);
    // Ninety frames beyond the recording leave room for the beat after the death, so the offer is
    // already up when the run returns.
    const ReplayOutcome run = LevelReplay::Play(*world, *replay, 0, static_cast<int>(replay->frames.size()) + 90);
    EXPECT_EQ(run.deaths, 1);
    DialogRevivePlayer* dialog = Shown<DialogRevivePlayer>(PopupType::PopupRevive);
    ASSERT_NE(dialog, nullptr);
    dialog->ButtonReviveByGem();
    Seconds(1.5);
    const std::vector<ReplayFrame> runRight(300, ReplayFrame{1, 0, 0});
    ReplayInput right(runRight);
    // The override is static and points at a local object, so it has to be taken back before this
    // test ends. Advance comes before each tick, so that the world reads the input meant for that
    // frame.
    kit::InputManager::SetSourceOverride(&right);
    for (int i = 0; i < 300; ++i) {
        right.Advance();
        world->Tick();
    }
    kit::InputManager::SetSourceOverride(nullptr);
    Seconds(1.1);
    dialog = Shown<DialogRevivePlayer>(PopupType::PopupRevive);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->txtCount->text, "Revive 2 of 3");
}

TEST_F(ReviveTest, AVideoRevivesOnlyOnceItsRewardIsEarned) {
    auto ads = std::make_shared<FakeAdsSdk>();
    ads->rewardedReady = true;
    world->CreateObject("AdsManager").Add<AdsManager>(ads, std::make_shared<FakeAttribution>(), "key");
    // Enough to pay 50, so an unchanged 70 at the end shows that the video costs no gems.
    Player().gem = 70;
    PassTheFirstFlag();
    DialogRevivePlayer* dialog = DieAndWaitForTheOffer();
    ASSERT_NE(dialog, nullptr);
    dialog->ButtonRevieByVideo();
    EXPECT_EQ(ads->rewardedShown, std::vector<std::string>{"reward_revive"});
    Frames(3);
    EXPECT_EQ(Hero()->conditionState.Current(), kit::Condition::Dead);
    ads->EarnReward();
    Seconds(0.6);
    EXPECT_EQ(Hero()->conditionState.Current(), kit::Condition::Normal);
    EXPECT_EQ(Player().gem, 70);
    EXPECT_TRUE(Logged("button_free_revive_video"));
}

TEST_F(ReviveTest, WithCheckPointAdsAFlagRisesAfterItsInterstitialAndRecordsItsId) {
    qe::Store::SetInt(UtilsLocal::CheckPointAds, 1);
    auto ads = std::make_shared<FakeAdsSdk>();
    ads->interstitialReady = true;
    world->CreateObject("AdsManager").Add<AdsManager>(ads, std::make_shared<FakeAttribution>(), "key");
    Frames(1);
    auto* flag = dynamic_cast<CheckPointPlus*>(PassTheFirstFlag());
    ASSERT_NE(flag, nullptr);
    // The flag is already the current checkpoint, as PassTheFirstFlag has checked; its raising
    // still waits for the ad to be closed.
    EXPECT_FALSE(flag->Raised());
    Seconds(2.1);
    ASSERT_EQ(ads->interstitialsShown.size(), 1u);
    EXPECT_EQ(ads->interstitialsShown[0], std::optional<std::string>("popup_checkpoint"));
    EXPECT_FALSE(flag->Raised());
    ads->CloseInterstitial();
    Frames(2);
    EXPECT_TRUE(flag->Raised());
    EXPECT_EQ(DataManager::listCP, std::vector<int>{flag->id});
}

}  // namespace
}  // namespace game::test
