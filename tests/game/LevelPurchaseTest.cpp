/*
 * Spends and banks coins in running levels: buying a checkpoint flag, skipping a boss level, and
 * banking what a run collected. Start saves the profile, hands the level over and loads it; a test
 * then raises button events or calls the level's managers directly. The same gold is visible in
 * the store under SUM_COINS, in the GUI's purse and in the profile data, and the tests check that
 * these stay in step. Amounts sit on the edge of a price, such as 149 against 150, to pin down
 * where a purchase becomes possible.
 */
#include "core/UtilsLocal.h"
#include "engine/EventBus.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "kit/EngineEvent.h"
#include "kit/PlatformController.h"
#include "level/ButtonCompletelevel.h"
#include "level/ButtonCreateCheckpoint.h"
#include "level/CheckPointPlus.h"
#include "level/DialogFail.h"
#include "level/DialogVictory.h"
#include "level/GUIManagerCustom.h"
#include "level/GameManagerCustom.h"
#include "meta/PopupLevel.h"
#include "tests/game/LevelEndFixture.h"

namespace game::test {
namespace {

class LevelPurchaseTest : public LevelEndTest {
protected:
    // Level n as the map starts it, with this much profile gold in the purse.
    void Start(int level, int gold) {
        // The level is set and saved before the handover and the load, so both work from the
        // profile the test asked for.
        Player().level = level;
        DataManager::Instance()->SavePlayerData();
        ProfileGold(gold);
        int noItem = 0;
        PopupLevel::HandOver(level, Player().level, noItem);
        Load("Level " + std::to_string(level));
        // Lets the level run for a while, so tests do not act on its very first frame.
        Seconds(0.6);
    }
    // The true argument lets the search find objects that are switched off: level 21 is expected
    // to have the button although it is not live.
    ButtonCreateCheckpoint* FlagButton() const { return world->FindFirst<ButtonCreateCheckpoint>(true); }
    // Raises the button's events directly: one press, then a held event before each frame, then
    // the release. No pointer is involved and acceptsInput is not consulted, so tests check that
    // flag themselves.
    void Hold(ButtonCreateCheckpoint& flag, int frames) {
        qe::UiButton& button = *flag.button;
        button.onPress.Raise();
        for (int i = 0; i < frames; ++i) {
            button.onHeld.Raise();
            Frames(1);
        }
        button.onRelease.Raise();
    }
};

TEST_F(LevelPurchaseTest, TheFlagButtonExistsFromLevelTwentyTwoOutsideBossLevels) {
    // The three levels are loaded one after another in the same world, which is why the button is
    // looked up anew after each Start.
    for (const auto& [level, live] : {std::pair{21, false}, std::pair{20, false}, std::pair{22, true}}) {
        SCOPED_TRACE(level);
        Start(level, 500);
        ASSERT_NE(FlagButton(), nullptr);
        EXPECT_EQ(FlagButton()->Owner().IsLiveInTree(), live);
    }
}

TEST_F(LevelPurchaseTest, HoldingTheFlagButtonBuysACheckpointWithThePurseOnlyWhenItHoldsThePrice) {
    // One coin short of the price of 150, so the button must refuse input and be greyed.
    Start(22, 149);
    ButtonCreateCheckpoint* flag = FlagButton();
    ASSERT_TRUE(flag->Owner().IsLiveInTree());
    EXPECT_FALSE(flag->button->acceptsInput) << "149 coins cannot buy it";
    EXPECT_EQ(flag->buttonImage->color, qe::Color::FromBytes(77, 77, 77, 255));

    Start(22, 150);
    // Fetched again because Start has loaded the level a second time.
    flag = FlagButton();
    ASSERT_TRUE(flag->button->acceptsInput);
    // Letting go after 50 frames must drop the progress to 0. The 100 frames that follow are
    // therefore a full hold of their own and do not build on the first 50.
    Hold(*flag, 50);
    EXPECT_FALSE(ButtonCreateCheckpoint::isChecked) << "let go halfway: nothing bought";
    EXPECT_FLOAT_EQ(flag->CurrentValue, 0);
    Hold(*flag, 100);
    EXPECT_TRUE(ButtonCreateCheckpoint::isChecked);
    // The price of 150 empties the purse, and the label, the store and the profile data must all
    // say so.
    EXPECT_EQ(GUIManagerCustom::Instance()->coinsText->text, "0");
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::SUM_COINS), 0);
    EXPECT_EQ(ConnectData::Instance()->MyItem.Gold, 0);
    // The cast tells a checkpoint placed by the player from one of another type that the level may
    // have current.
    auto* placed = dynamic_cast<CheckPointPlus*>(kit::LevelManager::Instance()->CurrentCheckpoint);
    ASSERT_NE(placed, nullptr);
    EXPECT_NEAR(placed->GetTransform().Position().x, Hero()->GetTransform().Position().x + 0.8f, 0.05f);
    EXPECT_FALSE(flag->button->acceptsInput);
    // A death now is revived at the placed checkpoint.
    Kill();
    Seconds(1.1);
    EXPECT_NE(Shown<PopupInit>(PopupType::PopupRevive), nullptr);
}

