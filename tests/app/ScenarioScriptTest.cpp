/*
 * Checks the scenario parser on its own, without starting the game. SplitWords cuts one line into
 * words, Parse turns a whole text into commands or into its first error, and ActionButton maps an
 * action word to a button name. Parse is all or nothing: after an error the command list is empty,
 * and errorLine and error tell where and why. Line numbers count from 1 and include blank and
 * comment lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenario/ScenarioScript.h"

namespace {

using Verb = ScenarioCommand::Verb;

// Quotes group but do not separate: a'b c'd is the one word "ab cd". Single quotes keep everything
// as it is, which lets JSON with its double quotes through, and an empty pair still makes a word.
TEST(ScenarioScriptTest, WordsSplitAsAShellSplitsThem) {
    const struct {
        const char* line;
        std::vector<std::string> words;
    } cases[] = {
        {"tap PLAY", {"tap", "PLAY"}},
        {"  until-scene   \"Level 1\"  12 ", {"until-scene", "Level 1", "12"}},
        {R"(set store K text '{"level":3}')", {"set", "store", "K", "text", R"({"level":3})"}},
        {R"(expect text T "say \"hi\" \\ there")", {"expect", "text", "T", R"(say "hi" \ there)"}},
        {R"(expect text T "a\nb")", {"expect", "text", "T", R"(a\nb)"}},  // only \" and \\ escape inside "..."
        {R"(tap Level\ 1)", {"tap", "Level 1"}},
        {"tap a'b c'd", {"tap", "ab cd"}},
        {"expect text T ''", {"expect", "text", "T", ""}},
        {"tap X # a comment", {"tap", "X"}},
        {"tap X#Y", {"tap", "X#Y"}},  // # only starts a comment at the start of a word
        {"# only a comment", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto words = ScenarioScript::SplitWords(c.line);
        // A line with only a comment succeeds with no words, which differs from failing, so
        // success is checked before the words are compared.
        ASSERT_TRUE(words);
        EXPECT_EQ(*words, c.words);
    }
    std::string error;
    EXPECT_FALSE(ScenarioScript::SplitWords("tap 'PLAY", &error));
    EXPECT_EQ(error, "unterminated '");
    // The backslash escapes the last quote, so the string is never closed, although the line ends
    // in a quote character.
    EXPECT_FALSE(ScenarioScript::SplitWords(R"(tap "PLAY\")", &error));
    EXPECT_EQ(error, "unterminated \"");
}

TEST(ScenarioScriptTest, EveryCommandReadsWithItsArgumentsAndTimes) {
    const ScenarioScript script = ScenarioScript::Parse(
        "# first launch\n"
        "set service adsFill never\n"
        "set store TUT_WELCOME int 1\n"
        "\n"
        "wait 1.5\n"
        "frames 12\n"
        "tap 'Popup/Close'   # the corner button\n"
        "press jump\n"
        "press Right 0.25\n"
        "hold left\n"
        "hold left 2\n"
        "release left\n"
        "key Escape\n"
        "until-scene \"Level 1\"\n"
        "until-visible RESUME 5\n"
        "expect scene WorldMap\n"
        "expect visible PLAY\n"
        "expect hidden PLAY\n"
        "expect text txtLevel \"Level : 1\"\n"
        "expect store SumCoins 120\n"
        "expect json SAVEDPLAYERDATA gold 100\n"
        "replay levels/level01.replay\n"
        "screenshot out.png 2400x1080\n");
    ASSERT_TRUE(script.Ok()) << script.errorLine << ": " << script.error;
    // In the order of the script; the indexes into the commands further down follow this list.
    const Verb verbs[] = {Verb::SetService,   Verb::SetStore,    Verb::Wait,          Verb::Frames,
                          Verb::Tap,          Verb::Press,       Verb::Press,         Verb::Hold,
                          Verb::Hold,         Verb::Release,     Verb::Key,           Verb::UntilScene,
                          Verb::UntilVisible, Verb::ExpectScene, Verb::ExpectVisible, Verb::ExpectHidden,
                          Verb::ExpectText,   Verb::ExpectStore, Verb::ExpectJson,    Verb::Replay,
                          Verb::Screenshot};
    // An assert, because the loop and the checks below index the commands by position.
    ASSERT_EQ(script.commands.size(), std::size(verbs));
    for (size_t i = 0; i < std::size(verbs); ++i) EXPECT_EQ(script.commands[i].verb, verbs[i]) << i;
    const auto& c = script.commands;
    // The words that choose the verb, here "set service", are not among the arguments.
    EXPECT_EQ(c[0].args, (std::vector<std::string>{"adsFill", "never"}));
    EXPECT_EQ(c[1].args, (std::vector<std::string>{"TUT_WELCOME", "int", "1"}));
    // The third command stands on the fifth line, because the comment and the blank line count as
    // lines.
    EXPECT_EQ(c[2].line, 5);
    EXPECT_DOUBLE_EQ(c[2].seconds, 1.5);
    EXPECT_EQ(c[3].frames, 12);
    EXPECT_EQ(c[4].text, "tap 'Popup/Close'");  // as written, without the comment
    EXPECT_EQ(c[4].args[0], "Popup/Close");
    // Tells "press jump" from a press with a time of its own, such as the 0.25 in the next
    // command.
    EXPECT_FALSE(c[5].secondsGiven);
    EXPECT_DOUBLE_EQ(c[6].seconds, 0.25);
    EXPECT_FALSE(c[7].secondsGiven);
    EXPECT_DOUBLE_EQ(c[8].seconds, 2);
    // An until line without a time gets the default limit; the next command gives 5 and keeps it.
    EXPECT_DOUBLE_EQ(c[11].seconds, ScenarioScript::kDefaultUntilSeconds);
    EXPECT_DOUBLE_EQ(c[12].seconds, 5);
    EXPECT_EQ(c[16].args, (std::vector<std::string>{"txtLevel", "Level : 1"}));
    EXPECT_EQ(c[18].args, (std::vector<std::string>{"SAVEDPLAYERDATA", "gold", "100"}));
    EXPECT_EQ(c[20].args, (std::vector<std::string>{"out.png", "2400x1080"}));
}

TEST(ScenarioScriptTest, AMalformedFileNamesItsFirstBadLine) {
    const struct {
        const char* text;
        int line;
        const char* says;
    } cases[] = {
        {"tap PLAY\njump\n", 2, "unknown command 'jump'"},
        {"wait\n", 1, "usage: wait SECONDS"},
        {"wait soon\n", 1, "'soon' is not a number of seconds"},
        {"wait -1\n", 1, "is not a number of seconds"},
        {"wait 1e9\n", 1, "is not a number of seconds"},
        {"wait 4000\n", 1, "is not a number of seconds"},
        {"frames 1.5\n", 1, "is not a number of frames"},
        {"tap\n", 1, "usage: tap TARGET"},
        {"tap A B\n", 1, "usage: tap TARGET"},
        {"press fly\n", 1, "unknown action 'fly'"},
        {"hold jump long\n", 1, "is not a number of seconds"},
        {"until-scene Menu 10 more\n", 1, "usage: until-scene"},
        {"expect\n", 1, "expect wants one of"},
        {"expect colour Play red\n", 1, "unknown kind"},
        {"expect text Play\n", 1, "usage: expect text TARGET TEXT"},
        {"expect json KEY gold\n", 1, "usage: expect json"},
        {"set store Gold number 3\n", 1, "the type is int, float or text"},
        {"set store Gold int 3.5\n", 1, "'3.5' is not an int"},
        {"set store Gold int 99999999999\n", 1, "is not an int"},
        {"set store Gold float much\n", 1, "is not a float"},
        {"set Gold int 3\n", 1, "usage: set store"},
        {"tap PLAY\nset service adsFill never\n", 2, "set service belongs at the top"},
        {"screenshot a.png big\n", 1, "is not a size"},
        {"tap \"PLAY\n", 1, "unterminated \""},
        {"\n\n# fine\ntap ''\n", 4, "an empty argument"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ScenarioScript script = ScenarioScript::Parse(c.text);
        EXPECT_FALSE(script.Ok());
        // The valid "tap PLAY" ahead of some of the bad lines must not survive, so no caller can
        // run half a script.
        EXPECT_TRUE(script.commands.empty());
        EXPECT_EQ(script.errorLine, c.line);
        EXPECT_NE(script.error.find(c.says), std::string::npos) << script.error;
    }
}

// Each text goes just past one limit, built from the parser's own constants so that the test
// follows when a limit changes.
TEST(ScenarioScriptTest, OversizedInputIsRefusedWithoutReadingOn) {
    // "tap " comes on top of a full-length run of x, so the line is four characters too long.
    std::string longLine = "tap " + std::string(ScenarioScript::kMaxLineLength, 'x') + "\n";
    ScenarioScript script = ScenarioScript::Parse("wait 1\n" + longLine);
    EXPECT_EQ(script.errorLine, 2);
    EXPECT_NE(script.error.find("longer than"), std::string::npos);

    std::string many;
    // The "<=" makes one command too many, so the error falls on the line right after the last one
    // allowed.
    for (size_t i = 0; i <= ScenarioScript::kMaxCommands; ++i) many += "frames 1\n";
    script = ScenarioScript::Parse(many);
    EXPECT_EQ(script.errorLine, static_cast<int>(ScenarioScript::kMaxCommands) + 1);

    // "tap" is a word too, so adding kMaxWords more makes one too many.
    std::string words = "tap";
    for (size_t i = 0; i < ScenarioScript::kMaxWords; ++i) words += " w";
    script = ScenarioScript::Parse(words);
    EXPECT_NE(script.error.find("more than"), std::string::npos);

    // The length is given because a string built from the bare literal would stop at the NUL: four
    // characters for "tap ", then A, NUL and B make 7.
    script = ScenarioScript::Parse(std::string("tap A\0B", 7));
    EXPECT_NE(script.error.find("NUL"), std::string::npos);
    script = ScenarioScript::Parse(std::string(ScenarioScript::kMaxBytes + 1, '#'));
    EXPECT_EQ(script.errorLine, 1);
}

// The case of the input does not matter, but the result has the button's own spelling. An unknown
// action gives an empty string.
TEST(ScenarioScriptTest, ActionsNameTheGamesVirtualButtons) {
    EXPECT_EQ(ScenarioScript::ActionButton("jump"), "Jump");
    EXPECT_EQ(ScenarioScript::ActionButton("BACK"), "Back");
    EXPECT_EQ(ScenarioScript::ActionButton("pause"), "Pause");
    EXPECT_EQ(ScenarioScript::ActionButton("dash"), "");
}

}  // namespace
