/*
 * Checks what a launch of the game makes of the save it finds: a fresh install, a second start,
 * old or mismatched hero tables, a wipe and the one-time hero migration. Tests put keys into the
 * store, call Launch and compare both the store and the loaded objects, ConnectData for the
 * profile and roster and DataManager for the player and map hero. Keys must be set before Launch,
 * since loading happens there. Calling Launch twice in one test stands for quitting and starting
 * again, with the store carrying the progress over.
 */
#include "core/PlayGameFirstTime.h"
#include "core/UtilsLocal.h"
#include "tests/game/CoreTestSupport.h"

using qe::Store;

namespace {

// One record per hero, each closed by "#": id, level, then 1 for unlocked or 0 for locked.
// "2|1|0#" is hero 2 at level 1, still locked.
const char* const kFreshHeroUse = "1|1|1#2|1|0#3|1|0#4|1|0#5|1|0#6|1|0#7|1|0#8|1|0#";

class StartUpTest : public CoreTest {};

}  // namespace

TEST_F(StartUpTest, FreshInstallGrantsTheStartingState) {
    Launch();
    EXPECT_EQ(Store::GetInt("NumBooster1"), 10);
    EXPECT_EQ(Store::GetInt("NumBooster2"), 10);
    EXPECT_EQ(Store::GetInt("NumBooster3"), 10);
    EXPECT_EQ(Store::GetInt("NumBooster4"), 0);
    EXPECT_EQ(Store::GetInt("UnlockBoosterUnique"), 1);
    EXPECT_EQ(Store::GetInt("HeroSelect"), 1);
    EXPECT_EQ(Store::GetString("TblHeroUserSave"), kFreshHeroUse);
    EXPECT_EQ(Cn().MyItem.NumBooster3, 10);
    EXPECT_EQ(Cn().MyItem.HeroSelect, 1);

    const PlayerData& data = Data().playerData;
    EXPECT_EQ(data.level, 1);
    EXPECT_EQ(data.res, 1);
    EXPECT_EQ(data.amountSpinFree, 10);
    EXPECT_EQ(data.dayDailyRwd, 1);
    // The player data is written by the first change, not at load.
    EXPECT_EQ(Store::GetString("SAVEDPLAYERDATA"), "");

    // The order is level, attack, health, defence. Attack and defence come from the first row of
    // the hero details; 40 is the health used when the store has no PlayerHPBase.
    EXPECT_EQ(Data().HeroDataSave,
              (HeroDataSave{1, Data().ListHeroDetails[0].Attack, 40, Data().ListHeroDetails[0].Defense}));
    EXPECT_EQ(Store::GetString("HERODATASAVE"), Data().HeroDataSave.ToJson());
    EXPECT_TRUE(PlayGameFirstTime::IsPlayFirstTime());
}

TEST_F(StartUpTest, FreshInstallBuildsTheRosterWithOnlyHeroOneOwned) {
    Launch();
    const auto& roster = Cn().TblInfoHero;
    // Stops the test on a mismatch. Hero ids start at 1, so the hero with id n sits at index n -
    // 1.
    ASSERT_EQ(roster.size(), Cn().TblHeroCharacters.size());
    for (size_t i = 0; i < roster.size(); ++i) {
        EXPECT_EQ(roster[i].IdHero, static_cast<int>(i + 1));
        EXPECT_EQ(roster[i].LevelHero, 1);
        EXPECT_EQ(roster[i].IsUnlock, i == 0 ? 1 : 0);
        EXPECT_EQ(roster[i].Hp, Cn().GetSkillHero(roster[i].IdSkill, 1).Hp);
    }
    // Hero 1 is selected on a fresh install, so the profile carries the stats of the first roster
    // entry.
    EXPECT_EQ(Cn().MyItem.Hp, roster[0].Hp);
    EXPECT_EQ(Cn().MyItem.Damage, roster[0].Damage);
    EXPECT_FLOAT_EQ(Cn().MyItem.Speed, static_cast<float>(roster[0].Speed));
}

TEST_F(StartUpTest, MapHeroHealthFollowsTheRemoteBaseWhenFetched) {
    Store::SetInt("PlayerHPBase", 55);
    Launch();
    EXPECT_EQ(Data().HeroDataSave.Health, 55);
}

