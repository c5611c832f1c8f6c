/*
 * Replays a recorded run through the pickup yard level and checks the counters in its outcome, its
 * one-line description and the player data it leaves behind. The fixture supplies the world, and
 * LevelReplay plays the recording in it to the end.
 */
#include <filesystem>

#include "core/DataManager.h"
#include "level/LevelReplay.h"
#include "player/ItemPlayerFly.h"
#include "player/MargnetItem.h"
#include "tests/game/GameStatics.h"
#include "tests/game/LevelFixture.h"

namespace game::test {
namespace {

class PickupYardTest : public LevelWorld {
protected:
    void TearDown() override {
        // The base takes its world down first; the process-wide state is reset only once nothing
        // in the level is left to use it.
        LevelWorld::TearDown();
        ResetGameStatics();
    }
};

// The yard's recorded run walks over one of every pickup; the replay's last line carries the counters.
TEST_F(PickupYardTest, TheRunPicksUpEveryPickupAndTheLastLineCountsThem) {
    // Makes sure the data manager exists before the run starts banking pickups in it.
    DataManager::Instance();
    const auto replay =
        ReplayFile::Load(std::filesystem::path(QUORREL_SOURCE_ASSETS) / "levels" / "pickup_yard.replay");
    ASSERT_TRUE(replay);
    const ReplayOutcome outcome = LevelReplay::Play(*world, *replay);
    EXPECT_TRUE(outcome.reached) << outcome.Describe();
    EXPECT_EQ(outcome.coins, 4) << "one coin on the ground and three pulled in by the magnet";
    EXPECT_EQ(outcome.knives, 1);
    EXPECT_EQ(outcome.stars, 2) << "at the victory the count is the level's stars: the win and full health";
    EXPECT_EQ(outcome.swords, 1);
    // The description has to repeat the counters checked above, in this order and spelling.
    EXPECT_NE(outcome.Describe().find("coins 4, stars 2, swords 1, knives 1"), std::string::npos) << outcome.Describe();
    const PlayerData& data = DataManager::Instance()->playerData;
    EXPECT_EQ(data.pieceHand, std::vector<int>{3});
    EXPECT_EQ(data.margnet, 1) << "the second magnet, picked while the first was on, is banked";
    // The flag is static, so it can still be read after the run.
    EXPECT_TRUE(ItemPlayerFly::isHit);
}

}  // namespace
}  // namespace game::test
