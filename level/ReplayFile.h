#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The input of one frame of a recorded run: the two axes and the buttons held.
struct ReplayFrame {
    enum Button : uint8_t { Jump = 1, Attack = 2, Throw = 4, Pause = 8 };
    float horizontal = 0;
    float vertical = 0;
    uint8_t buttons = 0;
    bool operator==(const ReplayFrame&) const = default;
};

// What the map hands a level when it starts one (the level number, its rewards, whether it is a replay), so
// that a run started from the map replays as one.
struct ReplayHandOver {
    int level = 0;
    int gold = 0;
    int gem = 0;
    int reward = 0;
    bool replay = false;
    bool operator==(const ReplayHandOver&) const = default;
};

// A recorded run: the scene, the random seed and the input of every frame. As text, runs of equal frames
// share a line: "<count> <horizontal> <vertical> <buttons>" where buttons are letters J A T P or "-".
// An optional "handover <level> <gold> <gem> <reward> <0|1>" line keeps the map's hand-over values, and an
// optional "hero <level>" line the map hero's level (its attack, health and defence follow from it).
struct ReplayFile {
    // Two hours of play at 60 frames a second; a file or a frame line that would hold more is refused.
    static constexpr size_t kMaxFrames = 2 * 60 * 60 * 60;
    static constexpr size_t kMaxBytes = 4u << 20;

    std::string scene;
    uint32_t seed = 1;
    std::optional<ReplayHandOver> handOver;
    // The map hero's level the run was played with ("hero <level>"): a fresh hero upgraded that far.
    std::optional<int> heroLevel;
    static constexpr int kMaxHeroLevel = 50;
    std::vector<ReplayFrame> frames;

    std::string ToText() const;
    // Nothing for text that is not a replay (the reason in `error`, with its line).
    static std::optional<ReplayFile> Parse(std::string_view text, std::string* error = nullptr);
    static std::optional<ReplayFile> Load(const std::filesystem::path& file, std::string* error = nullptr);
    bool Save(const std::filesystem::path& file) const;
};
