/*
 * Runs the game's executable as a child process on scenario files written to a scratch folder,
 * then judges it by its exit code and printed text alone. The tests rely on three codes: 0 when
 * the lines held, 1 when a line failed during the run, and 2 when the file was turned away. A
 * failure is reported as file, line number, the line as written and the reason, so the tests
 * search for that whole prefix. Write has to come before Run, since the child reads the file from
 * disk.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/engine/ScratchDir.h"

namespace {

// Runs the game on a scenario and gives what it printed (both streams) and its exit code.
struct Outcome {
    // Stays -1 if the process could not be started, and is set to -1 if it did not exit normally.
    // An exit status lies between 0 and 255, so -1 cannot be mistaken for one.
    int code = -1;
    std::string output;
};

class ScenarioRunTest : public ::testing::Test {
protected:
    // Gives back the full path, which is also how the game names the file in its messages. Writing
    // the same name again replaces the old text, as the loops over cases do.
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = dir / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the game is started.
        std::ofstream(path) << text;
        return path.string();
    }
    // The executable and the file are put in single quotes so that spaces in their paths survive
    // the shell. The extra arguments go in as they are, so a caller quotes its own paths. The
    // "2>&1" is needed because popen captures standard output alone.
    static Outcome Run(const std::string& file, const std::string& extra = "") {
        const std::string command = std::string("'") + QUORREL_EXE + "' --scenario '" + file + "' " + extra + " 2>&1";
        Outcome out;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return out;
        // The output is drained until the child closes its end, before pclose waits for it; a
        // child stuck on a full pipe would never exit.
        char buffer[4096];
        size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.output.append(buffer, n);
        // pclose gives a wait status, not the exit code, and WEXITSTATUS means something only
        // after WIFEXITED has said yes.
        const int status = pclose(pipe);
        out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return out;
    }
    // A file that cannot be opened gives an empty string, which the caller notices when its search
    // in the text finds nothing.
    static std::string Shipped(const std::string& name) {
        std::ifstream in(std::string(QUORREL_SCENARIOS) + "/" + name);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    qe::test::ScratchDir dir;
};

// Spoils one expectation in a shipped scenario, so the lines before it must still hold for the run
// to reach it.
TEST_F(ScenarioRunTest, AShippedFlowWithOneWrongExpectationFailsAtThatLineWithWhatWasShown) {
    std::string text = Shipped("first-launch.scenario");
    const std::string right = "expect text txtLevel \"Level : 1\"";
    const size_t at = text.find(right);
    ASSERT_NE(at, std::string::npos);
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    text.replace(at, right.size(), "expect text txtLevel \"Level : 2\"");
    const std::string file = Write("wrong.scenario", text);

    const Outcome out = Run(file);
    EXPECT_EQ(out.code, 1);
    EXPECT_NE(out.output.find(file + ":" + std::to_string(line) +
                              ": expect text txtLevel \"Level : 2\": it shows 'Level : 1'\n"),
              std::string::npos)
        << out.output;
    // A failed run must not also claim that its lines held.
    EXPECT_EQ(out.output.find("lines held"), std::string::npos);
}

TEST_F(ScenarioRunTest, AMissingTargetListsWhatCouldBeTapped) {
    const std::string file = Write("missing.scenario", "expect scene Menu\ntap SHOP\n");
    const Outcome out = Run(file);
    EXPECT_EQ(out.code, 1);
    EXPECT_NE(out.output.find(file + ":2: tap SHOP: no 'SHOP'; tappable: "), std::string::npos) << out.output;
    // Looks for each entry by itself, so neither the order of the list nor further entries matter.
    for (const char* shown : {"Label 'PLAY'", "Settings", "Sound"})
        EXPECT_NE(out.output.find(shown), std::string::npos) << shown << "\n" << out.output;
}

// In the first four cases the first line is valid and the second is bad. Code 2 instead of 1 tells
// a rejected file from a run that failed halfway.
TEST_F(ScenarioRunTest, AMalformedFileOrAnUnknownNameIsTurnedAwayBeforeTheGameRuns) {
    const struct {
        const char* text;
        const char* says;
        bool beforeServices;  // the shape is checked before anything starts; names once the scenes exist
    } cases[] = {
        {"tap PLAY\nwait a while\n", ":2: wait a while: usage: wait SECONDS", true},
        {"tap PLAY\nexpect text Play\n", ":2: expect text Play: usage: expect text TARGET TEXT", true},
        {"tap PLAY\nuntil-scene Shop\n", ":2: until-scene Shop: no scene is called 'Shop'", false},
        {"key Escape\nkey Hyperdrive\n", ":2: key Hyperdrive: unknown key 'Hyperdrive'", false},
        {"replay nowhere.replay\n", ":1: replay nowhere.replay: does not exist", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string file = Write("bad.scenario", c.text);
        const Outcome out = Run(file);
        EXPECT_EQ(out.code, 2);
        EXPECT_NE(out.output.find(file + c.says), std::string::npos) << out.output;
        // The provider's log line marks that the services have started. "wait a while" has the
        // wrong number of words, so the line must be absent; "until-scene Shop" has the right
        // shape and fails on the name alone, so it must be there.
        EXPECT_EQ(out.output.find("ads: house provider") == std::string::npos, c.beforeServices) << out.output;
        EXPECT_EQ(out.output.find("lines held"), std::string::npos);
    }
}

// Count is expected as 7 and, after a second set, as 8, which shows that each line acts in its
// turn. "items.0.n" and "/items/0/n" are two spellings of one path and must find the same value.
TEST_F(ScenarioRunTest, StoreAndJsonExpectationsReadWhatTheLinesWrote) {
    const std::string good = Write("store.scenario",
                                   "set store Probe text '{\"gold\": 100, \"items\": [{\"n\": 3}], \"name\": \"ab\"}'\n"
                                   "set store Count int 7\n"
                                   "set store Share float 0.25\n"
                                   "expect store Count 7\n"
                                   "expect store Share 0.25\n"
                                   "expect json Probe gold 100\n"
                                   "expect json Probe items.0.n 3\n"
                                   "expect json Probe /items/0/n 3\n"
                                   "expect json Probe name ab\n"
                                   "set store Count int 8\n"
                                   "expect store Count 8\n");
    const Outcome ok = Run(good);
    EXPECT_EQ(ok.code, 0) << ok.output;

    const struct {
        const char* line;
        const char* seen;
    } cases[] = {
        {"expect store Count 6", "Count is 7 (int)"},
        {"expect store Nothing 0", "Nothing is not stored"},
        {"expect json Probe gold 99", "Probe gold is 100"},
        {"expect json Probe items.1.n 3", "Probe has no items.1.n"},
        {"expect json Count gold 1", "Count holds no text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string file = Write("wrong.scenario",
                                       "set store Probe text '{\"gold\": 100, \"items\": [{\"n\": 3}]}'\n"
                                       "set store Count int 7\n" +
                                           std::string(c.line) + "\n");
        const Outcome out = Run(file);
        EXPECT_EQ(out.code, 1);
        EXPECT_NE(out.output.find(file + ":3: " + c.line + ": " + c.seen + "\n"), std::string::npos) << out.output;
    }
}

// Escape and QUIT end the game with one line still to go. That line has to count as a failure, or
// a scenario cut short would pass.
TEST_F(ScenarioRunTest, LinesAfterTheGameQuitFail) {
    const std::string file = Write("quit.scenario", "key Escape\ntap QUIT\nexpect scene Menu\n");
    const Outcome out = Run(file);
    EXPECT_EQ(out.code, 1);
    EXPECT_NE(out.output.find(file + ":3: expect scene Menu: the game had quit"), std::string::npos) << out.output;
}

TEST_F(ScenarioRunTest, SettingsAndRebindingsLastIntoTheNextLaunch) {
    // Both launches get this same folder; it is the only thing that carries the settings from one
    // process to the next.
    const std::string save = "--data-dir '" + (dir / "save").string() + "'";
    const Outcome first = Run(Write("first.scenario",
                                    "tap Settings\n"
                                    "tap MUSIC\n"
                                    "tap JOYSTICK\n"
                                    "tap CONTROLS\n"
                                    "tap Jump/Key\n"
                                    "key H\n"
                                    "expect text Jump/Key H\n"),
                              save);
    // An assert, because the rest says nothing if the first launch did not get through its
    // changes.
    ASSERT_EQ(first.code, 0) << first.output;
    std::ifstream bindings(dir / "save" / "input.json");
    // With exceptions off, a missing or broken file gives a discarded value, which the next check
    // reports as a plain failure.
    const auto json = nlohmann::json::parse(bindings, nullptr, false);
    ASSERT_FALSE(json.is_discarded());
    EXPECT_EQ(json["keys"]["Jump"], nlohmann::json::array({"H"})) << json.dump();

    // The music was switched off, yet the store holds 1 for it, so 1 means off here. Sound was not
    // touched and must still be ON, which shows that the first launch changed only what it tapped.
    const Outcome second = Run(Write("second.scenario",
                                     "expect store MUSIC 1\n"
                                     "tap Settings\n"
                                     "expect text Music/State OFF\n"
                                     "expect text Sound/State ON\n"
                                     "tap CONTROLS\n"
                                     "expect text Jump/Key H\n"
                                     "expect store ControlMode 2\n"),
                               save);
    EXPECT_EQ(second.code, 0) << second.output;
}

}  // namespace
