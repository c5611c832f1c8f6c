/*
 * Plays a list of scenario commands against the game world and turns the outcome into an exit
 * code. Run checks the commands up front, writes the leading store lines, loads the scene and then
 * passes the remaining commands one by one to Step, which sends checks to Expect and the rest to
 * Act. Act moves the game on through Tick, while Expect looks at the current state without running
 * a frame. A command that fails describes what it found in `seen`, and Run prints that with the
 * line and stops. Elements on the screen are looked up through a ScenarioTargets built anew for
 * each question.
 */
#include "app/ScenarioRunner.h"

#include <cmath>

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "app/AppOptions.h"
#include "app/ScenarioChecks.h"
#include "app/ScreenSize.h"
#include "core/GameSettings.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiHit.h"
#include "engine/ui/UiSelectable.h"
#include "kit/InputManager.h"
#include "level/LevelReplay.h"
#include "level/ReplayFile.h"
#include "level/ReplayInput.h"

namespace fs = std::filesystem;
using Verb = ScenarioCommand::Verb;

// Rounds up, so a wait is never shorter than asked: 0.51 s is 30.6 frames and gives 31. The small
// subtraction keeps rounding noise in the product from adding a frame, so 0.5 s stays at 30; 0 s
// gives 0.
long ScenarioFrames(double seconds) { return static_cast<long>(std::ceil(seconds * 60 - 1e-6)); }

ScenarioRunner::ScenarioRunner(const AppOptions& options, qe::World& world, fs::path file,
                               std::vector<ScenarioCommand> commands)
    : _options(options),
      _world(world),
      _file(std::move(file)),
      _commands(std::move(commands)),
      _input(qe::InputSystem::Of(world)),
      _player(_input) {}

// The body runs before the members are destroyed, so the override is cleared while _replayInput
// still exists.
ScenarioRunner::~ScenarioRunner() { kit::InputManager::SetSourceOverride(nullptr); }

// A snapshot of the current frame. The elements that Find and Of return live inside it, so a
// caller that keeps such a pointer has to keep the snapshot in a local as well, as ExpectText
// does.
ScenarioTargets ScenarioRunner::Targets() { return ScenarioTargets(_world, qe::RenderSystem::Of(_world).Viewport()); }

bool ScenarioRunner::Quit() const { return _world.QuitRequested(); }

// Stops early once the game asks to quit, so fewer than n frames may run; Run then decides whether
// that is a failure.
void ScenarioRunner::Ticks(long n) {
    for (long i = 0; i < n && !Quit(); ++i) Tick();
}

bool ScenarioRunner::Step(const ScenarioCommand& c, std::string& seen) {
    switch (c.verb) {
        case Verb::ExpectScene:
        case Verb::ExpectVisible:
        case Verb::ExpectHidden:
        case Verb::ExpectSelected:
        case Verb::ExpectText:
        case Verb::ExpectStore:
        case Verb::ExpectJson:
            return Expect(c, seen);
        default:
            return Act(c, seen);
    }
}

bool ScenarioRunner::Act(const ScenarioCommand& c, std::string& seen) {
    switch (c.verb) {
        case Verb::Wait:
            Ticks(ScenarioFrames(c.seconds));
            return true;
        case Verb::Frames:
            Ticks(c.frames);
            return true;
        case Verb::Tap:
        case Verb::Touch:
            return Tap(c.args[0], c.verb == Verb::Touch, seen);
        case Verb::Press:
            _player.Key(ScancodeOf(c.args[0]), true);
            // At least one frame runs with the key down, even for 0 s; otherwise press and release
            // would both arrive before the game had a frame to notice them.
            Ticks(std::max(1L, ScenarioFrames(c.seconds)));
            _player.Key(ScancodeOf(c.args[0]), false);
            // One more frame with the key up, so the next command starts after the release has
            // been played.
            Tick();
            return true;
        case Verb::Hold:
            // No frame runs here: the key stays down while the following commands run theirs.
            // Without a given time it gets -1, which lasts until Release.
            _player.Hold(ScancodeOf(c.args[0]), c.secondsGiven ? std::max(1L, ScenarioFrames(c.seconds)) : -1);
            return true;
        case Verb::Release:
            _player.Release(ScancodeOf(c.args[0]));
            return true;
        case Verb::Key:
            KeyPress(SDL_GetScancodeFromName(c.args[0].c_str()));
            return true;
        case Verb::Pad:
            PadPress(SDL_GameControllerGetButtonFromString(c.args[0].c_str()));
            return true;
        case Verb::Unplug:
            _player.Unplug();
            Tick();
            return true;
        case Verb::UntilScene:
            // Once there, the scene's first frame runs too, so that what it sets up when it starts is shown.
            if (Until(c.seconds, [&] { return _world.Scenes().ActiveName() == c.args[0]; })) {
                Tick();
                return true;
            }
            seen = "after " + std::to_string(static_cast<int>(c.seconds)) + " s the scene is '" +
                   _world.Scenes().ActiveName() + "'";
            return false;
        case Verb::UntilVisible:
            // Until tests before its first tick, so an element already shown costs no frame. The
            // snapshot is rebuilt for each test because every tick can change the UI.
            if (Until(c.seconds, [&] { return Targets().Find(c.args[0], false) != nullptr; })) return true;
            seen = "after " + std::to_string(static_cast<int>(c.seconds)) + " s no '" + c.args[0] + "'; " +
                   Targets().Describe(false);
            return false;
        case Verb::SetStore:
            SetStore(c);
            return true;
        case Verb::SetService:
            return true;  // applied when the services started
        case Verb::Replay:
            return Replay(c.args[0], seen);
        case Verb::Screenshot:
            return Screenshot(c, seen);
        default:
            return true;
    }
}

