/*
 * Splits text with colour tags into runs of one colour each. Parse goes from one '<' to the next
 * with a stack of colours, whose top applies to the text being read. Append extends the last run
 * when the colour has not changed, so neighbouring runs differ in colour. Plain uses the same
 * parser, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace qe {
namespace {

std::optional<Color> ParseHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Six digits leave the fourth byte at 255, so FFD700 becomes 255, 215, 0, 255.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        const auto r = std::from_chars(hex.data() + i * 2, hex.data() + i * 2 + 2, bytes[i], 16);
        // The end pointer must be checked too: "1G" converts without an error but stops after one
        // character.
        if (r.ec != std::errc{} || r.ptr != hex.data() + i * 2 + 2) return std::nullopt;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::optional<Color> ParseColor(std::string_view value) {
    // The size check keeps a lone quote from passing as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!value.empty() && value[0] == '#') return ParseHex(value.substr(1));
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"white", Color::FromBytes(255, 255, 255)}, {"black", Color::FromBytes(0, 0, 0)},
        {"red", Color::FromBytes(255, 0, 0)},       {"green", Color::FromBytes(0, 255, 0)},
        {"blue", Color::FromBytes(0, 0, 255)},      {"yellow", Color::FromBytes(255, 235, 4)},
        {"orange", Color::FromBytes(255, 165, 0)},  {"grey", Color::FromBytes(128, 128, 128)}};
    for (const Named& n : kNames)
        if (n.name == value) return n.color;
    return std::nullopt;
}

void Append(std::vector<TextRun>& runs, std::string_view text, Color color) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == color)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), color});
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    // The base colour stays at the bottom and is never popped, so back() is valid throughout.
    std::vector<Color> stack{base};
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            Append(runs, text.substr(i), stack.back());
            break;
        }
        Append(runs, text.substr(i, open - i), stack.back());
        const size_t close = text.find('>', open);
        if (close == std::string_view::npos) {
            Append(runs, text.substr(open), stack.back());
            break;
        }
        const std::string_view tag = text.substr(open + 1, close - open - 1);
        bool known = true;
        if (tag.starts_with("color=")) {
            if (auto c = ParseColor(tag.substr(6)))
                stack.push_back(*c);
            else
                known = false;
        } else if (tag == "/color") {
            if (stack.size() > 1)
                stack.pop_back();
            else
                known = false;
        } else if (tag != "b" && tag != "/b") {
            known = false;
        }
        if (!known) {
            // Only the '<' is written out, and the search resumes right behind it, so a tag
            // further on is still found: "<<b>x" gives "<x".
            Append(runs, "<", stack.back());
            i = open + 1;
            continue;
        }
        i = close + 1;
    }
    return runs;
}

std::string RichText::Plain(std::string_view text) {
    std::string out;
    for (const TextRun& run : Parse(text, Color::White())) out += run.text;
    return out;
}

}  // namespace qe
