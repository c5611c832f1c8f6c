/*
 * Plays the hero screens as a player would, tapping named buttons on the map and letting frames
 * pass. Most tests then compare places that have to agree: the profile and hero tables in
 * ConnectData, the values saved in qe::Store, and what the dialogs show. OpenHeroes writes the
 * purse to the store before the map opens, because the profile is expected to start from those
 * saved values. The last test needs no map; it loads the heroes' skeletons from the source assets
 * and compares them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/ConnectData.h"
#include "core/HeroUse.h"
#include "core/Relay.h"
#include "core/UtilsLocal.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/anim/SkeletonView.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "meta/ButtonHeroNotif.h"
#include "meta/DialogDetailCharacter.h"
#include "meta/DialogHandleBuyCharacter.h"
#include "meta/DialogShopCharacter.h"
#include "meta/DialogUpdateMoreHero.h"
#include "meta/DialogUpdatetHero.h"
#include "meta/HeroSkeleton.h"
#include "meta/ItemSelectHero.h"
#include "meta/ItemSelectHeroUpdate.h"
#include "meta/LoadHeroUi.h"
#include "meta/ShopItemCharacter.h"
#include "meta/WorldMapManager.h"
#include "tests/game/MapFixture.h"

namespace {

class HeroRosterTest : public MapFixture {
protected:
    // Opens the map with the given purse, taps through to the heroes dialog and keeps a pointer to
    // it. Anything else a test wants in the store, such as arena gold, has to be written before
    // this call.
    void OpenHeroes(int gold, int materials = 0) {
        qe::Store::SetInt(UtilsLocal::SUM_COINS, gold);
        qe::Store::SetInt(UtilsLocal::MATERIAL_UPDATE, materials);
        OpenMap();
        Tap("ButtonHero");
        Frames(30);
        dialog = dynamic_cast<DialogUpdatetHero*>(WorldMapManager::Instance()->heroDialog.Get());
        ASSERT_NE(dialog, nullptr);
    }
    MyProfile& Profile() { return ConnectData::Instance()->MyItem; }
    // Hero ids start at 1 and the table at 0, so hero 7 is entry 6; id 0 would wrap round to a
    // huge index. The reference points into the live table, so reading it again after a tap shows
    // the change.
    const CharacterDetail& Hero(int id) { return ConnectData::Instance()->TblInfoHero[static_cast<size_t>(id - 1)]; }
    // False means either that the hero has no row on screen or that its tick is hidden, so a false
    // result alone does not prove the row exists.
    bool Ticked(int id) {
        qe::SceneObject* item = world->FindByName("Hero" + std::to_string(id));
        return item && item->Get<ItemSelectHeroUpdate>()->iconCheck->IsLive();
    }

    // Null until OpenHeroes has run. The test only borrows the dialog and never deletes it.
    DialogUpdatetHero* dialog = nullptr;
};

TEST_F(HeroRosterTest, BuyingHeroTwoSelectsItAndTheLevelsHeroIsDrawnAsHeroTwo) {
    OpenHeroes(5000);
    // Hero 7 and 8 are sold in the arena; the map lists the selected hero first, then the others for gold.
    EXPECT_EQ(LoadHeroUi::Order(true), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Tapping a row is a preview: the dialog turns to hero 2 while HeroSelect stays at 1 until the
    // hero is paid for.
    Tap("Hero2");
    Frames(1);
    EXPECT_EQ(dialog->ShownHero(), 2);
    EXPECT_EQ(Profile().HeroSelect, 1);
    EXPECT_TRUE(dialog->buttonBuy->Owner().IsLive());
    Tap("ButtonBuy");
    Frames(1);
    EXPECT_EQ(Profile().Gold, 5000 - Hero(2).PriceGold);
    // The price has to leave the saved purse as well as the profile, or the gold would be back
    // after the next load.
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::SUM_COINS), 5000 - Hero(2).PriceGold);
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::HERO_SELECT), 2);
    // Records are stored in id order, so entry 1 is hero 2.
    EXPECT_EQ(HeroUse::Parse(qe::Store::GetString(UtilsLocal::TBL_HERO_USE))->at(1).Unlock, 1);
    EXPECT_TRUE(Ticked(2));
    EXPECT_FALSE(Ticked(1));
    EXPECT_EQ(Profile().Hp, Hero(2).Hp);
    EXPECT_TRUE(dialog->buttonUpgrade->Owner().IsLive());

    EXPECT_EQ(HeroSkeleton::Selected(), "Skeletons/Hero2");
    // The next level started from the map runs hero 2.
    dialog->ExitDialog();
    Tap("ButtonHouse");
    Frames(30);
    Tap("ButtonPlay");
    // The waits add up to 2.1 s, by which time the scene change has to be finished; the hero can
    // be looked up only once the level is the active scene.
    Seconds(0.3 + 1.5 + 0.3);
    ASSERT_EQ(world->Scenes().ActiveName(), "Level 1");
    qe::SceneObject* hero = world->FindByName("Hero");
    ASSERT_NE(hero, nullptr);
    // The skeleton carries its bare name, without the "Skeletons/" folder that the path from
    // HeroSkeleton::Selected has.
    EXPECT_EQ(hero->FindBelow<qe::SkeletonView>()->Data()->name, "Hero2");
}

// With 100 gold the purchase of hero 3 must change nothing: the purse, the lock, the selection and
// the tick all stay as they were, although the dialog goes on showing hero 3.
TEST_F(HeroRosterTest, ShortGoldBuysNothingAndALockedHeroIsOnlyShown) {
    OpenHeroes(100);
    Tap("Hero3");
    Frames(1);
    EXPECT_EQ(dialog->ShownHero(), 3);
    EXPECT_EQ(dialog->txtName->text, Hero(3).NameExtends);
    Tap("ButtonBuy");
    Frames(1);
    EXPECT_EQ(Profile().Gold, 100);
    EXPECT_EQ(Hero(3).IsUnlock, 0);
    EXPECT_EQ(Profile().HeroSelect, 1);
    EXPECT_TRUE(Ticked(1));
}

TEST_F(HeroRosterTest, MissingMaterialsArePaidWithGoldInProportion) {
    // The arguments are the full gold price, the materials needed and the materials missing.
    // Missing 7 of 10 costs 100 * 7 / 10 = 70, missing 1 of 3 costs 33.3 and is given as 33, and a
    // need of 0 yields 0 instead of a division by zero.
    EXPECT_EQ(DialogUpdatetHero::GoldForMissing(100, 10, 7), 70);
    EXPECT_EQ(DialogUpdatetHero::GoldForMissing(200, 10, 7), 140);
    EXPECT_EQ(DialogUpdatetHero::GoldForMissing(100, 3, 1), 33);
    EXPECT_EQ(DialogUpdatetHero::GoldForMissing(100, 0, 0), 0);

    OpenHeroes(5000, 3);
    // A copy of the level 2 row, taken before the upgrade, so the expected numbers stay fixed
    // while the hero's own entry changes.
    const CharacterDetail next = ConnectData::Instance()->GetSkillHero(Hero(1).IdSkill, 2);
    Tap("ButtonUpgrade");
    Frames(20);
    DialogUpdateMoreHero& more = *dialog->moreDialog;
    ASSERT_TRUE(more.IsShown());
    // The purse holds 3 materials, so the dialog has to ask for the need less those 3, and gold
    // pays for that share alone.
    EXPECT_EQ(more.missing, next.MeterialUpdate - 3);
    const int gold = DialogUpdatetHero::GoldForMissing(next.GoldUpdate, next.MeterialUpdate, next.MeterialUpdate - 3);
    EXPECT_EQ(more.txtGold->text, std::to_string(gold));
    Tap("ButtonConfirm");
    Frames(1);
    EXPECT_EQ(Hero(1).LevelHero, 2);
    // The 3 materials are used up first and the gold covers the rest, so both purses shrink in one
    // confirmation.
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::MATERIAL_UPDATE), 0);
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::SUM_COINS), 5000 - gold);
    // The table has level 2 one frame after the confirmation; the label and the profile's damage
    // are checked after a further 3.2 s.
    Seconds(3.2);
    EXPECT_EQ(dialog->txtLevel->text, "Level: 2/10");
    EXPECT_EQ(Profile().Damage, next.Damage);
}

TEST_F(HeroRosterTest, TheUpgradeToLevelTenShowsTheMaxIconAndUnlocksTheSkill) {
    OpenHeroes(0, 500);
    ConnectData& data = *ConnectData::Instance();
    // The level is held in two tables, the records that get saved and the details the dialog
    // shows. Both are set to 9 so that they agree, and SetContent then redraws the dialog from
    // them.
    data.TblHeroUse[0].Level = 9;
    data.TblInfoHero[0].LevelHero = 9;
    dialog->SetContent(1);
    EXPECT_TRUE(dialog->iconLockSkill->IsLive());
    EXPECT_TRUE(dialog->buttonUpgrade->Owner().IsLive());
    // There is no gold at all, so the 500 materials have to pay for this upgrade on their own.
    Tap("ButtonUpgrade");
    Seconds(3.2);
    EXPECT_EQ(Hero(1).LevelHero, 10);
    EXPECT_TRUE(dialog->iconMaxLevel->IsLive());
    EXPECT_FALSE(dialog->iconLockSkill->IsLive());
    EXPECT_FALSE(dialog->buttonUpgrade->Owner().IsLive());
    EXPECT_FALSE(dialog->panelMaterial->IsLive());
    EXPECT_EQ(HeroUse::Parse(qe::Store::GetString(UtilsLocal::TBL_HERO_USE))->at(0).Level, 10);
}

// The purse is changed directly in the profile without reopening the map, so BadgeOn has to judge
// the current values at the time of the call.
TEST_F(HeroRosterTest, TheHeroBadgeFollowsTheLastHeroOfTheRoster) {
    OpenHeroes(0, 0);
    EXPECT_FALSE(ButtonHeroNotif::BadgeOn());
    // Enough for hero 7, the last one the badge asks about.
    Profile().Gold = Hero(7).PriceGold;
    EXPECT_TRUE(ButtonHeroNotif::BadgeOn());
    // Materials for hero 1 alone are outvoted by heroes 2 to 7 that the purse cannot buy.
    Profile().Gold = 0;
    Profile().MaterialUpdateHero = 1000;
    EXPECT_FALSE(ButtonHeroNotif::BadgeOn());
}

TEST_F(HeroRosterTest, ArenaHeroesArePaidWithArenaGoldWhenClaimed) {
    // OpenHeroes does not touch arena gold, and the map reads the store as it opens, so this has
    // to come first.
    qe::Store::SetInt(UtilsLocal::COIN_ARENA, 1000);
    OpenHeroes(0);
    Tap("ButtonArenaShop");
    Frames(30);
    auto& shop = *dynamic_cast<DialogShopCharacter*>(dialog->arenaShop.Get());
    // The two items are heroes 7 and 8, with hero 7 at index 0, which the second half of the test
    // relies on.
    ASSERT_EQ(shop.items.size(), 2u);
    EXPECT_EQ(shop.txtGoldArena->text, "1000");
    Tap("Character8");
    Frames(20);
    ASSERT_TRUE(shop.detail->IsShown());
    // This button only opens the purchase dialog; arena gold changes hands later, on ButtonClaim.
    Tap("ButtonBuyArena");
    Frames(20);
    ASSERT_TRUE(shop.purchase->IsShown());
    // 1000 against 1500: nothing is taken and the hero stays in the shop.
    Tap("ButtonClaim");
    EXPECT_EQ(Profile().GoldArena, 1000);
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::Key(UtilsLocal::BUY_HERO_ARENA, 8)), 0);
    shop.purchase->ExitDialog();
    // Goes straight to hero 7's details after the refused claim, so the same dialogs are used
    // again for a hero the purse can pay for.
    shop.detail->Show(shop.items[0]->item);
    Frames(20);
    Tap("ButtonBuyArena");
    Frames(20);
    Tap("ButtonClaim");
    Frames(2);
    // Hero 7 costs 800, so 1000 leaves 200, in the profile and in the store alike.
    EXPECT_EQ(Profile().GoldArena, 200);
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::COIN_ARENA), 200);
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::Key(UtilsLocal::BUY_HERO_ARENA, 7)), 1);
    EXPECT_EQ(Hero(7).IsUnlock, 1);
    EXPECT_EQ(Profile().HeroSelect, 7);
    // A successful claim clears up behind itself: the sold item disappears, and the detail dialog
    // and the shop both close.
    EXPECT_FALSE(shop.items[0]->Owner().IsLive());
    EXPECT_FALSE(shop.IsShown());
    EXPECT_FALSE(shop.detail->IsShown());
    // Claiming also selects the hero, and the selected hero leads the map's list.
    EXPECT_EQ(LoadHeroUi::Order(true).front(), 7);
}

TEST_F(HeroRosterTest, TheArenaHeroChangeListMarksTheHeroInUse) {
    OpenHeroes(0);
    ConnectData::Instance()->UnlockNewHero(4);
    // The roster selects a hero as it unlocks; take hero 1 back for the change list.
    Profile().HeroSelect = 1;
    dialog->ExitDialog();
    Tap("ButtonArena");
    Frames(20);
    Tap("ButtonFeatureExtra");
    Frames(20);
    // Finds the row afresh at each call, so it reads the label as it is now. The row must exist,
    // because the result of the lookup is used unchecked.
    auto text = [&](int id) {
        return world->FindByName("ChangeHero" + std::to_string(id))->Get<ItemSelectHero>()->txtButton->text;
    };
    // Hero 2 was never unlocked, so it gets no row at all, not a disabled one.
    EXPECT_EQ(world->FindByName("ChangeHero2"), nullptr);
    EXPECT_EQ(text(1), "Using");
    EXPECT_EQ(text(4), "Change");
    // Calls the row's handler directly. One change has to relabel both rows and save the new
    // selection.
    world->FindByName("ChangeHero4")->Get<ItemSelectHero>()->OnClickChange();
    EXPECT_EQ(text(1), "Change");
    EXPECT_EQ(text(4), "Using");
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::HERO_SELECT), 4);
}

TEST(HeroSkeletonTest, EveryRosterHeroHasItsOwnLookAndTheHerosMoves) {
    qe::Resources::SetRoot(QUORREL_SOURCE_ASSETS);
    const auto first = qe::SkeletonLibrary::Load(HeroSkeleton::PathFor(1));
    ASSERT_NE(first, nullptr);
    std::set<std::string> looks;
    for (int id = 1; id <= HeroSkeleton::kHeroes; ++id) {
        const auto data = qe::SkeletonLibrary::Load(HeroSkeleton::PathFor(id));
        ASSERT_NE(data, nullptr) << id;
        // Equal counts together with the name check below mean that no hero lacks one of hero 1's
        // moves or brings an extra one.
        EXPECT_EQ(data->animations.size(), first->animations.size()) << id;
        for (const auto& animation : first->animations)
            EXPECT_NE(data->FindAnimation(animation.name), nullptr) << id << " " << animation.name;
        // The tunic's colour and the slots worn set each hero apart.
        std::string look;
        // Builds a text fingerprint from slot names and their red and blue values on a 0 to 255
        // scale, so 0.5 becomes 127. Green is left out, so two heroes that differ in green alone
        // would count as the same.
        for (const auto& slot : data->slots)
            look += slot.name + ":" + std::to_string(static_cast<int>(slot.color.r * 255)) + "," +
                    std::to_string(static_cast<int>(slot.color.b * 255)) + ";";
        looks.insert(look);
    }
    // The set drops duplicates, so it reaches kHeroes entries only if no two heroes share a
    // fingerprint.
    EXPECT_EQ(looks.size(), static_cast<size_t>(HeroSkeleton::kHeroes));
    // Ids 0 and 9 belong to no roster hero and fall back to the plain hero's path instead of
    // failing.
    EXPECT_EQ(HeroSkeleton::PathFor(0), "Skeletons/Hero");
    EXPECT_EQ(HeroSkeleton::PathFor(9), "Skeletons/Hero");
}

}  // namespace
