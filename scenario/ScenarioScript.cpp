/*
 * Turns the text of a scenario into a list of checked commands, or into the first problem found
 * and its line. Parse cuts the text into lines, SplitWords cuts each line into words and tells
 * where a comment starts, and Build matches the words against the shape tables and fills one
 * command. Build and its helpers report trouble by return value: an empty reason means success,
 * and Parse stops at the first reason that is not empty. The commands keep the order of the file.
 */
#include "scenario/ScenarioScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

using Verb = ScenarioCommand::Verb;

// A carriage return counts as blank, so a file with CRLF line ends reads the same as one with
// plain newlines. The newline itself is missing here because Parse has already cut the lines at
// it.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The inner cast to unsigned char is needed: std::tolower is undefined for the negative values a
// plain char can hold for bytes outside ASCII.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A plain decimal number of seconds: digits with an optional fraction, nothing else.
std::optional<double> Seconds(const std::string& word) {
    if (word.empty() || word.size() > 32) return std::nullopt;
    bool dot = false, digit = false;
    for (char c : word) {
        if (c == '.' && !dot)
            dot = true;
        else if (std::isdigit(static_cast<unsigned char>(c)))
            digit = true;
        else
            return std::nullopt;
    }
    // Refuses a lone ".", which passes the character loop without holding a digit; ".5" and "5."
    // are both accepted.
    if (!digit) return std::nullopt;
    const double v = std::strtod(word.c_str(), nullptr);
    if (!std::isfinite(v) || v > ScenarioScript::kMaxSeconds) return std::nullopt;
    return v;
}

// Reads a whole number from 0 to kMaxFrames. The whole word must be consumed, so "12x" is refused
// because parsing stops at the x, and a number too large for long is refused through the error
// code.
std::optional<long> Count(const std::string& word) {
    long v = 0;
    const auto r = std::from_chars(word.data(), word.data() + word.size(), v);
    if (r.ec != std::errc{} || r.ptr != word.data() + word.size() || v < 0 || v > ScenarioScript::kMaxFrames)
        return std::nullopt;
    return v;
}

// One row of the grammar: the word, the number of arguments it takes once the verb is removed, and
// the usage line shown when that number is wrong. Where there is a seconds argument it must be the
// last one, because Build removes it from the end of the list.
struct Shape {
    const char* name;
    Verb verb;
    size_t minArgs, maxArgs;
    int secondsArg;  // index of an optional or required seconds argument, -1 for none
    const char* usage;
};

// The names must be in lower case, since Build lowers the typed word before comparing it with
// them.
constexpr Shape kShapes[] = {
    {"wait", Verb::Wait, 1, 1, 0, "wait SECONDS"},
    {"frames", Verb::Frames, 1, 1, -1, "frames N"},
    {"tap", Verb::Tap, 1, 1, -1, "tap TARGET"},
    {"touch", Verb::Touch, 1, 1, -1, "touch TARGET"},
    {"pad", Verb::Pad, 1, 1, -1, "pad BUTTON"},
    {"unplug", Verb::Unplug, 0, 0, -1, "unplug"},
    {"press", Verb::Press, 1, 2, 1, "press ACTION [SECONDS]"},
    {"hold", Verb::Hold, 1, 2, 1, "hold ACTION [SECONDS]"},
    {"release", Verb::Release, 1, 1, -1, "release ACTION"},
    {"key", Verb::Key, 1, 1, -1, "key NAME"},
    {"until-scene", Verb::UntilScene, 1, 2, 1, "until-scene NAME [SECONDS]"},
    {"until-visible", Verb::UntilVisible, 1, 2, 1, "until-visible TARGET [SECONDS]"},
    {"replay", Verb::Replay, 1, 1, -1, "replay FILE"},
    {"screenshot", Verb::Screenshot, 1, 2, -1, "screenshot FILE [WIDTHxHEIGHT]"},
};

