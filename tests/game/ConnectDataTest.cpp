/*
 * Checks how the player's profile, heroes, rewards and missions change in memory and which of
 * those changes reach the key-value store. Most tests change Cn().MyItem or call a method on Cn(),
 * then read the store directly to see what was written. Hero ids start at 1 while the hero tables
 * start at 0, so hero 4 is entry 3. SetUp launches before each test, and some tests launch again
 * between cases.
 */
#include "core/UtilsLocal.h"
#include "tests/game/CoreTestSupport.h"

using qe::Store;

namespace {

class ConnectDataTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Launch();
    }
};

}  // namespace

TEST_F(ConnectDataTest, UpdateBoosterCountsOnlyBoostersOneToEightAndAlwaysTakesTheGold) {
    struct Case {
        int id;
        int expectedCount;  // of that booster after adding 5 (booster 1 starts at 10)
    };
    // The gold is set to 100 for each case, so 100 - 30 = 70 is expected even for id 9, whose
    // count stays at 0.
    for (const Case c : {Case{1, 15}, Case{4, 5}, Case{8, 5}, Case{9, 0}}) {
        Launch();
        Cn().MyItem.GoldArena = 100;
        Cn().UpdateBooster(c.id, 5, 30);
        EXPECT_EQ(*Cn().MyItem.BoosterCount(c.id), c.expectedCount) << c.id;
        EXPECT_EQ(Store::GetInt(UtilsLocal::Key(UtilsLocal::BOOSTER, c.id)), c.expectedCount) << c.id;
        EXPECT_EQ(Cn().MyItem.GoldArena, 70) << c.id;
    }
    // These ids have no counter of their own, so all nine counters are compared to show that no
    // neighbour was changed instead.
    for (int id : {0, 10, -1}) {
        Launch();
        const MyProfile before = Cn().MyItem;
        Cn().UpdateBooster(id, 5, 0);
        for (int b = 1; b <= 9; ++b) EXPECT_EQ(*Cn().MyItem.BoosterCount(b), *before.BoosterCount(b));
    }
}

TEST_F(ConnectDataTest, SaveUserWritesTheProfileButNotTheArenaIdentityCoinsOrSpins) {
    // The store's keys do not follow the field names: Level is kept under LevelLast and Gold under
    // SumCoins. Changing a key would cut off values already saved under it.
    MyProfile& p = Cn().MyItem;
    p.Level = 3;
    p.Star = 9;
    p.Gold = 450;
    p.NumBooster6 = 2;
    p.HeroSelect = 2;
    p.MaterialUpdateHero = 11;
    p.TicketArena = 4;
    p.PointArena = 80;
    p.MyRanking = 5;
    p.GoldArena = 999;
    p.FreeRound = 3;
    p.SeasonRankPlay = 8;
    p.NameArena = "Nobody";
    Cn().SaveUser();
    EXPECT_EQ(Store::GetInt("LevelLast"), 3);
    EXPECT_EQ(Store::GetInt("NumStar"), 9);
    EXPECT_EQ(Store::GetInt("SumCoins"), 450);
    EXPECT_EQ(Store::GetInt("NumBooster6"), 2);
    EXPECT_EQ(Store::GetInt("NumBooster1"), 10);
    EXPECT_EQ(Store::GetInt("HeroSelect"), 2);
    EXPECT_EQ(Store::GetInt("MaterialUpdate"), 11);
    EXPECT_EQ(Store::GetInt("NumTicketArena"), 4);
    EXPECT_EQ(Store::GetInt("NumPointArena"), 80);
    EXPECT_EQ(Store::GetInt("MyRanking"), 5);
    // From here on the fields set above must not show up in the store: 999, 3, 8 and the name
    // exist only in memory.
    EXPECT_EQ(Store::GetInt("NumGoldArena"), 0);
    EXPECT_EQ(Store::GetInt("FreeDoundSpin"), 0);
    EXPECT_EQ(Store::GetInt("SeasonRankPlay"), 0);
    EXPECT_EQ(Store::GetString("UserNameArena"), "");
}

// Profile gold changes through MyItem and SaveUser only; a later save writes back what was paid, not an older value.
TEST_F(ConnectDataTest, APaymentThroughTheProfileSurvivesLaterSaves) {
    Cn().MyItem.Gold = 5000;
    Cn().SaveUser();
    Cn().MyItem.Gold -= 1500;
    Cn().SaveUser();
    // Both calls save other parts of the data and pay no gold, so 5000 - 1500 = 3500 must still
    // stand after them. LoadUser then reads it back from the store.
    Cn().SaveHero();
    Cn().UpdateBooster(1, 2, 0);
    EXPECT_EQ(Store::GetInt("SumCoins"), 3500);
    Cn().LoadUser();
    EXPECT_EQ(Cn().MyItem.Gold, 3500);
}

TEST_F(ConnectDataTest, UnlockNewHeroSavesAndRaisesTheEvent) {
    std::vector<int> heard;
    Relay::dlgOnUnlockNewHero.Add(this, 0, [&](int id) { heard.push_back(id); });
    Cn().UnlockNewHero(4);
    EXPECT_EQ(Cn().TblInfoHero[3].IsUnlock, 1);
    EXPECT_EQ(Cn().TblHeroUse[3].Unlock, 1);
    // Each hero is stored as id, level and unlock flag, closed by a #, so 4|1|1# is hero 4 at
    // level 1, unlocked.
    EXPECT_EQ(Store::GetString("TblHeroUserSave"), "1|1|1#2|1|0#3|1|0#4|1|1#5|1|0#6|1|0#7|1|0#8|1|0#");
    EXPECT_EQ(heard, std::vector<int>{4});
}

