/*
 * Plants damaged texts in the store, launches the game and checks what the loaders leave in the
 * store, the log and the live records. The text goes in before Launch(), because the loaders read
 * the store while they are created. Damaged text moves to a backup key, members that read are kept
 * and the record is written anew.
 */
#include "core/UtilsLocal.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "tests/game/CoreTestSupport.h"

using qe::Store;

namespace {

class DamagedSaveTest : public CoreTest {};

struct DamagedKey {
    const char* key;
    const char* backup;
    const char* damaged;
};

// The first text is JSON cut off in the middle, the second is whole JSON with a quoted number, and
// the third is a list of id|level entries ended by '#', with an x where hero 2's level belongs.
const DamagedKey kDamaged[] = {
    {"SAVEDPLAYERDATA", "SAVEDPLAYERDATA_DAMAGED", R"({"level":12,"gold":)"},
    {"HERODATASAVE", "HERODATASAVE_DAMAGED", R"({"Level":"9"})"},
    {"TblHeroUserSave", "TblHeroUserSave_DAMAGED", "1|4|1#2|x|0#"},
};

}  // namespace

TEST_F(DamagedSaveTest, DamagedTextIsKeptLoggedOnceAndReplacedByANewRecord) {
    for (const DamagedKey& d : kDamaged) {
        // Otherwise the second round would launch on the records the first one wrote.
        Store::DeleteAll();
        Store::SetString(d.key, d.damaged);
        qe::LogCapture log;
        Launch();
        EXPECT_EQ(Store::GetString(d.backup), d.damaged) << d.key;
        EXPECT_EQ(log.Count(d.backup), 1u) << d.key;
        EXPECT_NE(Store::GetString(d.key), d.damaged) << d.key;
    }
}

TEST_F(DamagedSaveTest, KeepsWhatReadsAndStartsTheRestFromTheNewRecordValues) {
    for (const DamagedKey& d : kDamaged) Store::SetString(d.key, d.damaged);
    Launch();
    // JSON that is cut off yields no members, so even the level 12 that stands before the cut is
    // lost.
    EXPECT_EQ(Data().playerData, PlayerData{});
    EXPECT_EQ(Store::GetString("SAVEDPLAYERDATA"), PlayerData{}.ToJson());
    EXPECT_EQ(Data().HeroDataSave.Level, 1);
    EXPECT_EQ(Data().HeroDataSave.Health, 40);
    // Hero 1's level 4 read; hero 2's level did not and starts at 1.
    EXPECT_EQ(Store::GetString("TblHeroUserSave"), "1|4|1#2|1|0#3|1|0#4|1|0#5|1|0#6|1|0#7|1|0#8|1|0#");
    EXPECT_EQ(Cn().TblInfoHero.size(), 8u);
}

// A "gold" that is a text used to reset level, gems and stars with it.
TEST_F(DamagedSaveTest, OneDamagedMemberCostsOnlyItself) {
    const std::string text =
        R"({"level":12,"gold":"500","gem":30,"listLevelStars":[{"level":1,"star":[true,true,false]}]})";
    Store::SetString("SAVEDPLAYERDATA", text);
    // 1e300 is a valid JSON number but is refused for Attack, which then comes from the first hero
    // detail row.
    Store::SetString("HERODATASAVE", R"({"Level":5,"Attack":1e300,"Health":90,"Defense":6})");
    qe::LogCapture log;
    Launch();
    EXPECT_EQ(Data().playerData.level, 12);
    EXPECT_EQ(Data().playerData.gem, 30);
    EXPECT_EQ(Data().playerData.gold, 0);
    ASSERT_EQ(Data().playerData.listLevelStars.size(), 1u);
    EXPECT_EQ(Store::GetString("SAVEDPLAYERDATA"), Data().playerData.ToJson());
    EXPECT_EQ(Store::GetString("SAVEDPLAYERDATA_DAMAGED"), text);
    // The semicolon right after gold shows that no other member was reported with it.
    EXPECT_TRUE(log.Contains("'SAVEDPLAYERDATA' is damaged in gold;")) << log.Lines().front();
    EXPECT_EQ(Data().HeroDataSave, (HeroDataSave{5, Data().ListHeroDetails[0].Attack, 90, 6}));
    EXPECT_TRUE(log.Contains("'HERODATASAVE' is damaged in Attack;"));
}

TEST_F(DamagedSaveTest, LaterSavesAndLaterDamageNeverOverwriteTheBackup) {
    for (const DamagedKey& d : kDamaged) Store::SetString(d.key, d.damaged);
    Launch();
    Data().playerData.gold = 300;
    Data().SavePlayerData();
    Data().SaveHero();
    Cn().UnlockNewHero(2);
    for (const DamagedKey& d : kDamaged) Store::SetString(d.key, "another damaged text");
    // Fixes the moment used in the backup key, so it must exist before the launch. It still holds
    // for the third launch, which finds that key taken and appends 2.
    qe::FakeClock clock({2026, 12, 24, 11, 5, 9});
    Launch();
    for (const DamagedKey& d : kDamaged) {
        EXPECT_EQ(Store::GetString(d.backup), d.damaged) << d.key;
        // The second damaged copy is kept as well, under the moment it was found.
        EXPECT_EQ(Store::GetString(std::string(d.backup) + "_2026-12-24 11:05:09"), "another damaged text") << d.key;
    }
    for (const DamagedKey& d : kDamaged) Store::SetString(d.key, "a third one");
    Launch();
    for (const DamagedKey& d : kDamaged)
        EXPECT_EQ(Store::GetString(std::string(d.backup) + "_2026-12-24 11:05:09 2"), "a third one") << d.key;
}

TEST_F(DamagedSaveTest, AnIntactSaveIsLoadedAndNoBackupIsWritten) {
    PlayerData played;
    played.level = 9;
    played.gem = 40;
    Store::SetString("SAVEDPLAYERDATA", played.ToJson());
    Launch();
    EXPECT_EQ(Data().playerData, played);
    // The two hero keys were not set before the launch, so a missing save must not count as a
    // damaged one.
    for (const DamagedKey& d : kDamaged) EXPECT_EQ(Store::GetString(d.backup), "") << d.key;
}