// Searched with the word that follows "expect", so the argument counts here leave out both words.
constexpr Shape kExpects[] = {
    {"scene", Verb::ExpectScene, 1, 1, -1, "expect scene NAME"},
    {"visible", Verb::ExpectVisible, 1, 1, -1, "expect visible TARGET"},
    {"hidden", Verb::ExpectHidden, 1, 1, -1, "expect hidden TARGET"},
    {"selected", Verb::ExpectSelected, 1, 1, -1, "expect selected TARGET"},
    {"text", Verb::ExpectText, 2, 2, -1, "expect text TARGET TEXT"},
    {"store", Verb::ExpectStore, 2, 2, -1, "expect store KEY VALUE"},
    {"json", Verb::ExpectJson, 3, 3, -1, "expect json KEY PATH VALUE"},
};

// Accepts digits, one x or X, and digits, at most 11 characters in all. "1920x1080" has its x at
// index 4 and 9 characters, so it passes; "x720" and "1280x" lack a side, and a second x fails the
// digit test.
bool ValidSize(const std::string& s) {
    const size_t x = s.find_first_of("xX");
    if (x == std::string::npos || x == 0 || x + 1 >= s.size()) return false;
    for (size_t i = 0; i < s.size(); ++i)
        if (i != x && !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return s.size() <= 11;
}

// Fills `command` from its words; the reason when they do not fit.
std::string Build(std::vector<std::string> words, ScenarioCommand& command) {
    // The list must not be empty; Parse skips lines without words before calling. A quoted empty
    // verb is still possible and ends as an unknown command.
    const std::string verb = Lower(words.front());
    words.erase(words.begin());
    const Shape* shape = nullptr;
    if (verb == "expect") {
        if (words.empty()) return "expect wants one of scene, visible, hidden, selected, text, store, json";
        const std::string kind = Lower(words.front());
        for (const Shape& s : kExpects)
            if (kind == s.name) shape = &s;
        if (!shape)
            return "expect " + words.front() + ": unknown kind (scene, visible, hidden, selected, text, store, json)";
        words.erase(words.begin());
    } else if (verb == "set") {
        if (!words.empty() && Lower(words.front()) == "service") {
            // "service" is still in the list here, so words[1] is the key. The key must not be
            // empty, while an empty value is allowed.
            if (words.size() != 3 || words[1].empty()) return "usage: set service KEY VALUE";
            words.erase(words.begin());
            command.verb = Verb::SetService;
            command.args = std::move(words);
            return {};
        }
        if (words.empty() || Lower(words.front()) != "store")
            return "usage: set store KEY int|float|text VALUE or set service KEY VALUE";
        words.erase(words.begin());
        // With "set" and "store" gone, three words remain: for "set store coins int 5" they are
        // "coins", "int" and "5".
        if (words.size() != 3) return "usage: set store KEY int|float|text VALUE";
        const std::string type = Lower(words[1]);
        if (type != "int" && type != "float" && type != "text")
            return "set store: the type is int, float or text, not '" + words[1] + "'";
        char* end = nullptr;
        if (type == "int") {
            long v = 0;
            const auto r = std::from_chars(words[2].data(), words[2].data() + words[2].size(), v);
            // Keeps the value within a signed 32-bit integer on platforms where long is wider:
            // 2147483647 passes and 2147483648 does not.
            if (r.ec != std::errc{} || r.ptr != words[2].data() + words[2].size() || v < -2147483648L ||
                v > 2147483647L)
                return "set store: '" + words[2] + "' is not an int";
        } else if (type == "float") {
            const double v = std::strtod(words[2].c_str(), &end);
            // The empty word needs its own test, because strtod then leaves `end` on the
            // terminator, which looks like a fully read number. The finite test refuses "inf" and
            // "nan", which strtod accepts.
            if (words[2].empty() || *end != '\0' || !std::isfinite(v))
                return "set store: '" + words[2] + "' is not a float";
        }
        // Stores the lowered type, so whoever reads the arguments can compare with "int", "float"
        // and "text" directly.
        words[1] = type;
        command.verb = Verb::SetStore;
        command.args = std::move(words);
        return {};
    } else {
        for (const Shape& s : kShapes)
            if (verb == s.name) shape = &s;
        if (!shape) return "unknown command '" + verb + "'";
    }
    if (words.size() < shape->minArgs || words.size() > shape->maxArgs) return std::string("usage: ") + shape->usage;
    command.verb = shape->verb;
    // True only when the seconds were written. "press jump 0.5" has 2 words and index 1, so
    // seconds becomes 0.5 and the arguments shrink to "jump"; "press jump" has 1 word, so seconds
    // stays 0 and secondsGiven stays false.
    if (shape->secondsArg >= 0 && words.size() > static_cast<size_t>(shape->secondsArg)) {
        const auto s = Seconds(words[static_cast<size_t>(shape->secondsArg)]);
        if (!s) return "'" + words[static_cast<size_t>(shape->secondsArg)] + "' is not a number of seconds (0 to 3600)";
        command.seconds = *s;
        command.secondsGiven = true;
        // Removes the seconds word, which is the last one in every shape that has it, so that the
        // arguments hold just names.
        words.pop_back();
    } else if (shape->verb == Verb::UntilScene || shape->verb == Verb::UntilVisible) {
        // The default is filled in without setting secondsGiven, so a reader can still tell it
        // from a time that was written.
        command.seconds = ScenarioScript::kDefaultUntilSeconds;
    }
    if (shape->verb == Verb::Frames) {
        const auto n = Count(words[0]);
        if (!n) return "'" + words[0] + "' is not a number of frames";
        command.frames = *n;
    }
    // Checked while parsing, so a misspelt action is reported with its line. The argument keeps
    // the action word as typed, not the button name it maps to.
    if (shape->verb == Verb::Press || shape->verb == Verb::Hold || shape->verb == Verb::Release)
        if (ScenarioScript::ActionButton(words[0]).empty())
            return "unknown action '" + words[0] + "' (left, right, up, down, jump, attack, throw, pause, back)";
    if (shape->verb == Verb::Screenshot && words.size() == 2 && !ValidSize(words[1]))
        return "'" + words[1] + "' is not a size WIDTHxHEIGHT";
    // An empty word is allowed in the text, store and json expectations, where the expected value
    // may itself be empty, as in expect text Title ''. The "set" forms have returned before this
    // point.
    for (const std::string& w : words)
        if (w.empty() && shape->verb != Verb::ExpectText && shape->verb != Verb::ExpectStore &&
            shape->verb != Verb::ExpectJson)
            return "an empty argument";
    command.args = std::move(words);
    return {};
}

}  // namespace