TEST_F(StartUpTest, SecondLaunchGrantsNothingAgainAndKeepsProgress) {
    Launch();
    // Zero stands for boosters that were used up. It must not be taken for a missing grant, or
    // every restart would refill them.
    Store::SetInt("NumBooster1", 0);
    Store::SetInt("NumBooster2", 0);
    Store::SetInt("HeroSelect", 3);
    Store::SetString("TblHeroUserSave", "1|4|1#2|1|0#3|2|1#4|1|0#5|1|0#6|1|0#7|1|0#8|1|0#");
    Store::SetString("HERODATASAVE", R"({"Level":5,"Attack":20,"Health":90,"Defense":6})");
    Launch();
    EXPECT_EQ(Store::GetInt("NumBooster1"), 0);
    EXPECT_EQ(Store::GetInt("NumBooster2"), 0);
    EXPECT_EQ(Store::GetInt("NumBooster3"), 10);
    EXPECT_EQ(Cn().MyItem.HeroSelect, 3);
    EXPECT_EQ(Cn().TblInfoHero[0].LevelHero, 4);
    EXPECT_EQ(Cn().TblInfoHero[2].IsUnlock, 1);
    // Hero 3 is selected and saved at level 2, so its health comes from index 2 of the roster and
    // the skill row for level 2.
    EXPECT_EQ(Cn().MyItem.Hp, Cn().GetSkillHero(Cn().TblInfoHero[2].IdSkill, 2).Hp);
    EXPECT_EQ(Data().HeroDataSave, (HeroDataSave{5, 20, 90, 6}));
}

TEST_F(StartUpTest, LoadUserReadsEveryProfileKey) {
    // Key and field names often differ, as with SumCoins and Gold. Nearly all values are distinct,
    // so a field filled from the wrong key shows up.
    const std::vector<std::pair<const char*, int>> ints = {
        {"LevelLast", 7},      {"NumStar", 12},          {"SumCoins", 900},         {"SaveAvatarDefault", 4},
        {"NumGoldArena", 300}, {"NumPointArena", 150},   {"NumTicketArena", 6},     {"MaterialUpdate", 25},
        {"SeasonRankPlay", 3}, {"SeasonRankCurrent", 4}, {"MyRanking", 17},         {"FreeDoundSpin", 2},
        {"NumBooster9", 5},    {"NumBooster5", 8},       {"UnlockBoosterUnique", 1}};
    for (const auto& [key, value] : ints) Store::SetInt(key, value);
    Store::SetString("RankIdLocal", "rank-42");
    Store::SetString("UserNameArena", "Kestrel");
    Launch();
    const MyProfile& p = Cn().MyItem;
    EXPECT_EQ(p.Level, 7);
    EXPECT_EQ(p.Star, 12);
    EXPECT_EQ(p.Gold, 900);
    EXPECT_EQ(p.IdAvatarArena, 4);
    EXPECT_EQ(p.GoldArena, 300);
    EXPECT_EQ(p.PointArena, 150);
    EXPECT_EQ(p.TicketArena, 6);
    EXPECT_EQ(p.MaterialUpdateHero, 25);
    EXPECT_EQ(p.SeasonRankPlay, 3);
    EXPECT_EQ(p.SeasonRankCurrent, 4);
    EXPECT_EQ(p.MyRanking, 17);
    EXPECT_EQ(p.FreeRound, 2);
    EXPECT_EQ(p.NumBooster9, 5);
    EXPECT_EQ(p.NumBooster5, 8);
    // UnlockBoosterUnique is already 1, which marks the starting grant as given, so a booster
    // without a key stays at 0 instead of getting 10.
    EXPECT_EQ(p.NumBooster1, 0);
    EXPECT_EQ(p.IdArena, "rank-42");
    EXPECT_EQ(p.NameArena, "Kestrel");
    EXPECT_EQ(Cn().GetMyAvatarName(), "Avatar4");
}

TEST_F(StartUpTest, HeroTableGrownByTwoAppendsLockedHeroesAndKeepsSavedLevels) {
    Store::SetString("TblHeroUserSave", "1|3|1#2|5|1#3|1|0#4|2|1#5|1|0#6|1|0#");
    Launch();
    // Six saved heroes meet a table of eight: heroes 7 and 8 are added at level 1 and locked, the
    // first six records stay as they were, and the longer string is written back.
    EXPECT_EQ(Store::GetString("TblHeroUserSave"), "1|3|1#2|5|1#3|1|0#4|2|1#5|1|0#6|1|0#7|1|0#8|1|0#");
    ASSERT_EQ(Cn().TblInfoHero.size(), 8u);
    EXPECT_EQ(Cn().TblInfoHero[1].LevelHero, 5);
    EXPECT_EQ(Cn().TblInfoHero[7].IsUnlock, 0);
    EXPECT_EQ(Cn().TblInfoHero[7].LevelHero, 1);
}

