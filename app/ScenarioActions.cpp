/*
 * Carries out the scenario commands that act on the game: keys, pad, taps, replays, pictures and
 * stored values. Check vets a command's arguments without playing it; input goes to _player and
 * reaches the game when Tick steps the world. Tap, Replay and Screenshot return false on failure
 * and leave the reason in seen. A started replay outlives its command: Replay sets _replay and
 * _replayInput, and later calls of Tick advance and finally drop them.
 */
#include "app/ScenarioRunner.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "app/AppOptions.h"
#include "app/ScenarioChecks.h"
#include "app/ScreenSize.h"
#include "core/DataManager.h"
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

namespace {

// A tap waits this long for its target to be shown and tappable, as a player waits for a popup to open.
constexpr double kTapPatienceSeconds = 3;

}  // namespace

// Looks beside _file first, then in the working directory, then in the resources. With _file
// "tests/a.txt", the name "run" means "tests/run" if that exists. The last answer is not tested
// for existence, so the caller's load reports a missing file.
fs::path ScenarioRunner::Beside(const std::string& name) const {
    const fs::path path(name);
    if (path.is_absolute()) return path;
    std::error_code ec;
    const fs::path here = _file.parent_path() / path;
    if (fs::exists(here, ec)) return here;
    if (fs::exists(path, ec)) return path;
    return qe::Resources::PathOf(name);
}

// Only the first key bound to the action is used; SDL_SCANCODE_UNKNOWN stands for an action
// without keys, which Check turns into an error.
int ScenarioRunner::ScancodeOf(const std::string& action) const {
    const auto& keys = const_cast<qe::InputSystem&>(_input).Bindings().Keys(ScenarioScript::ActionButton(action));
    return keys.empty() ? SDL_SCANCODE_UNKNOWN : keys.front();
}

// The result is why.empty(), so why must be empty on entry or a good command fails. Verbs without
// a case pass.
bool ScenarioRunner::Check(const ScenarioCommand& c, std::string& why) {
    switch (c.verb) {
        case Verb::Key:
            if (SDL_GetScancodeFromName(c.args[0].c_str()) == SDL_SCANCODE_UNKNOWN)
                why = "unknown key '" + c.args[0] + "'";
            break;
        case Verb::Pad:
            if (SDL_GameControllerGetButtonFromString(c.args[0].c_str()) == SDL_CONTROLLER_BUTTON_INVALID)
                why = "unknown controller button '" + c.args[0] + "' (a, b, x, y, back, start, dpup, dpdown ...)";
            break;
        case Verb::UntilScene:
        case Verb::ExpectScene:
            if (!_world.Scenes().Has(c.args[0])) why = "no scene is called '" + c.args[0] + "'";
            break;
        case Verb::Replay: {
            std::string error;
            // The whole file is read and dropped again, so a malformed recording is found here and
            // not in the middle of a run.
            if (!ReplayFile::Load(Beside(c.args[0]), &error)) why = error;
            break;
        }
        case Verb::Press:
        case Verb::Hold:
        case Verb::Release:
            if (ScancodeOf(c.args[0]) == SDL_SCANCODE_UNKNOWN) why = "no key is bound to '" + c.args[0] + "'";
            break;
        default:
            break;
    }
    return why.empty();
}

// The key is down for one frame and up for the next, so a press takes two frames.
void ScenarioRunner::KeyPress(int scancode) {
    _player.Key(scancode, true);
    Tick();
    _player.Key(scancode, false);
    Tick();
}

void ScenarioRunner::PadPress(int button) {
    _player.PadButton(button, true);
    Tick();
    _player.PadButton(button, false);
    Tick();
}

void ScenarioRunner::Tick() {
    _player.BeforeFrame();
    if (_replayInput) {
        // Tested before Advance, so the frame after the last recorded one already runs on ordinary
        // input. The override goes first because it points at _replayInput, which in turn was
        // built from _replay's frames.
        if (_replayInput->Finished()) {
            kit::InputManager::SetSourceOverride(nullptr);
            _replayInput.reset();
            _replay.reset();
        } else {
            _replayInput->Advance();
        }
    }
    _world.Tick();
}

