/*
 * Drives the map's booster screen and the separate consumables popup through taps and direct
 * handler calls, then checks the dialogs, the in-memory profile and the persistent store against
 * each other. Frames must run after an action so that the screen can react. Where a test opens the
 * buy or unlock dialog itself, it first writes BOOSTER_CLICK, which tells the dialog which booster
 * it is for.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ConnectData.h"
#include "core/Relay.h"
#include "core/UtilsLocal.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/ui/UiText.h"
#include "level/PopupManager.h"
#include "level/Toast.h"
#include "meta/BoosterDefinition.h"
#include "meta/DialogBooster.h"
#include "meta/DialogBuyBooster.h"
#include "meta/DialogUnlockBooster.h"
#include "meta/InfoBooster.h"
#include "meta/PopupBoosters.h"
#include "meta/WorldMapManager.h"
#include "tests/game/MapFixture.h"

namespace {

class BoosterScreenTest : public MapFixture {
protected:
    // Gold goes into the key-value store and progress into the player data, both before OpenMap.
    // The cast gives null if another dialog, or none, came up.
    void OpenBoosters(int progress, int gold) {
        qe::Store::SetInt(UtilsLocal::SUM_COINS, gold);
        PlayerData data;
        data.level = progress;
        OpenMap(data);
        Tap("ButtonBooster");
        Frames(30);
        screen = dynamic_cast<DialogBooster*>(WorldMapManager::Instance()->boosterDialog.Get());
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->slots.size(), 9u);
    }
    // Booster ids start at 1 and the list at 0, so id 4 is slots[3]; an id of 0 would wrap to a
    // huge index.
    BoosterDefinition& Slot(int id) { return *screen->slots[static_cast<size_t>(id - 1)]; }
    MyProfile& Profile() { return ConnectData::Instance()->MyItem; }
    const Booster& Row(int id) { return ConnectData::Instance()->TblBoosters[static_cast<size_t>(id - 1)]; }

    DialogBooster* screen = nullptr;
};

TEST_F(BoosterScreenTest, ANewInstallHoldsTenOfTheFirstThreeBoostersOnly) {
    OpenBoosters(1, 0);
    for (int id = 1; id <= 9; ++id) {
        EXPECT_EQ(*Profile().BoosterCount(id), id <= 3 ? 10 : 0) << id;
        EXPECT_EQ(qe::Store::GetInt(UtilsLocal::Key(UtilsLocal::BOOSTER, id)), id <= 3 ? 10 : 0) << id;
    }
    EXPECT_EQ(Slot(1)._stateBooster, StateBooster::Available);
    EXPECT_EQ(Slot(1).stateIcon, "IconInfo");
    EXPECT_EQ(Slot(4)._stateBooster, StateBooster::Lock);
    EXPECT_EQ(Slot(4).stateIcon, "IconLock");
}

TEST_F(BoosterScreenTest, AnEmptySlotSellsItsPacksAndTheBoughtBoosterIsSelected) {
    // At progress 4 booster 4 is unlocked but the player holds none, which is what NotAvailable
    // means here, as opposed to Lock.
    OpenBoosters(4, 2000);
    BoosterDefinition& bomb = Slot(4);
    EXPECT_EQ(bomb._stateBooster, StateBooster::NotAvailable);
    EXPECT_EQ(bomb.stateIcon, "IconAdd");
    Tap("Booster4");
    Frames(20);
    DialogBuyBooster& buy = *screen->buyDialog;
    ASSERT_TRUE(buy.IsShown());
    EXPECT_EQ(buy.txtTitle->text, "Buy " + Row(4).Name);
    ASSERT_EQ(buy.offers.size(), 3u);
    EXPECT_EQ(buy.offers[1]->txtValue->text, UtilsLocal::Key("x", Row(4).Value2));
    buy.offers[1]->OnClickBuy();
    Frames(2);
    EXPECT_EQ(Profile().Gold, 2000 - Row(4).GoldBuy2);
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::SUM_COINS), 2000 - Row(4).GoldBuy2);
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::BOOSTER4), Row(4).Value2);
    EXPECT_EQ(bomb._stateBooster, StateBooster::Selecteed);
    EXPECT_EQ(Profile().BoosterSelect, 4);
    EXPECT_FALSE(buy.IsShown());
    // A purchase resets the clicked booster to 0, so the second visit below writes 4 again before
    // OpenBuy.
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::BOOSTER_CLICK), 0);
    // Too little gold for the dearest pack: nothing is bought.
    Relay::OnClickBooster(4);
    qe::Store::SetInt(UtilsLocal::BOOSTER_CLICK, 4);
    screen->OpenBuy();
    Frames(2);
    // The gold left is 2000 less GoldBuy2 and must stay below GoldBuy3; raising the starting gold
    // could let this purchase through.
    buy.offers[2]->OnClickBuy();
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::BOOSTER4), Row(4).Value2);
}

TEST_F(BoosterScreenTest, TappingTheSelectedBoosterAgainClearsTheSelectionAndTheInfo) {
    OpenBoosters(8, 0);
    // At level 8 the grants of boosters unlocked below level 7 have come due.
    Seconds(1.2);
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::BOOSTER4), DialogBooster::kOnceGrant);
    // This flag marks the one-time grant as given: 1 for booster 4, still 0 for booster 6, whose
    // grant is not yet due.
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::Key(UtilsLocal::UNLOCK_BOOSTER10, 4)), 1);
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::Key(UtilsLocal::UNLOCK_BOOSTER10, 6)), 0);
    Tap("Booster4");
    Seconds(0.3);
    EXPECT_EQ(Profile().BoosterSelect, 4);
    EXPECT_TRUE(screen->info->IsShown());
    EXPECT_EQ(screen->info->txtName->text, Row(4).Name);
    // Only one booster is selected at a time: BoosterSelect goes 4, 1, 0, and choosing booster 1
    // puts slot 4 back to Available.
    Tap("Booster1");
    Seconds(0.3);
    EXPECT_EQ(Profile().BoosterSelect, 1);
    EXPECT_EQ(Slot(4)._stateBooster, StateBooster::Available);
    Tap("Booster1");
    Seconds(0.3);
    EXPECT_EQ(Profile().BoosterSelect, 0);
    EXPECT_FALSE(screen->info->IsShown());
    EXPECT_EQ(Slot(1)._stateBooster, StateBooster::Available);
}

TEST_F(BoosterScreenTest, BoosterNineIsSoldForGoldButNeverGranted) {
    OpenBoosters(1, 10000);
    // This grant of ten is ignored for booster 9, so the count is still 0 and after the purchase
    // equals exactly one pack, Value1.
    ConnectData::Instance()->UpdateBooster(9, 10, 0);
    EXPECT_EQ(Profile().NumBooster9, 0);
    qe::Store::SetInt(UtilsLocal::BOOSTER_CLICK, 9);
    screen->OpenBuy();
    Frames(2);
    screen->buyDialog->offers[0]->OnClickBuy();
    EXPECT_EQ(Profile().NumBooster9, Row(9).Value1);
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::BOOSTER9), Row(9).Value1);
    EXPECT_EQ(Profile().Gold, 10000 - Row(9).GoldBuy1);
}

TEST_F(BoosterScreenTest, AtItsUnlockLevelASlotOpensWhileTheUnlockDialogStillSaysUnlock) {
    OpenBoosters(5, 0);
    // Pins the case to the boundary, where progress equals LevelUnlock: the slot already counts as
    // open while the dialog still counts as locked, so its button only shows the toast and gives
    // no booster.
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::LEVELLAST), Row(5).LevelUnlock);
    EXPECT_NE(Slot(5)._stateBooster, StateBooster::Lock);
    EXPECT_EQ(Slot(6)._stateBooster, StateBooster::Lock);
    qe::Store::SetInt(UtilsLocal::BOOSTER_CLICK, 5);
    screen->OpenUnlock();
    Frames(2);
    DialogUnlockBooster& unlock = *screen->unlockDialog;
    EXPECT_TRUE(unlock.locked);
    EXPECT_EQ(unlock.txtButton->text, "Unlock");
    EXPECT_TRUE(unlock.txtAmount->text.empty());
    unlock.OnClickButton();
    Frames(1);
    EXPECT_EQ(Toast::Instance()->text->text, "Unlock at level " + std::to_string(Row(5).LevelUnlock));
    EXPECT_EQ(Profile().NumBooster5, 0);
}

TEST_F(BoosterScreenTest, TheConsumablesPopupSellsFiveForFiftyGemsOrOpensTheShop) {
    struct Case {
        int type, gems;
        bool bought;
    };
    // The price is 50 gems: 49 is one short and opens the shop, 50 is just enough and leaves 0,
    // 120 leaves 70. Types 2, 3 and 5 add to potion, shield and margnet.
    for (Case c : {Case{2, 49, false}, Case{2, 50, true}, Case{3, 120, true}, Case{5, 50, true}}) {
        PlayerData data;
        data.gem = c.gems;
        OpenMap(data);
        auto* popup = dynamic_cast<PopupBoosters*>(PopupManager::Instance()->SpawnPopup(PopupType::PopupBooster));
        ASSERT_NE(popup, nullptr);
        popup->SetContent(c.type);
        Frames(20);
        popup->Button5Boosters();
        Frames(20);
        const PlayerData saved = Saved();
        const int count = c.type == 2 ? saved.potion : c.type == 3 ? saved.shield : saved.margnet;
        EXPECT_EQ(count, c.bought ? 5 : 0) << c.type << " " << c.gems;
        EXPECT_EQ(Data().gem, c.bought ? c.gems - 50 : c.gems) << c.type << " " << c.gems;
        EXPECT_EQ(PopupManager::Instance()->FindPopup(PopupType::PopupShop) != nullptr, !c.bought);
        // After 20 frames a popup that made a sale may still be closing or already be out of the
        // tree, so either counts; after a refusal neither may hold.
        EXPECT_EQ(popup->IsClosing() || !popup->Owner().IsLiveInTree(), c.bought);
    }
}

}  // namespace
