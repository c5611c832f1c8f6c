#include "app/Replay.h"

#include <iostream>
#include <random>

#include "app/AppOptions.h"
#include "app/Screenshot.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "level/LevelReplay.h"
#include "level/ReplayRecorder.h"

int PlayReplay(const AppOptions& options, qe::World& world) {
    const std::filesystem::path& file = *options.playReplay;
    std::string error;
    const auto replay = ReplayFile::Load(file, &error);
    if (!replay) {
        std::cerr << "quorrel: " << file.string() << ": " << error << "\n";
        return 2;
    }
    if (!world.Scenes().Has(replay->scene)) {
        std::cerr << "quorrel: the replay's scene '" << replay->scene << "' does not exist\n";
        return 2;
    }
    if (options.screenshot) {
        LevelReplay::Play(world, *replay, 0, options.frames.value_or(1));
        AppOptions still = options;
        still.frames = 0;
        return RunScreenshot(still, world);
    }
    if (options.frames) {
        // A run cut at a frame, for tools that build a run piece by piece: where the hero is then.
        const ReplayOutcome outcome = LevelReplay::Play(world, *replay, 0, *options.frames);
        std::cout << outcome.State() << std::endl;
        return outcome.deaths == 0 ? 0 : 1;
    }
    // Long enough for the hero's exit walk and an interstitial before the victory popup.
    constexpr int kPopupFrames = 10 * 60;
    const ReplayOutcome outcome = LevelReplay::Play(world, *replay, 300, -1, kPopupFrames);
    std::cout << replay->scene << ": " << outcome.Describe() << "\n" << outcome.Summary() << std::endl;
    return outcome.Won() && outcome.victoryPopup ? 0 : 1;
}

ReplayRecording::ReplayRecording(const AppOptions& options, qe::World& world) {
    if (!options.recordReplay) return;
    _file = *options.recordReplay;
    _recorder = &world.AddSystem<ReplayRecorder>();
    _recorder->replay.scene = options.scene;
    // The seed is drawn again here and written down, so the replay starts from the very same random state.
    _recorder->replay.seed = options.seedGiven ? options.seed : std::random_device{}();
    qe::Random::Seed(_recorder->replay.seed);
}

void ReplayRecording::SetHandOver(const std::optional<ReplayHandOver>& handOver, std::optional<int> heroLevel) {
    if (!_recorder) return;
    _recorder->replay.handOver = handOver;
    _recorder->replay.heroLevel = heroLevel;
}

ReplayRecording::~ReplayRecording() {
    if (!_recorder) return;
    if (_recorder->replay.Save(_file))
        std::cout << "replay of " << _recorder->replay.frames.size() << " frames written to " << _file.string() << "\n";
    else
        std::cerr << "quorrel: cannot write the replay to " << _file.string() << "\n";
}