TEST_F(ConnectDataTest, HeroSevenFromTheChallengeButtonReachesEveryListenerTwice) {
    std::vector<int> first, second;
    Relay::dlgOnUnlockNewHero.Add(this, 0, [&](int id) { first.push_back(id); });
    Relay::dlgOnUnlockNewHero.Add(this, 1, [&](int id) { second.push_back(id); });
    // UnlockNewHero raises the event itself and the next line raises it again, hence two sevens
    // for each listener. The listeners share an owner and differ in the number 0 or 1, and both
    // must stay registered.
    Cn().UnlockNewHero(7);
    Relay::OnUnlockNewHero(7);
    EXPECT_EQ(first, (std::vector<int>{7, 7}));
    EXPECT_EQ(second, (std::vector<int>{7, 7}));
    EXPECT_EQ(Cn().TblHeroUse[6].Unlock, 1);
}

TEST_F(ConnectDataTest, UpdateHeroTakesTheStatsOfTheNextLevelButNotItsGold) {
    // This has to be a copy: UpdateHero changes the table entry in place, and the old gold is
    // compared afterwards.
    const CharacterDetail before = Cn().TblInfoHero[1];
    Cn().UpdateHero(2);
    const CharacterDetail& after = Cn().TblInfoHero[1];
    const CharacterDetail row = Cn().GetSkillHero(before.IdSkill, 2);
    ASSERT_EQ(row.LevelSkill, 2);
    EXPECT_EQ(after.LevelHero, 2);
    EXPECT_EQ(Cn().TblHeroUse[1].Level, 2);
    EXPECT_EQ(after.Hp, row.Hp);
    EXPECT_EQ(after.Damage, row.Damage);
    EXPECT_EQ(after.Speed, row.Speed);
    EXPECT_EQ(after.MeterialUpdate, row.MeterialUpdate);
    EXPECT_EQ(after.GoldUpdate, before.GoldUpdate);
    // Twelve characters cover the first two heroes, six each; the second now has level 2 and is
    // still locked.
    EXPECT_EQ(Store::GetString("TblHeroUserSave").substr(0, 12), "1|1|1#2|2|0#");
}

TEST_F(ConnectDataTest, SaveHeroSelectCopiesTheSelectedHeroStats) {
    Cn().MyItem.HeroSelect = 5;
    Cn().SaveHeroSelect();
    EXPECT_EQ(Cn().MyItem.Hp, Cn().TblInfoHero[4].Hp);
    EXPECT_EQ(Cn().MyItem.Damage, Cn().TblInfoHero[4].Damage);
    EXPECT_EQ(Store::GetInt("HeroSelect"), 5);
}

TEST_F(ConnectDataTest, RankingAndSpinWrites) {
    Cn().MyItem.SeasonRankCurrent = 6;
    Cn().MyItem.PointArena = 240;
    Store::SetInt("isClaimRanking", 1);
    // The 30 is not added to the stored points, which stay at 240. The season played changes in
    // the profile only, and the claim flag set above is cleared.
    Cn().SaveRanking(true, 30);
    EXPECT_EQ(Cn().MyItem.SeasonRankPlay, 6);
    EXPECT_EQ(Store::GetInt("SeasonRankPlay"), 0);
    EXPECT_EQ(Store::GetInt("UpdateRanking"), 1);
    EXPECT_EQ(Store::GetInt("isClaimRanking"), 0);
    EXPECT_EQ(Store::GetInt("NumPointArena"), 240);
    Cn().SaveSeasonSuccess();
    EXPECT_EQ(Store::GetInt("UpdateRanking"), 0);

    Cn().MyItem.FreeRound = 4;
    Cn().SaveSpin();
    EXPECT_EQ(Store::GetInt("FreeDoundSpin"), 4);
    Cn().SaveTimer("TimeSpin", "2026-01-02 03:04:05");
    EXPECT_EQ(Cn().GetTimeSave("TimeSpin"), "2026-01-02 03:04:05");
}

TEST_F(ConnectDataTest, ShowRewardReplacesTheWaitingRewardsAndOpensTheDialog) {
    int opened = 0;
    Cn().openRewardClaim = [&] { ++opened; };
    Cn().ShowReward(std::vector<RewardClaim>{{TypeReward::Gold, 100}, {TypeReward::Booster8, 2}});
    EXPECT_EQ(Cn().ClaimRewards, (std::vector<RewardClaim>{{TypeReward::Gold, 100}, {TypeReward::Booster8, 2}}));
    // The single-reward form also replaces the list, so the two earlier rewards are gone, and it
    // opens the dialog a second time.
    Cn().ShowReward(RewardClaim{TypeReward::MetarialHero, 5});
    EXPECT_EQ(Cn().ClaimRewards, (std::vector<RewardClaim>{{TypeReward::MetarialHero, 5}}));
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(static_cast<int>(TypeReward::Booster8), 10);
}

TEST_F(ConnectDataTest, MissionListIsBuiltInAndLookedUpByTypeAndName) {
    ASSERT_EQ(Cn().TblMissionDailys.size(), 8u);
    EXPECT_EQ(Cn().GetMissionDaily(0, 0).Rate, 2);
    EXPECT_EQ(Cn().GetMissionDaily(1, 2).Title, "Play Arena ");
    EXPECT_EQ(Cn().GetMissionDaily(3, 7).Title, "Complete 5 Misssions");
    // No mission has type 2 with name 6, so the lookup returns a blank entry that callers can
    // recognise by its empty title and zero rate.
    const MissionDaily none = Cn().GetMissionDaily(2, 6);
    EXPECT_EQ(none.Title, "");
    EXPECT_EQ(none.Rate, 0);
}