bool ScenarioRunner::Expect(const ScenarioCommand& c, std::string& seen) {
    const std::string& scene = _world.Scenes().ActiveName();
    switch (c.verb) {
        case Verb::ExpectScene:
            if (scene == c.args[0]) return true;
            seen = "the scene is '" + scene + "'";
            return false;
        case Verb::ExpectVisible:
            if (Targets().Find(c.args[0], false)) return true;
            seen = "no '" + c.args[0] + "'; " + Targets().Describe(false);
            return false;
        case Verb::ExpectHidden:
            // A name that matches nothing counts as hidden, whether the element is faded out, off
            // the screen or not in the scene at all.
            if (!Targets().Find(c.args[0], false)) return true;
            seen = "'" + c.args[0] + "' is shown";
            return false;
        case Verb::ExpectSelected:
            return ExpectSelected(c.args[0], seen);
        case Verb::ExpectText:
            return ExpectText(c.args[0], c.args[1], seen);
        case Verb::ExpectStore:
            return StoreHolds(c.args[0], c.args[1], seen);
        case Verb::ExpectJson:
            return JsonHolds(c.args[0], c.args[1], c.args[2], seen);
        default:
            return true;
    }
}

bool ScenarioRunner::ExpectSelected(const std::string& target, std::string& seen) {
    // Held in a local because `wanted` and `shown` point into it.
    const ScenarioTargets targets = Targets();
    const qe::UiSelectable* selected = qe::UiEventSystem::Of(_world).Selected();
    const auto* wanted = targets.Find(target, true);
    // Compares the selectable a press would reach, not the object named, so the label inside a
    // button also stands for that button.
    if (selected && wanted && wanted->handler == selected) return true;
    // The selection can sit on an object that is not on the screen, so `shown` may be null while
    // `selected` is not; the messages below tell these cases apart.
    const auto* shown = selected ? targets.Of(&selected->Owner()) : nullptr;
    if (!selected)
        seen = "nothing is selected";
    else if (!shown)
        seen = "'" + selected->Owner().Name() + "' is selected, not shown";
    else
        seen = "'" + shown->name + "'" + (shown->label.empty() ? "" : " '" + shown->label + "'") + " is selected";
    return false;
}

bool ScenarioRunner::ExpectText(const std::string& target, const std::string& text, std::string& seen) {
    const ScenarioTargets targets = Targets();
    const auto* e = targets.Find(target, false);
    if (!e) {
        seen = "no '" + target + "'; " + targets.Describe(false);
        return false;
    }
    const std::string shown = targets.TextOf(*e);
    // Both sides are folded to single spaces, so a label broken over two lines as "Game" and
    // "over" equals "Game over". The failure message shows the text unfolded.
    if (OneLine(shown) == OneLine(text)) return true;
    seen = "it shows '" + shown + "'";
    return false;
}

int ScenarioRunner::Run() {
    // The bindings a window run would read (a scenario run writes no defaults there).
    std::error_code ec;
    if (!_input.bindingsFile.empty() && fs::exists(_input.bindingsFile, ec))
        _input.Bindings().Load(_input.bindingsFile);
    // Every command is checked before the store is written or a scene loaded, so a wrong name near
    // the end of the script gives exit code 2 without playing the lines before it.
    for (const ScenarioCommand& c : _commands) {
        std::string why;
        if (!Check(c, why)) {
            std::cerr << _file.string() << ":" << c.line << ": " << c.text << ": " << why << "\n";
            return 2;
        }
    }
    if (_options.size) {
        const auto size = ParseScreenSize(*_options.size);
        if (!size) {
            std::cerr << "quorrel: --size wants WIDTHxHEIGHT, e.g. 1920x1080\n";
            return 2;
        }
        // The same size goes to the renderer and to the input system, so that the layout and the
        // pointer positions refer to the same pixels.
        const qe::Vec2 pixels{static_cast<float>(size->width), static_cast<float>(size->height)};
        qe::RenderSystem::Of(_world).SetViewport(pixels);
        _input.SetDisplay(pixels, pixels);
    }
    // Lines that set the store before anything else are the save the game starts with.
    size_t next = 0;
    // Stops at the first command of another kind and leaves `next` there, so the main loop neither
    // repeats nor skips a line. "set service" lines are only stepped over here.
    for (; next < _commands.size() &&
           (_commands[next].verb == Verb::SetStore || _commands[next].verb == Verb::SetService);
         ++next)
        if (_commands[next].verb == Verb::SetStore) SetStore(_commands[next]);
    // The order matters: the leading values are written and committed before the settings are
    // applied and the scene loads, so both come after the save is in place.
    qe::Store::Commit();
    GameSettings::Apply(_world);
    if (!_world.Scenes().Load(_options.scene)) {
        std::cerr << "quorrel: unknown scene '" << _options.scene << "'\n";
        return 2;
    }
    Tick();  // the scene's first frame: what it shows before anyone could touch it
    // Store lines that come later in the script run here through Step, at their place between the
    // other commands.
    for (; next < _commands.size(); ++next) {
        const ScenarioCommand& c = _commands[next];
        std::string seen;
        if (!Step(c, seen)) {
            std::cerr << _file.string() << ":" << c.line << ": " << c.text << ": " << seen << "\n";
            return 1;
        }
        if (_world.QuitRequested() && next + 1 < _commands.size()) {
            const ScenarioCommand& after = _commands[next + 1];
            std::cerr << _file.string() << ":" << after.line << ": " << after.text << ": the game had quit\n";
            return 1;
        }
    }
    std::cout << _file.string() << ": " << _commands.size() << " lines held\n";
    return 0;
}
