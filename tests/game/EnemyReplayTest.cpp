#include <filesystem>
#include <fstream>
#include <string>

#include "level/LevelReplay.h"
#include "tests/game/LevelFixture.h"

namespace game::test {
namespace {

std::filesystem::path ReplayFolder() { return std::filesystem::path(QUORREL_TEST_FIXTURES) / ".." / "replays"; }

// The outcome a recorded run promises, written as its last line: "# victory" or "# defeat".
std::string PromisedOutcome(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return last.rfind("# ", 0) == 0 ? last.substr(2) : "";
}

class EnemyReplayTest : public LevelWorld, public ::testing::WithParamInterface<const char*> {};

// Each group's test level has a run that gets the hero through it and one where its enemies or hazards
// kill him; both replay headless to the outcome they promise.
TEST_P(EnemyReplayTest, TheRecordedRunEndsAsItPromises) {
    const std::filesystem::path file = ReplayFolder() / (std::string(GetParam()) + ".replay");
    std::string error;
    const auto replay = ReplayFile::Load(file, &error);
    ASSERT_TRUE(replay) << error;
    const std::string promised = PromisedOutcome(file);
    ASSERT_TRUE(promised == "victory" || promised == "defeat") << file << " promises no outcome";
    const ReplayOutcome outcome = LevelReplay::Play(*world, *replay, 0);
    if (promised == "victory") {
        EXPECT_TRUE(outcome.reached) << outcome.Describe();
        EXPECT_EQ(outcome.deaths, 0) << outcome.Describe();
    } else {
        EXPECT_FALSE(outcome.reached) << outcome.Describe();
        EXPECT_GE(outcome.deaths, 1) << outcome.Describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, EnemyReplayTest,
                         ::testing::Values("walkers_clear", "walkers_defeat", "shooters_clear", "shooters_defeat",
                                           "flyers_clear", "flyers_defeat", "traps_clear", "traps_defeat"));

}  // namespace
}  // namespace game::test