// Walks the line once, gathering characters in `word`. Quoted and bare pieces that touch join into
// one word: a"b c"'d' gives "ab cd". `inWord` is kept apart from the text because a quoted empty
// word is a word too, although it adds no characters.
std::optional<std::vector<std::string>> ScenarioScript::SplitWords(std::string_view line, std::string* error,
                                                                   size_t* commentAt) {
    // Set before anything can fail, so the caller gets a usable position on every return.
    if (commentAt) *commentAt = line.size();
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (IsBlank(c)) {
            if (inWord) words.push_back(std::move(word));
            // Brings the moved-from string back to a known empty state before the next word.
            word.clear();
            inWord = false;
        } else if (c == '#' && !inWord) {
            // Reached only outside a word, so "a#b" keeps its # as text and no unfinished word is
            // lost by leaving the loop.
            if (commentAt) *commentAt = i;
            break;
        } else if (c == '\'') {
            const size_t close = line.find('\'', i + 1);
            if (close == std::string_view::npos) {
                if (error) *error = "unterminated '";
                return std::nullopt;
            }
            word.append(line.substr(i + 1, close - i - 1));
            // Lands on the closing quote; the loop's own increment then steps past it.
            i = close;
            // Set even when nothing lies between the quotes, so that '' yields an empty word.
            inWord = true;
        } else if (c == '"') {
            size_t j = i + 1;
            for (; j < line.size() && line[j] != '"'; ++j) {
                // Skips the backslash only before a quote or another backslash. In "a\n" the
                // backslash stays and the word has three characters.
                if (line[j] == '\\' && j + 1 < line.size() && (line[j + 1] == '"' || line[j + 1] == '\\')) ++j;
                word += line[j];
            }
            if (j >= line.size()) {
                if (error) *error = "unterminated \"";
                return std::nullopt;
            }
            i = j;
            inWord = true;
        } else if (c == '\\' && i + 1 < line.size()) {
            // Takes the next character literally, which lets a blank, a quote or a # become part
            // of a word. A backslash at the very end of the line has nothing to escape and is kept
            // as text by the branch below.
            word += line[++i];
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
        // Stops a long line as soon as the limit is passed, without splitting the rest. The limit
        // counts the verb as well.
        if (words.size() > kMaxWords) {
            if (error) *error = "more than " + std::to_string(kMaxWords) + " words";
            return std::nullopt;
        }
    }
    // The last word has no blank after it to close it, so it is added here and the limit has to be
    // tested once more.
    if (inWord) words.push_back(std::move(word));
    if (words.size() > kMaxWords) {
        if (error) *error = "more than " + std::to_string(kMaxWords) + " words";
        return std::nullopt;
    }
    return words;
}

