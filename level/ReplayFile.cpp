#include "level/ReplayFile.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {
constexpr std::string_view kMagic = "quorrel-replay 1";

std::string Buttons(uint8_t b) {
    std::string s;
    if (b & ReplayFrame::Jump) s += 'J';
    if (b & ReplayFrame::Attack) s += 'A';
    if (b & ReplayFrame::Throw) s += 'T';
    if (b & ReplayFrame::Pause) s += 'P';
    return s.empty() ? "-" : s;
}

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
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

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
    out << "frames " << frames.size() << "\n";
    for (size_t i = 0; i < frames.size();) {
        size_t j = i;
        while (j < frames.size() && frames[j] == frames[i]) ++j;
        out << (j - i) << ' ' << Number(frames[i].horizontal) << ' ' << Number(frames[i].vertical) << ' '
            << Buttons(frames[i].buttons) << '\n';
        i = j;
    }
    return out.str();
}

std::optional<ReplayFile> ReplayFile::Parse(std::string_view text, std::string* error) {
    std::istringstream in{std::string(text)};
    std::string line;
    ReplayFile file;
    size_t declared = 0;
    if (!std::getline(in, line) || line != kMagic) return Fail(error, "not a replay file"), std::nullopt;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("scene ", 0) == 0)
            file.scene = line.substr(6);
        else if (line.rfind("seed ", 0) == 0)
            file.seed = static_cast<uint32_t>(std::stoul(line.substr(5)));
        else if (line.rfind("handover ", 0) == 0) {
            std::istringstream row(line.substr(9));
            ReplayHandOver h;
            int replayFlag = 0;
            std::string rest;
            if (!(row >> h.level >> h.gold >> h.gem >> h.reward >> replayFlag) || (row >> rest) || replayFlag < 0 ||
                replayFlag > 1)
                return Fail(error, "bad handover line: " + line), std::nullopt;
            h.replay = replayFlag == 1;
            file.handOver = h;
        } else if (line.rfind("frames ", 0) == 0)
            declared = std::stoul(line.substr(7));
        else {
            std::istringstream row(line);
            size_t count = 0;
            ReplayFrame frame;
            std::string buttons;
            if (!(row >> count >> frame.horizontal >> frame.vertical >> buttons) || count == 0)
                return Fail(error, "bad frame line: " + line), std::nullopt;
            const auto b = ParseButtons(buttons);
            if (!b || std::fabs(frame.horizontal) > 1 || std::fabs(frame.vertical) > 1)
                return Fail(error, "bad frame line: " + line), std::nullopt;
            frame.buttons = *b;
            file.frames.insert(file.frames.end(), count, frame);
        }
    }
    if (file.scene.empty()) return Fail(error, "the replay names no scene"), std::nullopt;
    if (declared != file.frames.size())
        return Fail(error, "the replay declares " + std::to_string(declared) + " frames but holds " +
                               std::to_string(file.frames.size())),
               std::nullopt;
    return file;
}

std::optional<ReplayFile> ReplayFile::Load(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(error, "cannot read " + path.string()), std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

bool ReplayFile::Save(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << ToText();
    return static_cast<bool>(out);
}
