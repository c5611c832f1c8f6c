/*
 * Converts a recorded run to line-based text and back. ToText folds neighbouring equal frames into
 * counted lines; Parse unfolds them, checking each value and the total against the declared frame
 * count. Load reads a size-limited file and hands it to Parse, while Save writes what ToText
 * returns. A refusal leaves its reason through Fail and yields no replay, so callers do not
 * receive a half-filled one.
 */
#include "level/ReplayFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/BoundedFile.h"

namespace {
// Parse compares the whole first line with this, so a change here makes existing replay files
// unreadable.
constexpr std::string_view kMagic = "quorrel-replay 1";

std::string Buttons(uint8_t b) {
    std::string s;
    if (b & ReplayFrame::Jump) s += 'J';
    if (b & ReplayFrame::Attack) s += 'A';
    if (b & ReplayFrame::Throw) s += 'T';
    if (b & ReplayFrame::Pause) s += 'P';
    return s.empty() ? "-" : s;
}

// Reverse of Buttons: letters may come in any order and repeat, so "JA" and "AJ" both give 1 | 2 =
// 3. One unknown letter refuses the whole word.
std::optional<uint8_t> ParseButtons(const std::string& s) {
    if (s == "-") return 0;
    uint8_t b = 0;
    for (char c : s) {
        if (c == 'J')
            b |= ReplayFrame::Jump;
        else if (c == 'A')
            b |= ReplayFrame::Attack;
        else if (c == 'T')
            b |= ReplayFrame::Throw;
        else if (c == 'P')
            b |= ReplayFrame::Pause;
        else
            return std::nullopt;
    }
    return b;
}

std::string Number(float v) {
    char text[32];
    // Nine significant digits are enough for a float to come back as exactly the same value.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

// A whole number written in plain digits; anything else (signs, spaces, too large) is nothing.
template <class T>
std::optional<T> Whole(std::string_view text) {
    T value{};
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end is compared too; otherwise
    // "12x" would pass as 12.
    if (text.empty() || problem != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> Axis(std::string_view text) {
    float value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || problem != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // Written as a negation so that NaN is refused as well: each comparison with NaN is false.
    if (!(std::fabs(value) <= 1)) return std::nullopt;
    return value;
}

// At most `limit` + 1 words: one more than a line may hold is enough to refuse it.
std::vector<std::string_view> Words(std::string_view line, size_t limit = 4) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (words.size() <= limit) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string_view::npos) break;
        // The last word has no blank after it, so the search gives npos and min turns that into
        // the line's end. The words are views into the line and hold only as long as its text
        // does.
        const size_t end = std::min(line.find_first_of(" \t", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// Stores the reason if the caller wants one. Parse and Load call it before a comma and then return
// nullopt, which drops the false.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}
}  // namespace

std::string ReplayFile::ToText() const {
    std::ostringstream out;
    out << kMagic << "\nscene " << scene << "\nseed " << seed << "\n";
    if (handOver)
        out << "handover " << handOver->level << ' ' << handOver->gold << ' ' << handOver->gem << ' '
            << handOver->reward << ' ' << (handOver->replay ? 1 : 0) << "\n";
    if (heroLevel) out << "hero " << *heroLevel << "\n";
    out << "frames " << frames.size() << "\n";
    for (size_t i = 0; i < frames.size();) {
        // j runs to the first frame that differs, so three equal frames and then another one
        // become lines with counts 3 and 1.
        size_t j = i;
        while (j < frames.size() && frames[j] == frames[i]) ++j;
        out << (j - i) << ' ' << Number(frames[i].horizontal) << ' ' << Number(frames[i].vertical) << ' '
            << Buttons(frames[i].buttons) << '\n';
        i = j;
    }
    return out.str();
}

std::optional<ReplayFile> ReplayFile::Parse(std::string_view text, std::string* error) {
    // Checked before any parsing, so the work done on a text is bounded by its size.
    if (text.size() > kMaxBytes)
        return Fail(error, "is larger than " + std::to_string(kMaxBytes) + " bytes"), std::nullopt;
    ReplayFile file;
    // Compared only after the last line, so the "frames" line may stand before or after the frame
    // lines.
    std::optional<size_t> declared;
    size_t lineNumber = 0;
    const auto bad = [&](std::string why) {
        return Fail(error, "line " + std::to_string(lineNumber) + ": " + std::move(why)), std::nullopt;
    };
    std::string_view rest = text;
    bool first = true;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        // Without a further newline, end is npos and substr takes all that is left, so a last line
        // without a line break still counts.
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        ++lineNumber;
        // Accepts files with Windows line ends.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Tested before blank lines and # comments are skipped, so neither may come ahead of the
        // format line.
        if (first) {
            if (line != kMagic) return Fail(error, "not a replay file"), std::nullopt;
            first = false;
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        // Keywords are matched with their trailing space, and a line matching none of them is read
        // as a frame line. If a keyword occurs twice, the later line replaces the earlier value.
        if (line.starts_with("scene ")) {
            file.scene = std::string(line.substr(6));
        } else if (line.starts_with("seed ")) {
            const auto seed = Whole<uint32_t>(line.substr(5));
            if (!seed) return bad("the seed is not a whole number from 0 to 4294967295");
            file.seed = *seed;
        } else if (line.starts_with("handover ")) {
            // With a limit of 5, Words returns up to six, enough for the size check to notice a
            // surplus word.
            const std::vector<std::string_view> words = Words(line.substr(9), 5);
            // A missing word becomes nullopt, the same as a malformed one, so one condition covers
            // both.
            const auto value = [&](size_t i) { return i < words.size() ? Whole<int>(words[i]) : std::nullopt; };
            const auto level = value(0), gold = value(1), gem = value(2), reward = value(3), replay = value(4);
            if (words.size() != 5 || !level || !gold || !gem || !reward || !replay || *replay < 0 || *replay > 1)
                return bad("a handover line is <level> <gold> <gem> <reward> <replay 0 or 1>, whole numbers");
            file.handOver = ReplayHandOver{*level, *gold, *gem, *reward, *replay == 1};
        } else if (line.starts_with("hero ")) {
            const auto level = Whole<int>(line.substr(5));
            if (!level || *level < 1 || *level > kMaxHeroLevel)
                return bad("the hero's level is not a whole number from 1 to " + std::to_string(kMaxHeroLevel));
            file.heroLevel = *level;
        } else if (line.starts_with("frames ")) {
            declared = Whole<size_t>(line.substr(7));
            if (!declared || *declared > kMaxFrames)
                return bad("the frame count is not a whole number up to " + std::to_string(kMaxFrames));
        } else {
            const std::vector<std::string_view> words = Words(line);
            if (words.size() != 4) return bad("a frame line is <count> <horizontal> <vertical> <buttons>");
            const auto count = Whole<size_t>(words[0]);
            // The count is compared with the room left, before anything is inserted. The
            // subtraction cannot wrap, since the frames held never exceed the limit. With 431990
            // of 432000 frames held, a count of 10 passes and 11 is refused, so a short line
            // cannot ask for a huge allocation.
            if (!count || *count == 0 || *count > kMaxFrames - file.frames.size())
                return bad("the repeat count is not a whole number from 1 to the " + std::to_string(kMaxFrames) +
                           " frames a replay may hold");
            const auto horizontal = Axis(words[1]);
            const auto vertical = Axis(words[2]);
            const auto buttons = ParseButtons(std::string(words[3]));
            if (!horizontal || !vertical) return bad("an axis is not a number from -1 to 1");
            if (!buttons) return bad("the buttons are not \"-\" or letters of JATP");
            file.frames.insert(file.frames.end(), *count, ReplayFrame{*horizontal, *vertical, *buttons});
        }
    }
    // An empty text never enters the loop, so the format line is still outstanding here.
    if (first) return Fail(error, "not a replay file"), std::nullopt;
    if (file.scene.empty()) return Fail(error, "the replay names no scene"), std::nullopt;
    // A missing "frames" line counts as zero: frame lines without it are refused, while a replay
    // with no frames at all passes. The comparison also catches a file that was cut off between
    // lines.
    const size_t frames = declared.value_or(0);
    if (frames != file.frames.size())
        return Fail(error, "the replay declares " + std::to_string(frames) + " frames but holds " +
                               std::to_string(file.frames.size())),
               std::nullopt;
    return file;
}

std::optional<ReplayFile> ReplayFile::Load(const std::filesystem::path& path, std::string* error) {
    // The caller names the file in front of the reason.
    std::string why;
    // Uses the same limit as Parse, so a file that is too large is refused at the reading stage.
    const std::optional<std::string> text = qe::BoundedFile::Read(path, kMaxBytes, &why);
    if (!text) return Fail(error, why), std::nullopt;
    return Parse(*text, error);
}

bool ReplayFile::Save(const std::filesystem::path& path) const {
    // Binary mode keeps '\n' as written on each platform; trunc discards what the file held
    // before.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << ToText();
    return static_cast<bool>(out);
}
