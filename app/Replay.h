#pragma once
#include <filesystem>
#include <optional>

#include "level/ReplayFile.h"

struct AppOptions;
class ReplayRecorder;
namespace qe {
class World;
}

// --play-replay: runs the recorded run headless, prints the outcome as the last line, and gives the exit
// code (0 only when the hero reached the victory point). With --screenshot it draws the run's frame --frames.
int PlayReplay(const AppOptions& options, qe::World& world);

// --record-replay: records from the scene's first frame; the file is written when the run ends.
class ReplayRecording final {
public:
    ReplayRecording(const AppOptions& options, qe::World& world);
    ~ReplayRecording();
    // The map's hand-over values and the hero's level the run started with, written into the recording.
    void SetHandOver(const std::optional<ReplayHandOver>& handOver, std::optional<int> heroLevel);
    ReplayRecording(const ReplayRecording&) = delete;
    ReplayRecording& operator=(const ReplayRecording&) = delete;

private:
    ReplayRecorder* _recorder = nullptr;
    std::filesystem::path _file;
};