TEST_F(StartUpTest, MoreSavedHeroesThanTableRowsLeavesTheRosterEmptyButSavesTheSelection) {
    // Nine records against eight table rows. The saved list is still parsed in full, but no roster
    // is built from it, so there is no entry to take the selected hero's health from and it stays
    // 0.
    Store::SetString("TblHeroUserSave", std::string(kFreshHeroUse) + "9|1|0#");
    Store::SetInt("HeroSelect", 2);
    Launch();
    EXPECT_TRUE(Cn().TblInfoHero.empty());
    EXPECT_EQ(Cn().TblHeroUse.size(), 9u);
    EXPECT_EQ(Store::GetInt("HeroSelect"), 2);
    EXPECT_EQ(Cn().MyItem.Hp, 0);
}

TEST_F(StartUpTest, SecondMenuVisitKeepsTheFirstLoaders) {
    Launch();
    ConnectData* first = &Cn();
    // Changed in memory only. A loader that replaced the first one, or read the store again, would
    // lose the 777.
    first->MyItem.Gold = 777;
    StartUp::CreateProcessObjects(World());
    // The frame gives any newly made objects the chance to start before they are counted.
    Frames(1);
    EXPECT_EQ(&Cn(), first);
    EXPECT_EQ(World().FindAll<ConnectData>().size(), 1u);
    EXPECT_EQ(World().FindAll<DataManager>().size(), 1u);
    EXPECT_EQ(Cn().MyItem.Gold, 777);
    EXPECT_EQ(UtilsLocal::Cn.Get(), first);
}

TEST_F(StartUpTest, DevelopmentWipeClearsTheStoreBeforeLoading) {
    // With this flag left in place the grant would be skipped, so the 10 boosters at the end prove
    // that it was wiped along with the coins.
    Store::SetInt("UnlockBoosterUnique", 1);
    Store::SetInt("SumCoins", 500);
    ConnectData::WipeSave();
    Launch();
    EXPECT_EQ(Store::GetInt("SumCoins"), 0);
    EXPECT_EQ(Store::GetInt("NumBooster1"), 10);
}

TEST_F(StartUpTest, MigrationUnlocksTheMappedHeroesOnceAfterOneSecond) {
    Store::SetInt("PlayerUnlocked2", 1);
    Store::SetInt("PlayerUnlocked8", 1);
    Launch();
    // Still short of the one-second delay, so neither the hero nor the marker may have changed.
    // The next 40 frames carry it past.
    Frames(30);
    EXPECT_EQ(Cn().TblInfoHero[6].IsUnlock, 0);
    EXPECT_EQ(Store::GetInt("UpdateHeroOnceTime"), 0);
    Frames(40);
    EXPECT_EQ(Store::GetInt("UpdateHeroOnceTime"), 1);
    // Old numbers don't match the new ids: PlayerUnlocked8 opens hero 7, at index 6. Hero 1 was
    // owned already.
    EXPECT_EQ(Store::GetString("TblHeroUserSave"), "1|1|1#2|1|0#3|1|0#4|1|0#5|1|0#6|1|0#7|1|1#8|1|0#");

    // UpdateHeroOnceTime is now 1, so an old flag that turns up later is ignored, even after 120
    // frames.
    Store::SetInt("PlayerUnlocked3", 1);
    Launch();
    Frames(120);
    EXPECT_EQ(Cn().TblInfoHero[1].IsUnlock, 0);
}

TEST_F(StartUpTest, MigrationMapsEveryOldHero) {
    for (int n = 1; n <= 8; ++n) Store::SetInt(UtilsLocal::Key(UtilsLocal::HERO_UNLOCK, n), 1);
    Launch();
    Frames(70);
    // All eight old flags together open heroes 1 to 7. Hero 8 has no old counterpart and stays
    // locked.
    EXPECT_EQ(Store::GetString("TblHeroUserSave"), "1|1|1#2|1|1#3|1|1#4|1|1#5|1|1#6|1|1#7|1|1#8|1|0#");
}
