#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One command of a scenario file, checked for its shape: a known verb, the right number of arguments and
// numbers where numbers belong. What the arguments name (scenes, keys, files) is checked by the runner.
struct ScenarioCommand {
    enum class Verb {
        Wait,            // wait SECONDS
        Frames,          // frames N
        Tap,             // tap TARGET
        Touch,           // touch TARGET (as tap, with a finger)
        Press,           // press ACTION [SECONDS]
        Hold,            // hold ACTION [SECONDS]
        Release,         // release ACTION
        Key,             // key NAME
        Pad,             // pad BUTTON (a controller button: a, b, x, y, back, start, dpup ...)
        Unplug,          // unplug (the controller in use goes away)
        UntilScene,      // until-scene NAME [SECONDS]
        UntilVisible,    // until-visible TARGET [SECONDS]
        ExpectScene,     // expect scene NAME
        ExpectVisible,   // expect visible TARGET
        ExpectHidden,    // expect hidden TARGET
        ExpectSelected,  // expect selected TARGET (the element the keyboard and controller focus is on)
        ExpectText,      // expect text TARGET TEXT
        ExpectStore,     // expect store KEY VALUE
        ExpectJson,      // expect json KEY PATH VALUE
        SetStore,        // set store KEY int|float|text VALUE
        SetService,      // set service KEY VALUE (only at the top: the services start with these settings)
        Replay,          // replay FILE
        Screenshot,      // screenshot FILE [WIDTHxHEIGHT]
    };

    Verb verb = Verb::Wait;
    int line = 0;                   // 1-based line of the file
    std::string text;               // the line as written, without its comment and outer blanks
    std::vector<std::string> args;  // the words after the verb (after "expect KIND" / "set store")
    double seconds = 0;             // wait, press, hold, until-*: the time given (or the default)
    bool secondsGiven = false;
    long frames = 0;  // frames
};

// What reading a scenario gives: the commands, or the first problem with its line.
struct ScenarioScript {
    static constexpr size_t kMaxBytes = 1 << 20;
    static constexpr size_t kMaxLineLength = 4096;
    static constexpr size_t kMaxCommands = 10000;
    static constexpr size_t kMaxWords = 16;
    static constexpr double kMaxSeconds = 3600;
    static constexpr long kMaxFrames = 60L * 3600;
    static constexpr double kDefaultUntilSeconds = 30;

    std::vector<ScenarioCommand> commands;
    int errorLine = 0;  // 0 when the text read
    std::string error;

    bool Ok() const { return errorLine == 0 && error.empty(); }

    // Never throws for any input (beyond running out of memory); long or numerous lines are refused.
    static ScenarioScript Parse(std::string_view text);

    // Splits a line into words as a POSIX shell would: blanks separate, '...' is literal, "..." takes \" and
    // \\ escapes, a backslash outside quotes escapes the next character, and # at the start of a word begins
    // a comment. Nothing (and the reason in `error`) for an unterminated quote.
    // `commentAt` receives where a comment starts (the line's length when there is none).
    static std::optional<std::vector<std::string>> SplitWords(std::string_view line, std::string* error = nullptr,
                                                              size_t* commentAt = nullptr);

    // The virtual button an action word stands for ("jump" -> "Jump", "back" -> "Back"), or empty.
    static std::string ActionButton(std::string_view action);
};