TEST_F(LevelPurchaseTest, InTheCheckpointTutorialTheFlagIsFree) {
    Start(22, 0);
    int panels = 0;
    TutorialCheckpoint::isLevelTuts = true;
    TutorialCheckpoint::showLastPanel = [&] { ++panels; };
    ButtonCreateCheckpoint* flag = FlagButton();
    flag->DisableButtonCheckpoint(0);
    // The same hold as in the paid purchase, but with an empty purse, so success here can come
    // from nothing but the tutorial flag.
    Hold(*flag, 100);
    EXPECT_TRUE(ButtonCreateCheckpoint::isChecked);
    EXPECT_FALSE(TutorialCheckpoint::isLevelTuts);
    EXPECT_EQ(panels, 1);
    EXPECT_NE(dynamic_cast<CheckPointPlus*>(kit::LevelManager::Instance()->CurrentCheckpoint), nullptr);
}

TEST_F(LevelPurchaseTest, SkippingLevelTwentyCostsFifteenHundredAndWinsItWithOneStar) {
    // One coin below the price: the claim must change neither the level nor the gold.
    Start(20, 1499);
    ButtonCompletelevel* skip = ButtonCompletelevel::Instance();
    ASSERT_NE(skip, nullptr);
    EXPECT_TRUE(skip->openButton->IsLiveInTree()) << "a boss level offers the skip";
    skip->ShowContent();
    EXPECT_EQ(skip->textCoins->text, "1500");
    skip->ButtonClaim();
    EXPECT_FALSE(ButtonCompletelevel::useSkipLevel);
    EXPECT_EQ(Player().level, 20);
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::SUM_COINS), 1499);

    int ends = 0;
    // Registered before the level loads, so a LevelEnd raised at any point up to the claim is
    // counted and a doubled one would show.
    qe::EventBus::Listen<kit::EngineEvent>(this, [&](kit::EngineEvent e) {
        if (e.EventType == kit::EngineEventType::LevelEnd) ++ends;
    });
    Start(20, 1500);
    skip = ButtonCompletelevel::Instance();
    skip->ShowContent();
    skip->ButtonClaim();
    // The listener refers to the local counter, so it has to be removed before this test returns.
    qe::EventBus::StopListening<kit::EngineEvent>(this);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(ButtonCompletelevel::useSkipLevel);
    EXPECT_EQ(Player().level, 21);
    // The win is recorded as one entry for level 20 with the first star alone, although the
    // profile has already moved on to level 21.
    ASSERT_EQ(Player().listLevelStars.size(), 1u);
    EXPECT_EQ(Player().listLevelStars[0].level, 20);
    EXPECT_EQ(Player().listLevelStars[0].star, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(GameManagerCustom::Instance()->Stars, 1);
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::SUM_COINS), 0);
    // Later profile saves (a hero or booster purchase in the next scene) keep the payment: nothing is refunded.
    ConnectData::Instance()->SaveUser();
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::SUM_COINS), 0);
    Seconds(3.1);
    EXPECT_NE(Shown<DialogVictory>(PopupType::PopupVictory), nullptr);
    EXPECT_EQ(Player().gold, 1050) << "level 20's first-win gold";
}

TEST_F(LevelPurchaseTest, ABossLevelLostCanStillBeSkippedFromTheDefeat) {
    Start(20, 1500);
    Kill();
    Seconds(1.2);
    auto* defeat = Shown<DialogFail>(PopupType::PopupDefeat);
    ASSERT_NE(defeat, nullptr);
    ASSERT_TRUE(defeat->buttonClearLevel->IsLiveInTree());
    // Opens the skip from the defeat popup by raising its click event; the claim then goes through
    // the same object as in a living run.
    defeat->buttonClearLevel->Get<qe::UiButton>()->onClick.Raise();
    ButtonCompletelevel::Instance()->ButtonClaim();
    Seconds(0.7);
    EXPECT_NE(Shown<DialogVictory>(PopupType::PopupVictory), nullptr);
    EXPECT_EQ(Shown<DialogFail>(PopupType::PopupDefeat), nullptr);
    EXPECT_EQ(Player().level, 21);
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::SUM_COINS), 0);
}

// Coins picked up after a purchase are banked at the win; none is paid twice, none is lost.
TEST_F(LevelPurchaseTest, EveryCoinOfTheRunReachesProfileGoldExactlyOnce) {
    Start(22, 300);
    GUIManagerCustom* gui = GUIManagerCustom::Instance();
    GameManagerCustom* game = GameManagerCustom::Instance();
    // A pickup takes two calls with the same amount, one for the event and one for the GUI.
    ItemsEvent::Trigger(ItemsType::Coin, 40);
    gui->AddEffect(40);
    ASSERT_TRUE(gui->SpendFromPurse(150));
    // The 40 coins are banked as part of the purchase: 300 + 40 - 150 = 190.
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::SUM_COINS), 190);
    ItemsEvent::Trigger(ItemsType::Coin, 25);
    gui->AddEffect(25);
    // Just the coins since the purchase are left to bank, giving 190 + 25 = 215. A second call
    // finds nothing and returns 0.
    EXPECT_EQ(game->BankCoins(), 25);
    EXPECT_EQ(game->BankCoins(), 0);
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::SUM_COINS), 215);
    EXPECT_EQ(gui->Purse(), 215) << "the purse and the profile agree";
    // Counts what was picked up, 40 + 25, and is lowered by neither spending nor banking.
    EXPECT_EQ(game->CoinsCollected(), 65);
}

}  // namespace
}  // namespace game::test
