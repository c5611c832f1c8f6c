/*
 * Checks the arithmetic of a won level without a world: the stars awarded, the rewards paid and
 * the unlocking of the next area. The tests write the mission and level selection into static game
 * data, directly or through the level popup's hand-over, and then call the rule with a new player
 * record. Because those statics are inputs to the rules, they are reset around each test and set
 * again for each case.
 */
#include <gtest/gtest.h>

#include "core/DataManager.h"
#include "core/PlayerData.h"
#include "level/DialogVictory.h"
#include "level/VictoryPoint.h"
#include "meta/PopupLevel.h"
#include "tests/game/GameStatics.h"

namespace game::test {
namespace {

class LevelEndRulesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGameStatics(); }
    void TearDown() override { ResetGameStatics(); }
};

// Stars of a win: first wins append one record and unlock the next level; replays only ever add stars.
TEST_F(LevelEndRulesTest, StarsOfFirstWinsAndReplays) {
    // The inputs run from select to fromPlay; stars is the returned number, while levelAfter and
    // record describe the player data afterwards. The health is a fraction, so 0.4 stands for 40
    // %.
    struct Case {
        const char* what;
        int select, playerLevel;
        std::vector<LevelStars> before;
        int type, amount;
        float health;
        int gold, monsters, fromPlay;
        int stars, levelAfter;
        std::array<bool, 3> record;
    };
    // The objective is met at its exact amount. With type 1 and amount 12, 11 gold gives one star
    // and 12 gives two, recorded as first and third. Type 2 compares the monsters instead. With
    // selection 0 ten gold is needed although the amount is 0: 10 gives three stars, 9 gives two.
    // A replay that adds a star returns the stars now on record, while one that adds none returns
    // the fromPlay value, as in the cases with 2 and 1.
    const Case cases[] = {
        {"first win, full health, objective met", 5, 5, {}, 2, 3, 1.0f, 0, 3, 0, 3, 6, {true, true, true}},
        {"first win at 40 % without the objective", 5, 5, {}, 1, 12, 0.4f, 11, 0, 0, 1, 6, {true, false, false}},
        {"first win at 40 % with the objective", 5, 5, {}, 1, 12, 0.4f, 12, 0, 0, 2, 6, {true, false, true}},
        {"first launch with ten coin pickups", 0, 1, {}, 0, 0, 1.0f, 10, 0, 0, 3, 2, {true, true, true}},
        {"first launch with nine", 0, 1, {}, 0, 0, 1.0f, 9, 0, 0, 2, 2, {true, true, false}},
        {"replay of a one-star level at full health",
         3,
         6,
         {{3, {true, false, false}}},
         1,
         5,
         1.0f,
         0,
         0,
         0,
         2,
         6,
         {true, true, false}},
        {"replay that earns nothing new keeps the pickups",
         3,
         6,
         {{3, {true, false, true}}},
         1,
         5,
         0.2f,
         0,
         0,
         2,
         2,
         6,
         {true, false, true}},
        {"replay at low health never removes a star",
         3,
         6,
         {{3, {true, true, true}}},
         1,
         5,
         0.1f,
         0,
         0,
         1,
         1,
         6,
         {true, true, true}},
        {"replay earning only the objective",
         3,
         6,
         {{3, {true, false, false}}},
         2,
         4,
         0.3f,
         0,
         4,
         0,
         2,
         6,
         {true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataManager::LevelSelect = c.select;
        DataManager::typeMission = c.type;
        DataManager::amountMission3 = c.amount;
        PlayerData data;
        data.level = c.playerLevel;
        data.listLevelStars = c.before;
        EXPECT_EQ(VictoryPoint::AwardStars(data, c.health, c.gold, c.monsters, c.fromPlay), c.stars);
        EXPECT_EQ(data.level, c.levelAfter);
        // One entry is expected in both situations: a first win adds it to an empty list, and a
        // replay updates the one already there instead of adding a second.
        ASSERT_EQ(data.listLevelStars.size(), 1u);
        // Selection 0 is recorded under level 1, so the first launch and a later replay of level 1
        // share an entry.
        EXPECT_EQ(data.listLevelStars[0].level, c.select == 0 ? 1 : c.select);
        EXPECT_EQ(data.listLevelStars[0].star, c.record);
    }
}

TEST_F(LevelEndRulesTest, PaymentsOfReplaysFirstLaunchAndFirstWins) {
    struct Case {
        const char* what;
        int select, playerLevel, item;
        int gold, gem, potion, shield;
    };
    // A selection below the player's level is a replay and pays gold alone. Equal levels are a
    // first win, which adds 10 gems and one item: item 0 gives a potion, item 1 a shield.
    const Case cases[] = {
        {"replay of level 20 pays 500", 20, 25, 0, 500, 0, 0, 0},
        {"replay of level 7 pays 400", 7, 9, 1, 400, 0, 0, 0},
        {"first win of level 7 with a shield", 7, 7, 1, 400, 10, 0, 1},
        {"first win of level 9 with a potion", 9, 9, 0, 500, 10, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int item = c.item;
        // The hand-over leaves the level, the replay state and the item where PayRewards reads
        // them, so it must come first.
        PopupLevel::HandOver(c.select, c.playerLevel, item);
        // The record starts anew for each case, so its gold can be compared with the payment
        // itself and not with a running sum.
        PlayerData data;
        const DialogVictory::Payment pay = DialogVictory::PayRewards(data);
        EXPECT_EQ(pay.gold, c.gold);
        EXPECT_EQ(data.gold, c.gold);
        EXPECT_EQ(data.gem, c.gem);
        EXPECT_EQ(data.potion, c.potion);
        EXPECT_EQ(data.shield, c.shield);
    }
    // The first launch does not pass through the level popup, so its two statics are written by
    // hand; otherwise the values of the last case would still apply.
    DataManager::LevelSelect = 0;
    DataManager::IsReplay = false;
    PlayerData first;
    DialogVictory::PayRewards(first);
    EXPECT_EQ(first.gold, 100);
    EXPECT_EQ(first.gem, 5);
    EXPECT_EQ(first.potion, 1);
}

TEST_F(LevelEndRulesTest, TheAreaUnlocksAfterItsBossLevelWithMoreThanTenPiecesPerArea) {
    struct Case {
        int level, res;
        size_t pieces;
        bool unlock;
    };
    // The level is the player's next one, so 21 means that level 20 has been won. The limit is ten
    // pieces for each area number and is inclusive: area 2 stays locked with 19 and opens with 20.
    // The area comes from res and not from the level, so level 41 with area 1 needs just 10. Level
    // 22 does not follow a boss level and stays locked, as does area 6 even with 80 pieces.
    for (const Case& c : {Case{21, 1, 9, false}, Case{21, 1, 10, true}, Case{41, 2, 19, false}, Case{41, 2, 20, true},
                          Case{101, 5, 49, false}, Case{101, 5, 50, true}, Case{22, 1, 30, false},
                          Case{41, 1, 30, true}, Case{21, 6, 80, false}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " area " << c.res << " pieces " << c.pieces);
        PlayerData data;
        data.level = c.level;
        data.res = c.res;
        data.pieceHand.assign(c.pieces, 1);
        DialogVictory::CheckUnlockChapter(data);
        EXPECT_EQ(data.isUnlockChapter, c.unlock);
    }
}

}  // namespace
}  // namespace game::test
