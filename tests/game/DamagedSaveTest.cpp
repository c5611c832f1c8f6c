#include "core/UtilsLocal.h"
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

const DamagedKey kDamaged[] = {
    {"SAVEDPLAYERDATA", "SAVEDPLAYERDATA_DAMAGED", R"({"level":12,"gold":)"},
    {"HERODATASAVE", "HERODATASAVE_DAMAGED", R"({"Level":"9"})"},
    {"TblHeroUserSave", "TblHeroUserSave_DAMAGED", "1|4|1#2|x|0#"},
};

}  // namespace

TEST_F(DamagedSaveTest, DamagedTextIsKeptLoggedOnceAndReplacedByANewRecord) {
    for (const DamagedKey& d : kDamaged) {
        Store::DeleteAll();
        Store::SetString(d.key, d.damaged);
        qe::LogCapture log;
        Launch();
        EXPECT_EQ(Store::GetString(d.backup), d.damaged) << d.key;
        EXPECT_EQ(log.Count(d.backup), 1u) << d.key;
        EXPECT_NE(Store::GetString(d.key), d.damaged) << d.key;
    }
}

TEST_F(DamagedSaveTest, StartsFromTheNewRecordValues) {
    for (const DamagedKey& d : kDamaged) Store::SetString(d.key, d.damaged);
    Launch();
    EXPECT_EQ(Data().playerData, PlayerData{});
    EXPECT_EQ(Store::GetString("SAVEDPLAYERDATA"), PlayerData{}.ToJson());
    EXPECT_EQ(Data().HeroDataSave.Level, 1);
    EXPECT_EQ(Data().HeroDataSave.Health, 40);
    EXPECT_EQ(Store::GetString("TblHeroUserSave"), "1|1|1#2|1|0#3|1|0#4|1|0#5|1|0#6|1|0#7|1|0#8|1|0#");
    EXPECT_EQ(Cn().TblInfoHero.size(), 8u);
}

TEST_F(DamagedSaveTest, LaterSavesAndLaterDamageNeverOverwriteTheBackup) {
    for (const DamagedKey& d : kDamaged) Store::SetString(d.key, d.damaged);
    Launch();
    Data().playerData.gold = 300;
    Data().SavePlayerData();
    Data().SaveHero();
    Cn().UnlockNewHero(2);
    for (const DamagedKey& d : kDamaged) Store::SetString(d.key, "another damaged text");
    Launch();
    for (const DamagedKey& d : kDamaged) EXPECT_EQ(Store::GetString(d.backup), d.damaged) << d.key;
}

TEST_F(DamagedSaveTest, AnIntactSaveIsLoadedAndNoBackupIsWritten) {
    PlayerData played;
    played.level = 9;
    played.gem = 40;
    Store::SetString("SAVEDPLAYERDATA", played.ToJson());
    Launch();
    EXPECT_EQ(Data().playerData, played);
    for (const DamagedKey& d : kDamaged) EXPECT_EQ(Store::GetString(d.backup), "") << d.key;
}
