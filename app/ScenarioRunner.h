#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ScenarioInput.h"
#include "app/ScenarioTargets.h"
#include "scenario/ScenarioScript.h"

struct AppOptions;
struct ReplayFile;
class ReplayInput;
namespace qe {
class InputSystem;
class World;
}  // namespace qe

// Whole frames of 1/60 s that cover this many seconds.
long ScenarioFrames(double seconds);

// Runs a scenario's commands against the game's world, one simulated frame at a time.
class ScenarioRunner final {
public:
    ScenarioRunner(const AppOptions& options, qe::World& world, std::filesystem::path file,
                   std::vector<ScenarioCommand> commands);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    int Run();

private:
    bool Check(const ScenarioCommand& c, std::string& why);
    bool Step(const ScenarioCommand& c, std::string& seen);
    void Tick();
    void Ticks(long n);
    bool Quit() const;
    // Ticks until `holds` is true, for at most `seconds`; true when it held.
    template <class Pred>
    bool Until(double seconds, Pred&& holds) {
        const long limit = ScenarioFrames(seconds);
        for (long i = 0; !holds(); ++i) {
            if (i >= limit || Quit()) return false;
            Tick();
        }
        return true;
    }
    // The player's side: input, waits and the other lines that change the game.
    bool Act(const ScenarioCommand& c, std::string& seen);
    // The checks: what the screen shows and the save holds.
    bool Expect(const ScenarioCommand& c, std::string& seen);
    // A key pressed and let go on the next frame; a controller button the same.
    void KeyPress(int scancode);
    void PadPress(int button);
    int ScancodeOf(const std::string& action) const;
    bool Tap(const std::string& target, bool finger, std::string& seen);
    bool ExpectSelected(const std::string& target, std::string& seen);
    bool ExpectText(const std::string& target, const std::string& text, std::string& seen);
    bool Replay(const std::string& name, std::string& seen);
    bool Screenshot(const ScenarioCommand& c, std::string& seen);
    void SetStore(const ScenarioCommand& c);
    ScenarioTargets Targets();
    std::filesystem::path Beside(const std::string& name) const;

    const AppOptions& _options;
    qe::World& _world;
    std::filesystem::path _file;
    std::vector<ScenarioCommand> _commands;
    qe::InputSystem& _input;
    ScenarioInput _player;
    std::unique_ptr<ReplayFile> _replay;
    std::unique_ptr<ReplayInput> _replayInput;
};
