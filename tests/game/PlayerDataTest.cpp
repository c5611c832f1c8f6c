/*
 * Pins down the JSON form of the player and hero records: the exact text written, and what reading
 * does with missing, unknown, damaged or malformed input. Text that is no complete JSON object is
 * refused as a whole. Inside a valid object each member stands alone: one that cannot be read
 * falls back to a default and is named in the caller's list. Saves depend on this text, so a
 * changed expectation here means a changed save format.
 */
#include <gtest/gtest.h>

#include "core/HeroDataSave.h"
#include "core/PlayerData.h"

namespace {

// Compared as a whole string, so member order, spacing and the defaults all count. The pieces are
// joined by the compiler into one line without breaks.
const char* const kNewRecordText =
    R"({"level":1,"res":1,"gold":0,"gem":0,"potion":0,"shield":0,"margnet":0,"pieceHand":[],"levelCPHand":[],)"
    R"("listLevelStars":[],"listTuts":[0,0,0,0,0,0,0,0,0,0],"listCheckPoint":[],"isUnlockChapter":false,)"
    R"("amountSpinFree":10,"dayDailyRwd":1})";

const char* const kPlayedText =
    R"({"level":4,"res":2,"gold":1250,"gem":35,"potion":2,"shield":1,"margnet":3,"pieceHand":[3,7],)"
    R"("levelCPHand":[2,3],"listLevelStars":[{"level":1,"star":[true,true,false]},)"
    R"({"level":2,"star":[true,false,true]}],"listTuts":[0,0,0,0,0,0,0,0,0,0],)"
    R"("listCheckPoint":[{"level":5,"id":-1}],"isUnlockChapter":true,"amountSpinFree":7,"dayDailyRwd":3})";

// The same record as kPlayedText, member by member; change them together. Members not set here,
// such as listTuts, appear in the text with their defaults.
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

// Writing and reading are each checked against fixed data, so a mistake made the same way in both
// directions cannot cancel itself out.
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
    // The rule reaches into nested entries: a level without its star array gets three unset stars.
    expected.listLevelStars = {{3, {false, false, false}}};
    EXPECT_EQ(*loaded, expected);
    EXPECT_EQ(loaded->amountSpinFree, 10);
    EXPECT_EQ(loaded->dayDailyRwd, 1);
    EXPECT_EQ(loaded->res, 1);
}

// A short array overwrites only the leading slots: two values fill entries 0 and 1, and the other
// entries stay 0.
TEST(PlayerDataJson, UnknownMembersAreIgnoredAndShortArraysKeepTheRest) {
    const auto loaded = PlayerData::FromJson(R"({"future":{"x":1},"listTuts":[5,6],"level":2})");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->level, 2);
    EXPECT_EQ(loaded->listTuts[0], 5);
    EXPECT_EQ(loaded->listTuts[1], 6);
    EXPECT_EQ(loaded->listTuts[9], 0);
}

TEST(PlayerDataJson, RefusesTextsThatAreNoJsonObject) {
    // The last text lacks only its closing brace. Its gold value could be read, yet the cut-off
    // record is refused instead of being loaded in part.
    for (const char* text : {"", "{", "[]", "42", "null", R"({"gold":100)"}) {
        std::vector<std::string> damaged;
        EXPECT_FALSE(PlayerData::FromJson(text, &damaged)) << text;
    }
}

// One damaged member costs only itself: the rest of the record is kept, and the member is named.
TEST(PlayerDataJson, KeepsEveryMemberThatReadsAndNamesTheOthers) {
    // Each row pairs a text with the names expected in the damaged list. The numbers chosen do not
    // fit an int: 1e300 and 1e30 are far too large, -3000000000 lies below -2147483648, and
    // 18446744073709551615 exceeds even a signed 64-bit value. Indices in the names are positions
    // in the text, not in the list that was loaded.
    const struct {
        const char* text;
        std::vector<std::string> damaged;
    } cases[] = {
        {R"({"level":12,"gold":"500","gem":30})", {"gold"}},
        {R"({"level":1e300,"gold":5,"gem":30})", {"level"}},
        {R"({"level":12,"gold":-3000000000,"gem":30})", {"gold"}},
        {R"({"level":12,"gold":18446744073709551615,"gem":30})", {"gold"}},
        {R"({"level":12,"isUnlockChapter":1,"gem":30})", {"isUnlockChapter"}},
        {R"({"level":12,"pieceHand":3,"gem":30})", {"pieceHand"}},
        {R"({"level":12,"pieceHand":[1,"a",3],"gem":30})", {"pieceHand[1]"}},
        {R"({"level":12,"listLevelStars":[1,{"level":4,"star":[1,true,false]}],"gem":30})",
         {"listLevelStars[0]", "listLevelStars[1].star[0]"}},
        {R"({"level":12,"listTuts":[1,1e30],"gem":30})", {"listTuts[1]"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> damaged;
        const auto loaded = PlayerData::FromJson(c.text, &damaged);
        ASSERT_TRUE(loaded) << c.text;
        EXPECT_EQ(damaged, c.damaged) << c.text;
        // Only the row with a damaged level falls back to the default of 1; the others keep their
        // 12.
        EXPECT_EQ(loaded->level, c.damaged[0] == "level" ? 1 : 12) << c.text;
        // In each row gem comes after the damaged member, so this shows that reading goes on past
        // it.
        EXPECT_EQ(loaded->gem, 30) << c.text;
    }
    std::vector<std::string> damaged;
    const auto stars = PlayerData::FromJson(R"({"listLevelStars":[1,{"level":4,"star":[1,true,false]}],
                                                "pieceHand":[1,"a",3]})",
                                            &damaged);
    ASSERT_TRUE(stars);
    // A list of free length drops an unreadable entry and closes the gap, so level 4 moves to
    // index 0 and the pieces become 1 and 3. The stars have fixed places, so an unreadable one
    // stays false and the others keep their positions.
    EXPECT_EQ(stars->listLevelStars, (std::vector<LevelStars>{{4, {false, true, false}}}));
    EXPECT_EQ(stars->pieceHand, (std::vector<int>{1, 3}));
    // Fractions within the int range are cut off, as older saves were read.
    EXPECT_EQ(PlayerData::FromJson(R"({"gold":12.9})")->gold, 12);
}

TEST(HeroDataSaveJson, RoundTripsAndKeepsTheMembersThatRead) {
    const HeroDataSave hero{3, 14, 60, 4};
    EXPECT_EQ(hero.ToJson(), R"({"Level":3,"Attack":14,"Health":60,"Defense":4})");
    EXPECT_EQ(HeroDataSave::FromJson(hero.ToJson()), hero);
    // With no fallback record given, missing members are 0.
    EXPECT_EQ(HeroDataSave::FromJson(R"({"Health":55})"), (HeroDataSave{0, 0, 55, 0}));
    for (const char* text : {"x", "[1,2]", R"({"Level":1,)"}) EXPECT_FALSE(HeroDataSave::FromJson(text)) << text;
    const HeroDataSave fresh{1, 5, 40, 2};
    std::vector<std::string> damaged;
    // The third argument supplies the values for members that cannot be read: Level "9" is a
    // string and becomes 1, Health 1e300 does not fit and becomes 40, while Attack 20 and Defense
    // 7 come from the text.
    EXPECT_EQ(HeroDataSave::FromJson(R"({"Level":"9","Attack":20,"Health":1e300,"Defense":7})", &damaged, &fresh),
              (HeroDataSave{1, 20, 40, 7}));
    EXPECT_EQ(damaged, (std::vector<std::string>{"Level", "Health"}));
}
