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

// A recorded run: the scene, the random seed and the input of every frame. As text, runs of equal frames
// share a line: "<count> <horizontal> <vertical> <buttons>" where buttons are letters J A T P or "-".
struct ReplayFile {
    // Two hours of play at 60 frames a second; a file or a frame line that would hold more is refused.
    static constexpr size_t kMaxFrames = 2 * 60 * 60 * 60;
    static constexpr size_t kMaxBytes = 4u << 20;

    std::string scene;
    uint32_t seed = 1;
    std::vector<ReplayFrame> frames;

    std::string ToText() const;
    // Nothing for text that is not a replay (the reason in `error`, with its line).
    static std::optional<ReplayFile> Parse(std::string_view text, std::string* error = nullptr);
    static std::optional<ReplayFile> Load(const std::filesystem::path& file, std::string* error = nullptr);
    bool Save(const std::filesystem::path& file) const;
};