// Ignores case. Build relies on the empty result to refuse an unknown action.
std::string ScenarioScript::ActionButton(std::string_view action) {
    static constexpr std::pair<std::string_view, std::string_view> kActions[] = {
        {"left", "Left"},     {"right", "Right"}, {"up", "Up"},       {"down", "Down"}, {"jump", "Jump"},
        {"attack", "Attack"}, {"throw", "Throw"}, {"pause", "Pause"}, {"back", "Back"},
    };
    const std::string lower = Lower(action);
    for (const auto& [word, button] : kActions)
        if (lower == word) return std::string(button);
    return {};
}

ScenarioScript ScenarioScript::Parse(std::string_view text) {
    ScenarioScript script;
    // Drops the commands read so far, so a failed script carries an error and no half-read list to
    // run.
    auto fail = [&](int line, std::string why) {
        script.commands.clear();
        script.errorLine = line;
        script.error = std::move(why);
        return script;
    };
    if (text.size() > kMaxBytes) return fail(1, "the file is larger than 1 MiB");
    int number = 0;
    // Empty text skips the loop and gives a valid script without commands.
    while (!text.empty()) {
        ++number;
        const size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // The last line may lack a newline; the rest then becomes empty and the loop ends after
        // this pass.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (raw.size() > kMaxLineLength) return fail(number, "the line is longer than 4096 characters");
        // Number parsing in Build goes through C strings, which would end at a NUL and ignore
        // whatever follows it.
        if (raw.find('\0') != std::string_view::npos) return fail(number, "a NUL character");
        std::string why;
        size_t commentAt = 0;
        auto words = SplitWords(raw, &why, &commentAt);
        if (!words) return fail(number, why);
        // Blank and comment lines have already been counted, so reported numbers match the file.
        if (words->empty()) continue;
        if (script.commands.size() >= kMaxCommands) return fail(number, "more than 10000 commands");
        ScenarioCommand command;
        command.line = number;
        // The line as shown in a failure: without the comment that follows it.
        command.text = std::string(Trim(raw.substr(0, commentAt)));
        why = Build(std::move(*words), command);
        if (!why.empty()) return fail(number, why);
        // Looks at the commands before this one; with none, it is true. "set store" may therefore
        // stand before "set service", but after a "wait" a "set service" is refused.
        const bool leading = std::all_of(script.commands.begin(), script.commands.end(), [](const ScenarioCommand& c) {
            return c.verb == Verb::SetStore || c.verb == Verb::SetService;
        });
        if (command.verb == Verb::SetService && !leading)
            return fail(number, "set service belongs at the top, before the game starts");
        script.commands.push_back(std::move(command));
    }
    return script;
}
