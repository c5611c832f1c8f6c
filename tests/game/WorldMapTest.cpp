/*
 * Drives the world map as a player would, by tapping named buttons and letting time pass, and
 * checks the nodes, the level popup, the currencies, the area unlocks and the scene that follows.
 * A test usually fills in a profile, opens the map with it and reads the result from the screen
 * objects, the profile in memory or the saved copy. DataManager's static fields carry values
 * between scenes and outlive a test, so tests that depend on one set it first. Price, step and
 * unlock rules are also checked directly, as plain functions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ConnectData.h"
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/UtilsLocal.h"
#include "engine/MemoryStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "level/BuildList.h"
#include "level/LevelScenes.h"
#include "level/PopupManager.h"
#include "level/Toast.h"
#include "meta/ButtonManager.h"
#include "meta/CurrencyCounter.h"
#include "meta/DialogFeature.h"
#include "meta/LevelUI.h"
#include "meta/MapLayout.h"
#include "meta/MapScroller.h"
#include "meta/PopupHero.h"
#include "meta/PopupLevel.h"
#include "meta/ResItemManager.h"
#include "meta/WorldMapManager.h"
#include "presentation/HudGlyph.h"
#include "tests/game/GameStatics.h"
#include "tests/game/LevelScreenTestSupport.h"
#include "tests/game/MapFixture.h"

namespace {

using WorldMapTest = MapFixture;

TEST_F(WorldMapTest, ANewProfileFramesNodeOneAndLocksTheRest) {
    OpenMap();
    EXPECT_TRUE(Node(1).border->IsLive());
    EXPECT_TRUE(Node(1).pulse->IsLive());
    EXPECT_FALSE(Node(1).lockMark->IsLive());
    for (int id = 2; id <= 20; ++id) {
        EXPECT_TRUE(Node(id).lockMark->IsLive()) << id;
        EXPECT_FALSE(Node(id).border->IsLive()) << id;
        EXPECT_FALSE(Node(id).stars->IsLive()) << id;
    }
    // This button opens the popup on the level the player has reached, here level 1.
    Tap("ButtonHouse");
    Frames(2);
    ASSERT_TRUE(PopupOpen());
    EXPECT_EQ(Popup()->txtLevel->text, "Level 1");
    EXPECT_EQ(Popup()->txtGold->text, "100");
    EXPECT_EQ(Popup()->txtGem->text, "5");
    EXPECT_EQ(Popup()->txtItem->text, "1");
    EXPECT_TRUE(Popup()->rwd3->IsLive());
}

TEST_F(WorldMapTest, CompletedNodesShowTheirEarnedStarsAndUncollectedHandPieces) {
    PlayerData data;
    data.level = 6;
    // Level 2 is completed but has no record here. Its node must still show the first star, and
    // the other two stay hidden.
    data.listLevelStars = {{1, {true, true, true}}, {3, {true, false, true}}};
    // The two lists run side by side: piece 2 was collected on level 4.
    data.levelCPHand = {4};
    data.pieceHand = {2};
    OpenMap(data);
    struct Case {
        int id;
        bool star2, star3;
    };
    for (Case c : {Case{1, true, true}, Case{2, false, false}, Case{3, false, true}}) {
        EXPECT_TRUE(Node(c.id).listStars[0]->IsLive()) << c.id;
        EXPECT_EQ(Node(c.id).listStars[1]->IsLive(), c.star2) << c.id;
        EXPECT_EQ(Node(c.id).listStars[2]->IsLive(), c.star3) << c.id;
        EXPECT_FALSE(Node(c.id).border->IsLive()) << c.id;
    }
    EXPECT_TRUE(Node(6).border->IsLive());
    // Hand pieces: 3, 5, 7, 9 red and 11 ... 17 blue still to find; 4 was collected; the rest never had one.
    for (int id = 1; id <= 20; ++id) {
        const bool shown = id != 4 && LevelUI::HasHandPiece(id);
        EXPECT_EQ(Node(id).iconHand->Owner().IsLive(), shown) << id;
    }
    // The loop above takes its expected values from HasHandPiece itself, so this list is what pins
    // down the levels that have no piece, 13 and 15 among them.
    for (int id : {1, 2, 6, 8, 10, 13, 15, 18, 19, 20}) EXPECT_FALSE(LevelUI::HasHandPiece(id)) << id;
}

// The gem text is compared on a first win only; on a replay the gem and item rewards are hidden.
struct PopupCase {
    int id, progress;
    std::string gold, gem;
    bool firstWin;
};

// MapFixture is already a test fixture, so only the parameter interface is added. Deriving from
// TestWithParam as well would bring in the Test base twice.
class PopupLevelContentTest : public MapFixture, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(PopupLevelContentTest, ShowsTheGoldAndGemsTheLevelPays) {
    const PopupCase c = GetParam();
    PlayerData data;
    data.level = c.progress;
    OpenMap(data);
    Tap("ButtonHouse");
    Frames(1);
    // Replaces the content of the open popup directly, so a case can name a level that has no node
    // to tap.
    Popup()->ShowContent(c.id);
    // Level 24 is shown as "Level 20", the last one on the map.
    EXPECT_EQ(Popup()->txtLevel->text, "Level " + std::to_string(std::min(c.id, 20)));
    EXPECT_EQ(Popup()->txtGold->text, c.gold);
    EXPECT_EQ(Popup()->rwd2->IsLive(), c.firstWin);
    EXPECT_EQ(Popup()->rwd3->IsLive(), c.firstWin);
    if (c.firstWin) {
        EXPECT_EQ(Popup()->txtGem->text, c.gem);
    }
}

// Level 20 is listed twice: at progress 20 it is a first win worth 1050 gold, at progress 21 a
// replay worth 500.
INSTANTIATE_TEST_SUITE_P(Levels, PopupLevelContentTest,
                         ::testing::Values(PopupCase{20, 21, "500", "", false}, PopupCase{20, 20, "1050", "25", true},
                                           PopupCase{5, 5, "300", "10", true}, PopupCase{4, 4, "250", "5", true},
                                           PopupCase{7, 9, "400", "", false},
                                           // Beyond the map the popup stays on its last level.
                                           PopupCase{24, 24, "500", "", false}));

// Inputs come first, then the values expected in DataManager. Level 2 gives reward 1 although its
// ranItem is 0, while level 5 with the same ranItem gives 0.
struct HandOverCase {
    int id, progress, ranItem;
    int gold, gem, reward;
    bool replay;
};

class HandOverTest : public ::testing::TestWithParam<HandOverCase> {
protected:
    // Reset before every case, because the static value would otherwise still hold the gems of the
    // previous one.
    void SetUp() override { DataManager::GemLevel = -1; }
};

TEST_P(HandOverTest, StartingALevelHandsOverThePopupsValues) {
    const HandOverCase c = GetParam();
    int ranItem = c.ranItem;
    PopupLevel::HandOver(c.id, c.progress, ranItem);
    EXPECT_EQ(DataManager::LevelSelect, c.id);
    EXPECT_EQ(DataManager::GoldLevel, c.gold);
    EXPECT_EQ(DataManager::GemLevel, c.gem);
    EXPECT_EQ(DataManager::RewardLevel, c.reward);
    EXPECT_EQ(DataManager::IsReplay, c.replay);
}

// A replay leaves the gems of the last first run alone: gem -1 marks "untouched".
INSTANTIATE_TEST_SUITE_P(Levels, HandOverTest,
                         ::testing::Values(HandOverCase{1, 1, 0, 100, 5, 0, false},
                                           HandOverCase{2, 2, 0, 150, 5, 1, false},  // level 2 always a shield
                                           HandOverCase{4, 4, 1, 250, 5, 1, false},
                                           HandOverCase{5, 5, 0, 300, 10, 0, false},
                                           HandOverCase{20, 20, 1, 1050, 25, 1, false},
                                           HandOverCase{20, 21, 1, 500, -1, 0, true},
                                           HandOverCase{7, 9, 1, 400, -1, 0, true}));

TEST_F(WorldMapTest, TappingAnUnlockedNodeShowsItAndPlayStartsItWithItsValues) {
    PlayerData data;
    data.level = 2;
    OpenMap(data);
    Tap("Level2");
    Frames(2);
    ASSERT_TRUE(PopupOpen());
    EXPECT_EQ(Popup()->Id, 2);
    // The list counts from zero, so level 2 is entry 1.
    EXPECT_EQ(Popup()->mission3->text, DataManager::Instance()->ListLevelData[1].mission3);
    EXPECT_TRUE(Node(2).border->IsLive());
    Seconds(0.5);
    Tap("ButtonPlay");
    Seconds(0.3 + 1.5 + 0.2);
    EXPECT_EQ(Scene(), "Level 2");
    EXPECT_EQ(DataManager::LevelSelect, 2);
    // The popup's values have to survive the scene change, as the level reads them from these
    // static fields.
    EXPECT_EQ(DataManager::GoldLevel, 150);
    EXPECT_EQ(DataManager::GemLevel, 5);
    EXPECT_EQ(DataManager::RewardLevel, 1);
    EXPECT_FALSE(DataManager::IsReplay);
    EXPECT_EQ(DataManager::typeMission, DataManager::Instance()->ListLevelData[1].type);
}

TEST_F(WorldMapTest, ALockedNodeDoesNothing) {
    OpenMap();
    int raised = 0;
    // Counts how often a node announces itself. The delegate is static and the callback refers to
    // a local variable, so it must be removed before the test ends.
    DelegateManager::dlgLevelMap.Add(this, 1, [&](int) { ++raised; });
    Tap("Level5");
    Frames(2);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(Node(1).border->IsLive());
    DelegateManager::dlgLevelMap.Remove(this, 1);
}

TEST_F(WorldMapTest, LevelsWithoutAMapAndBeyondTheLastAreComingSoon) {
    // The first normal level whose map is not in the assets yet, if one is still missing.
    std::vector<int> ids;
    const std::vector<int> shipped = LevelScenes::Shipped(QUORREL_SOURCE_ASSETS);
    // Stops at the first level without a map, so at most one is added. When every map is present
    // the loop adds nothing, and the level below is tested alone.
    for (int level = 1; level <= LevelScenes::kLastNormalLevel && ids.empty(); ++level)
        if (std::find(shipped.begin(), shipped.end(), level) == shipped.end()) ids.push_back(level);
    ids.push_back(DataManager::LevelMax);
    PlayerData data;
    data.level = DataManager::LevelMax - 1;
    OpenMap(data);
    for (int id : ids) {
        Tap("ButtonHouse");
        Frames(1);
        // Set by hand, so that the play button aims at the level under test whatever the popup
        // opened on.
        Popup()->Id = id;
        Tap("ButtonPlay");
        // Longer than the 2 s a level start is given elsewhere in these tests, so an unwanted
        // scene change would have happened by now.
        Seconds(2.5);
        EXPECT_EQ(Scene(), "WorldMap") << id;
        EXPECT_EQ(Toast::Instance()->text->text, "Coming Soon") << id;
    }
}

TEST_F(WorldMapTest, GoldChangesArriveInTenStepsWithTheRemainderLast) {
    PlayerData data;
    data.gold = 200;
    OpenMap(data);
    // A tenth of 105, rounded down, is 10. Nine steps of 10 make 90, and the last brings the
    // remaining 15.
    for (int step = 0; step < 9; ++step) EXPECT_EQ(CurrencyCounter::StepAmount(105, step), 10);
    EXPECT_EQ(CurrencyCounter::StepAmount(105, 9), 15);
    // A tenth of 7 rounds down to 0, so the whole amount comes in the last step.
    EXPECT_EQ(CurrencyCounter::StepAmount(7, 9), 7);
    // False takes the amount away; the gem call further down passes true and adds.
    DelegateManager::Instance()->OnUpdateGold(105, false);
    Seconds(0.05 * 5);
    // Five steps of 10 are off the 200. The saved copy still has the old sum, as it is written
    // once the change is complete.
    EXPECT_EQ(Data().gold, 150);
    EXPECT_EQ(Saved().gold, 200);
    Seconds(0.05 * 5 + 0.05);
    // The other five steps take 4 * 10 + 15 = 55, so 150 becomes 95.
    EXPECT_EQ(Data().gold, 95);
    EXPECT_EQ(Saved().gold, 95);
    EXPECT_EQ(world->FindByName("ButtonGold")->Get<ButtonGold>()->txtCoins->text, "95");
    DelegateManager::Instance()->OnUpdateGem(23, true);
    Seconds(0.6);
    EXPECT_EQ(Saved().gem, 23);
}

TEST_F(WorldMapTest, TheMapHeroUpgradeIsPaidWithMapGoldOrOpensTheShop) {
    const HeroDetail d{10, 40, 2, 0, 100, 2, 10, 1, 50};
    EXPECT_EQ(PopupHero::Price(d, 1), 100);
    // Each level above the first adds 50, and level 5 adds another 200: 100 + 200 + 200 = 500.
    // Level 10 comes to 100 + 450 + 400 = 950.
    EXPECT_EQ(PopupHero::Price(d, 5), 100 + 4 * 50 + 200);
    EXPECT_EQ(PopupHero::Price(d, 10), 100 + 9 * 50 + 400);
    EXPECT_EQ(PopupHero::HpGain(10, 4), 10);
    // At level 5 the gain is half as large again, 15 in place of 10, and the smaller stat goes
    // from 2 to 3.
    EXPECT_EQ(PopupHero::HpGain(10, 5), 15);
    EXPECT_EQ(PopupHero::StatGain(2, 4), 2);
    EXPECT_EQ(PopupHero::StatGain(2, 5), 3);

    PlayerData data;
    data.gold = 150;
    OpenMap(data);
    // A copy, so it keeps the old figures while the upgrade changes the live data.
    const ::HeroDataSave before = DataManager::Instance()->HeroDataSave;
    Tap("ButtonHouse");
    Frames(1);
    Popup()->SwitchTab(2);
    Frames(1);
    // The mark is on while the upgrade can be paid for: 150 gold covers the first price of 100.
    EXPECT_TRUE(Popup()->notif->IsLive());
    Tap("ButtonUpgrade");
    Seconds(0.6);
    EXPECT_EQ(Data().gold, 50);
    // Taken from the store, which shows that the upgrade was saved as well as applied.
    const ::HeroDataSave after = *::HeroDataSave::FromJson(qe::Store::GetString(UtilsLocal::HERO_DATA_SAVE));
    EXPECT_EQ(after.Level, before.Level + 1);
    EXPECT_EQ(after.Health, before.Health + PopupHero::HpUp());
    EXPECT_EQ(after.Attack, before.Attack + DataManager::Instance()->ListHeroDetails[0].Attack_Up);
    Seconds(5);
    EXPECT_EQ(Popup()->popupHero->txtLevel->text, "Level 2/50");
    // The 50 gold left no longer reach the next price, so the mark has gone.
    EXPECT_FALSE(Popup()->notif->IsLive());
    // 50 gold against a price of 150: the shop opens and nothing is spent.
    Tap("ButtonUpgrade");
    Seconds(0.6);
    EXPECT_EQ(Data().gold, 50);
    EXPECT_EQ(DataManager::Instance()->HeroDataSave.Level, 2);
    EXPECT_NE(PopupManager::Instance()->FindPopup(PopupType::PopupShop), nullptr);
}

TEST_F(WorldMapTest, AnAreaOpensAfterItsBossWithTenPiecesAndOpensThePopupOnce) {
    struct Due {
        int res, pieces;
        bool due;
    };
    // Ten pieces are needed per area, counted in total: area 1 is due at 10 and area 2 at 20. For
    // 6 nothing is due, even with 60 pieces.
    for (Due c : {Due{1, 9, false}, Due{1, 10, true}, Due{2, 19, false}, Due{2, 20, true}, Due{6, 60, false}})
        EXPECT_EQ(ResItemManager::UnlockDue(c.res, c.pieces), c.due) << c.res << " " << c.pieces;

    PlayerData data;
    data.level = 21;
    // Together with the ten pieces this flag lets the unlock start when the map opens. It is
    // cleared and saved afterwards, so the next visit does not repeat it.
    data.isUnlockChapter = true;
    data.pieceHand = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    DataManager::isWin = true;
    OpenMap(data);
    Seconds(1.2);
    // The unlock is under way: the win does not open the popup by itself.
    EXPECT_FALSE(PopupOpen());
    Seconds(2);
    EXPECT_TRUE(PopupOpen());
    // The player's area moves from 1 to 2 and is saved in the same pass.
    EXPECT_EQ(Saved().res, 2);
    EXPECT_FALSE(Saved().isUnlockChapter);
    EXPECT_FALSE(DataManager::isWin);
    auto* area2 = world->FindByName("Area2")->Get<ResItemManager>();
    EXPECT_FALSE(area2->iconLock->IsLive());
    EXPECT_EQ(area2->txtAmountHand->text, "10/10");
}

TEST_F(WorldMapTest, AfterAWinThePopupOpensByItselfFromProgressLevelFourOn) {
    for (int level : {3, 4}) {
        PlayerData data;
        data.level = level;
        // Set again on each pass, because the flag is used up when the popup opens. At level 3 the
        // popup stays shut and the flag remains set.
        DataManager::isWin = true;
        OpenMap(data);
        Seconds(1.2);
        EXPECT_EQ(PopupOpen(), level == 4) << level;
        EXPECT_EQ(DataManager::isWin, level == 3) << level;
    }
}

TEST_F(WorldMapTest, TheBackKeyClosesThePopupFirstThenLeavesForTheTitle) {
    OpenMap();
    Seconds(1.2);
    Tap("ButtonHouse");
    Frames(30);
    // Both names are held in the same frame, as one key press can report them. The press must
    // close the popup and not leave the map as well.
    input->held = {"Back", "Cancel"};
    Frames(1);
    // Releasing the key after one frame makes it a single press; the next press then counts as
    // new.
    input->held.clear();
    Frames(30);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(Scene(), "WorldMap");
    Tap("ButtonHero");
    Frames(30);
    input->held = {"Back"};
    Frames(1);
    input->held.clear();
    Frames(2);
    EXPECT_FALSE(WorldMapManager::Instance()->AnyDialogOpen());
    EXPECT_EQ(Scene(), "WorldMap");
    // With no dialog left open, the same key now leaves for the title.
    input->held = {"Back"};
    Frames(1);
    input->held.clear();
    Seconds(1.5);
    EXPECT_EQ(Scene(), "Menu");
}

TEST_F(WorldMapTest, TheMapOpensOnTheProgressLevelKeepsItsEndsAndFollowsTheFocus) {
    PlayerData data;
    data.level = 12;
    OpenMap(data);
    MapScroller& scroller = *WorldMapManager::Instance()->scroller;
    // The middle of the visible part, in map coordinates. It should lie on the node of level 12,
    // the player's progress.
    const float middle = scroller.Offset() + scroller.ViewWidth() * 0.5f;
    EXPECT_NEAR(middle, MapLayout::LevelPoint(12).x, 1);
    // An offset beyond either end is pulled back: -500 becomes 0, and a huge one becomes the
    // content width less the width of the view, so no empty space shows.
    scroller.SetOffset(-500);
    EXPECT_EQ(scroller.Offset(), 0);
    scroller.SetOffset(1e6f);
    EXPECT_FLOAT_EQ(scroller.Offset(), MapLayout::kContentWidth - scroller.ViewWidth());
    // A controller walking onto level 1 brings the start of the map back into view.
    qe::UiEventSystem::Of(*world).Select(world->FindByName("Level1")->Get<qe::UiButton>());
    Frames(2);
    // The left edge of the view is now left of the node, so level 1 is no longer cut off on that
    // side.
    EXPECT_LT(scroller.Offset(), MapLayout::LevelPoint(1).x);
}

TEST_F(WorldMapTest, MenuButtonsWaitForTheirLevelsWithAToast) {
    OpenMap();
    // A new profile is on level 1, below what either of these buttons asks for, so a tap brings a
    // message naming the level to complete.
    Tap("ButtonSpin");
    Frames(1);
    EXPECT_EQ(Toast::Instance()->text->text, "Completed Level 5");
    Tap("ButtonDailyReward");
    Frames(1);
    EXPECT_EQ(Toast::Instance()->text->text, "Completed Level 3");
    DialogFeature& feature = *world->FindFirst<ButtonManager>()->featureDialog;
    // The two refused taps must not have opened the feature dialog, which the arena button does
    // open.
    EXPECT_FALSE(feature.IsShown());
    Tap("ButtonArena");
    Frames(2);
    EXPECT_TRUE(feature.IsShown());
    EXPECT_EQ(feature.txtTitle->text, "Arena");
}

}  // namespace
