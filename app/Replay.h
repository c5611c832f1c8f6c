#pragma once
#include <filesystem>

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
    ReplayRecording(const ReplayRecording&) = delete;
    ReplayRecording& operator=(const ReplayRecording&) = delete;

private:
    ReplayRecorder* _recorder = nullptr;
    std::filesystem::path _file;
};