// Retries until the target is found, has settled and is uncovered, or patience runs out. Only then
// does it press, at the point the last try accepted.
bool ScenarioRunner::Tap(const std::string& target, bool finger, std::string& seen) {
    std::optional<qe::Vec2> at, before;
    std::string covered;
    const bool shown = Until(kTapPatienceSeconds, [&] {
        at.reset();
        const ScenarioTargets targets = Targets();
        const auto* e = targets.Find(target, true);
        if (!e) return false;
        // A finger lands on a button once it has settled: one that still springs or slides in may move away
        // before the press ends.
        const bool settled = before && (e->center - *before).Length() < 1;
        // Kept on an unsettled try too, so each try compares with the one before: centers at x
        // 100, 104 and 104.5 settle on the third. The first sighting never counts as settled.
        before = e->center;
        if (!settled) return false;
        // Something drawn over it (a blocker, a transition, an overlay) would take the press a player makes there.
        const auto hit = qe::UiHit::At(_world, e->center, qe::RenderSystem::Of(_world).Viewport());
        // The hit may be a label or icon inside the button, so the walk up the parents looks for
        // the handler's owner. If it is not among them, at stays empty and the try fails.
        for (qe::SceneObject* o = hit ? hit->node.object : nullptr; o; o = o->Parent())
            if (o == &e->handler->Owner()) at = e->center;
        covered = hit ? hit->node.object->Name() : std::string();
        return at.has_value();
    });
    if (!shown) {
        const ScenarioTargets targets = Targets();
        if (targets.Find(target, true))
            seen = "'" + target + "' is covered by '" + covered + "'";
        else
            seen = (targets.Find(target, false) ? "'" + target + "' is shown but cannot be tapped; "
                                                : "no '" + target + "'; ") +
                   targets.Describe(true);
        return false;
    }
    // Through the UI event system, as the mouse or a finger gives it: press there, let go on the next frame.
    const qe::Vec2 viewport = qe::RenderSystem::Of(_world).Viewport();
    // 0 neither presses nor lets go, 1 presses and -1 lets go. The first two share a frame.
    _player.Pointer(*at, finger, 0, viewport);
    _player.Pointer(*at, finger, 1, viewport);
    Tick();
    _player.Pointer(*at, finger, -1, viewport);
    Tick();
    return true;
}

// Only sets the replay up; the recorded input is played by the calls of Tick that follow.
bool ScenarioRunner::Replay(const std::string& name, std::string& seen) {
    std::string error;
    auto replay = ReplayFile::Load(Beside(name), &error);
    if (!replay) {
        seen = error;
        return false;
    }
    // As the recording began: the level loaded afresh with the recorded seed. A level the scenario started
    // from the map keeps what the map handed over and the hero the scenario's player has; otherwise the
    // recording's hand-over values and hero stand in for them.
    _replay = std::make_unique<ReplayFile>(std::move(*replay));
    // Read once before the load, so that the hand-over before it and the hero after it follow the
    // same choice.
    const bool fromMap = DataManager::LevelSelect != 0;
    if (!fromMap) LevelReplay::ApplyHandOver(*_replay);
    _replayInput = std::make_unique<ReplayInput>(_replay->frames);
    kit::InputManager::SetSourceOverride(_replayInput.get());
    // Seeded before the load, so that random numbers drawn while the level loads repeat as well.
    qe::Random::Seed(_replay->seed);
    if (!_world.Scenes().Load(_replay->scene)) {
        seen = "cannot load " + _replay->scene;
        return false;
    }
    if (!fromMap) LevelReplay::ApplyHero(_world, _replay->heroLevel);
    return true;
}

// Draws the world as it stands, without a Tick, so taking a picture does not move the game on.
bool ScenarioRunner::Screenshot(const ScenarioCommand& c, std::string& seen) {
    auto& graphics = qe::RenderSystem::Of(_world);
    const qe::Vec2 before = graphics.Viewport();
    std::optional<ScreenSize> size;
    if (c.args.size() > 1) size = ParseScreenSize(c.args[1]);
    const int w = size ? size->width : static_cast<int>(before.x);
    const int h = size ? size->height : static_cast<int>(before.y);
    qe::OffscreenTarget target(w, h);
    if (!target.Valid()) {
        seen = "cannot make a " + std::to_string(w) + "x" + std::to_string(h) + " picture";
        return false;
    }
    // The frame is built for the picture's size. The old viewport is put back before saving, so a
    // failed write cannot leave later taps working with the wrong one.
    graphics.SetViewport(target.Size());
    qe::DrawList list;
    graphics.BuildFrame(_world, list);
    target.Draw(list, graphics.Textures(), graphics.FrameClearColor(_world));
    graphics.SetViewport(before);
    if (!target.SavePng(c.args[0])) {
        seen = "cannot write " + c.args[0];
        return false;
    }
    std::cout << "wrote " << c.args[0] << " (" << w << "x" << h << ")\n";
    return true;
}

// The arguments are key, type and value; a type other than int or float stores text. Numbers are
// read as far as they go: "12abc" stores 12 and "abc" stores 0.
void ScenarioRunner::SetStore(const ScenarioCommand& c) {
    const std::string& key = c.args[0];
    if (c.args[1] == "int")
        qe::Store::SetInt(key, static_cast<int>(std::strtol(c.args[2].c_str(), nullptr, 10)));
    else if (c.args[1] == "float")
        qe::Store::SetFloat(key, std::strtof(c.args[2].c_str(), nullptr));
    else
        qe::Store::SetString(key, c.args[2]);
}
