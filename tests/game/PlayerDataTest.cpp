#include <gtest/gtest.h>

#include "core/HeroDataSave.h"
#include "core/PlayerData.h"

namespace {

const char* const kNewRecordText =
    R"({"level":1,"res":1,"gold":0,"gem":0,"potion":0,"shield":0,"margnet":0,"pieceHand":[],"levelCPHand":[],)"
    R"("listLevelStars":[],"listTuts":[0,0,0,0,0,0,0,0,0,0],"listCheckPoint":[],"isUnlockChapter":false,)"
    R"("amountSpinFree":10,"dayDailyRwd":1})";

const char* const kPlayedText =
    R"({"level":4,"res":2,"gold":1250,"gem":35,"potion":2,"shield":1,"margnet":3,"pieceHand":[3,7],)"
    R"("levelCPHand":[2,3],"listLevelStars":[{"level":1,"star":[true,true,false]},)"
    R"({"level":2,"star":[true,false,true]}],"listTuts":[0,0,0,0,0,0,0,0,0,0],)"
    R"("listCheckPoint":[{"level":5,"id":-1}],"isUnlockChapter":true,"amountSpinFree":7,"dayDailyRwd":3})";

PlayerData Played() {
    PlayerData d;
    d.level = 4;
    d.res = 2;
    d.gold = 1250;
    d.gem = 35;
    d.potion = 2;
    d.shield = 1;
    d.margnet = 3;
    d.pieceHand = {3, 7};
    d.levelCPHand = {2, 3};
    d.listLevelStars = {{1, {true, true, false}}, {2, {true, false, true}}};
    d.listCheckPoint = {{5, -1}};
    d.isUnlockChapter = true;
    d.amountSpinFree = 7;
    d.dayDailyRwd = 3;
    return d;
}

}  // namespace

TEST(PlayerDataJson, NewRecordWritesEveryMemberInTheSavedOrder) { EXPECT_EQ(PlayerData{}.ToJson(), kNewRecordText); }

TEST(PlayerDataJson, RoundTripsAgainstAPlayedSave) {
    EXPECT_EQ(Played().ToJson(), kPlayedText);
    const auto loaded = PlayerData::FromJson(kPlayedText);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, Played());
}

TEST(PlayerDataJson, MissingMembersKeepTheirNewRecordValues) {
    const auto loaded = PlayerData::FromJson(R"({"level":6,"gold":90,"listLevelStars":[{"level":3}]})");
    ASSERT_TRUE(loaded);
    PlayerData expected;
    expected.level = 6;
    expected.gold = 90;
    expected.listLevelStars = {{3, {false, false, false}}};
    EXPECT_EQ(*loaded, expected);
    EXPECT_EQ(loaded->amountSpinFree, 10);
    EXPECT_EQ(loaded->dayDailyRwd, 1);
    EXPECT_EQ(loaded->res, 1);
}

TEST(PlayerDataJson, UnknownMembersAreIgnoredAndShortArraysKeepTheRest) {
    const auto loaded = PlayerData::FromJson(R"({"future":{"x":1},"listTuts":[5,6],"level":2})");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->level, 2);
    EXPECT_EQ(loaded->listTuts[0], 5);
    EXPECT_EQ(loaded->listTuts[1], 6);
    EXPECT_EQ(loaded->listTuts[9], 0);
}

TEST(PlayerDataJson, RefusesDamagedTexts) {
    for (const char* text : {"", "{", "[]", "42", "null", R"({"level":"four"})", R"({"isUnlockChapter":1})",
                             R"({"pieceHand":3})", R"({"pieceHand":["a"]})", R"({"listLevelStars":[1]})",
                             R"({"listLevelStars":[{"star":[1,0,0]}]})", R"({"gold":100)"}) {
        EXPECT_FALSE(PlayerData::FromJson(text)) << text;
    }
}

TEST(HeroDataSaveJson, RoundTripsAndRefusesDamagedTexts) {
    const HeroDataSave hero{3, 14, 60, 4};
    EXPECT_EQ(hero.ToJson(), R"({"Level":3,"Attack":14,"Health":60,"Defense":4})");
    EXPECT_EQ(HeroDataSave::FromJson(hero.ToJson()), hero);
    EXPECT_EQ(HeroDataSave::FromJson(R"({"Health":55})"), (HeroDataSave{0, 0, 55, 0}));
    for (const char* text : {"x", "[1,2]", R"({"Level":"1"})", R"({"Level":1,)"}) {
        EXPECT_FALSE(HeroDataSave::FromJson(text)) << text;
    }
}
