#include "app/ScenarioRun.h"

#include <SDL.h>
#include <stdlib.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/AppOptions.h"
#include "app/Platform.h"
#include "app/ScenarioTargets.h"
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
#include "scenario/ScenarioScript.h"
#include "services/AdsDebugKeys.h"
#include "services/ServicesStartup.h"
#include "services/UiAdOverlay.h"

namespace fs = std::filesystem;
using Verb = ScenarioCommand::Verb;

namespace {

constexpr double kFrameRate = 60;
// A tap waits this long for its target to be shown and tappable, as a player waits for a popup to open.
constexpr double kTapPatienceSeconds = 3;

long FramesFor(double seconds) { return static_cast<long>(std::ceil(seconds * kFrameRate - 1e-6)); }

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        if (text.size() > ScenarioScript::kMaxBytes) break;  // the reader refuses it, naming the size
    }
    return text;
}

std::string StoredAsText(const qe::StoreValue& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i) + " (int)";
    if (const float* f = std::get_if<float>(&value)) {
        std::ostringstream out;
        out << *f << " (float)";
        return out.str();
    }
    return "'" + std::get<std::string>(value) + "' (text)";
}

// Texts compare with line breaks and runs of blanks as one space, so a scenario line can hold a wrapped text.
std::string OneLine(std::string_view text) {
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
        if (!blank)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

bool SameNumber(double a, double b) { return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(b)); }

std::optional<double> Number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Whether a stored value reads as VALUE; `seen` says what is there otherwise.
bool StoreHolds(const std::string& key, const std::string& expected, std::string& seen) {
    const qe::StoreValue* value = qe::Store::Backend().Find(key);
    if (!value) {
        seen = key + " is not stored";
        return false;
    }
    bool same = false;
    if (const int* i = std::get_if<int>(value)) {
        const auto n = Number(expected);
        same = n && SameNumber(*i, *n);
    } else if (const float* f = std::get_if<float>(value)) {
        const auto n = Number(expected);
        same = n && SameNumber(*f, *n);
    } else {
        same = std::get<std::string>(*value) == expected;
    }
    if (!same) seen = key + " is " + StoredAsText(*value);
    return same;
}

// PATH is dot-separated members and array indexes ("items.0.count"), or a JSON pointer ("/items/0/count").
bool JsonHolds(const std::string& key, const std::string& path, const std::string& expected, std::string& seen) {
    const std::string text = qe::Store::GetString(key);
    if (text.empty()) {
        seen = key + " holds no text";
        return false;
    }
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        seen = key + " is not JSON";
        return false;
    }
    const nlohmann::json* node = &doc;
    std::string pointer = path;
    if (pointer.empty() || pointer[0] != '/') {
        for (char& c : pointer)
            if (c == '.') c = '/';
        pointer = "/" + pointer;
    }
    std::istringstream parts(pointer.substr(1));
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (node->is_object() && node->contains(part)) {
            node = &(*node)[part];
        } else if (node->is_array() && !part.empty() && part.find_first_not_of("0123456789") == std::string::npos &&
                   part.size() < 9 && std::stoul(part) < node->size()) {
            node = &(*node)[std::stoul(part)];
        } else {
            seen = key + " has no " + path;
            return false;
        }
    }
    bool same = false;
    if (node->is_number()) {
        const auto n = Number(expected);
        same = n && SameNumber(node->get<double>(), *n);
    } else if (node->is_string()) {
        same = node->get<std::string>() == expected;
    } else {
        same = node->dump() == expected;
    }
    if (!same) seen = key + " " + path + " is " + node->dump();
    return same;
}

class ScenarioRunner final {
public:
    ScenarioRunner(const AppOptions& options, qe::World& world, fs::path file, std::vector<ScenarioCommand> commands)
        : _options(options),
          _world(world),
          _file(std::move(file)),
          _commands(std::move(commands)),
          _input(qe::InputSystem::Of(world)) {}
    ~ScenarioRunner() { kit::InputManager::SetSourceOverride(nullptr); }

    int Run();

private:
    bool Check(const ScenarioCommand& c, std::string& why);
    bool Step(const ScenarioCommand& c, std::string& seen);
    void Tick();
    void Ticks(long n) {
        for (long i = 0; i < n && !_world.QuitRequested(); ++i) Tick();
    }
    // Ticks until `holds` is true, for at most `seconds`; true when it held.
    template <class Pred>
    bool Until(double seconds, Pred&& holds) {
        const long limit = FramesFor(seconds);
        for (long i = 0; !holds(); ++i) {
            if (i >= limit || _world.QuitRequested()) return false;
            Tick();
        }
        return true;
    }
    void Key(int scancode, bool down);
    int ScancodeOf(const std::string& action) const;
    bool Tap(const std::string& target, bool finger, std::string& seen);
    void Pointer(qe::Vec2 at, bool finger, int change);
    void PadButton(int button, bool down);
    bool Replay(const std::string& name, std::string& seen);
    bool Screenshot(const ScenarioCommand& c, std::string& seen);
    void SetStore(const ScenarioCommand& c);
    ScenarioTargets Targets() { return ScenarioTargets(_world, qe::RenderSystem::Of(_world).Viewport()); }
    fs::path Beside(const std::string& name) const;

    struct Held {
        int scancode = 0;
        long framesLeft = -1;  // -1: until released
    };

    const AppOptions& _options;
    qe::World& _world;
    fs::path _file;
    std::vector<ScenarioCommand> _commands;
    qe::InputSystem& _input;
    std::vector<Held> _held;
    std::unique_ptr<ReplayFile> _replay;
    std::unique_ptr<ReplayInput> _replayInput;
};

fs::path ScenarioRunner::Beside(const std::string& name) const {
    const fs::path path(name);
    if (path.is_absolute()) return path;
    std::error_code ec;
    const fs::path here = _file.parent_path() / path;
    if (fs::exists(here, ec)) return here;
    if (fs::exists(path, ec)) return path;
    return qe::Resources::PathOf(name);
}

int ScenarioRunner::ScancodeOf(const std::string& action) const {
    const auto& keys = const_cast<qe::InputSystem&>(_input).Bindings().Keys(ScenarioScript::ActionButton(action));
    return keys.empty() ? SDL_SCANCODE_UNKNOWN : keys.front();
}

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

void ScenarioRunner::Key(int scancode, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    _input.HandleEvent(e);
}

void ScenarioRunner::Tick() {
    for (Held& h : _held)
        if (h.framesLeft == 0) Key(h.scancode, false);
    std::erase_if(_held, [](const Held& h) { return h.framesLeft == 0; });
    for (Held& h : _held)
        if (h.framesLeft > 0) --h.framesLeft;
    if (_replayInput) {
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

// The scripted controller's instance id: any number SDL would not give a real one this early.
constexpr int kScriptedPad = 4711;

void ScenarioRunner::PadButton(int button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = kScriptedPad;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    _input.HandleEvent(e);
}

// change: 1 down, -1 up, 0 a move (the mouse only).
void ScenarioRunner::Pointer(qe::Vec2 at, bool finger, int change) {
    SDL_Event e{};
    if (finger) {
        const qe::Vec2 view = qe::RenderSystem::Of(_world).Viewport();
        if (change == 0) return;
        e.type = change > 0 ? SDL_FINGERDOWN : SDL_FINGERUP;
        e.tfinger.fingerId = 1;
        e.tfinger.x = at.x / view.x;
        e.tfinger.y = at.y / view.y;
    } else if (change == 0) {
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<int>(at.x);
        e.motion.y = static_cast<int>(at.y);
    } else {
        e.type = change > 0 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = change > 0 ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<int>(at.x);
        e.button.y = static_cast<int>(at.y);
    }
    _input.HandleEvent(e);
}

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
        before = e->center;
        if (!settled) return false;
        // Something drawn over it (a blocker, a transition, an overlay) would take the press a player makes there.
        const auto hit = qe::UiHit::At(_world, e->center, qe::RenderSystem::Of(_world).Viewport());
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
    Pointer(*at, finger, 0);
    Pointer(*at, finger, 1);
    Tick();
    Pointer(*at, finger, -1);
    Tick();
    return true;
}

bool ScenarioRunner::Replay(const std::string& name, std::string& seen) {
    std::string error;
    auto replay = ReplayFile::Load(Beside(name), &error);
    if (!replay) {
        seen = error;
        return false;
    }
    // As the recording began: the level loaded afresh with the recorded seed and hand-over values.
    _replay = std::make_unique<ReplayFile>(std::move(*replay));
    LevelReplay::ApplyHandOver(*_replay);
    _replayInput = std::make_unique<ReplayInput>(_replay->frames);
    kit::InputManager::SetSourceOverride(_replayInput.get());
    qe::Random::Seed(_replay->seed);
    if (!_world.Scenes().Load(_replay->scene)) {
        seen = "cannot load " + _replay->scene;
        return false;
    }
    return true;
}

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

void ScenarioRunner::SetStore(const ScenarioCommand& c) {
    const std::string& key = c.args[0];
    if (c.args[1] == "int")
        qe::Store::SetInt(key, static_cast<int>(std::strtol(c.args[2].c_str(), nullptr, 10)));
    else if (c.args[1] == "float")
        qe::Store::SetFloat(key, std::strtof(c.args[2].c_str(), nullptr));
    else
        qe::Store::SetString(key, c.args[2]);
}

bool ScenarioRunner::Step(const ScenarioCommand& c, std::string& seen) {
    const std::string& scene = _world.Scenes().ActiveName();
    switch (c.verb) {
        case Verb::Wait:
            Ticks(FramesFor(c.seconds));
            return true;
        case Verb::Frames:
            Ticks(c.frames);
            return true;
        case Verb::Tap:
        case Verb::Touch:
            return Tap(c.args[0], c.verb == Verb::Touch, seen);
        case Verb::Pad: {
            const int button = SDL_GameControllerGetButtonFromString(c.args[0].c_str());
            PadButton(button, true);
            Tick();
            PadButton(button, false);
            Tick();
            return true;
        }
        case Verb::Unplug: {
            SDL_Event e{};
            e.type = SDL_CONTROLLERDEVICEREMOVED;
            e.cdevice.which = kScriptedPad;
            _input.HandleEvent(e);
            Tick();
            return true;
        }
        case Verb::Press: {
            const int code = ScancodeOf(c.args[0]);
            Key(code, true);
            Ticks(std::max(1L, FramesFor(c.seconds)));
            Key(code, false);
            Tick();
            return true;
        }
        case Verb::Hold:
            Key(ScancodeOf(c.args[0]), true);
            _held.push_back({ScancodeOf(c.args[0]), c.secondsGiven ? std::max(1L, FramesFor(c.seconds)) : -1});
            return true;
        case Verb::Release:
            std::erase_if(_held, [&](const Held& h) { return h.scancode == ScancodeOf(c.args[0]); });
            Key(ScancodeOf(c.args[0]), false);
            return true;
        case Verb::Key: {
            const int code = SDL_GetScancodeFromName(c.args[0].c_str());
            Key(code, true);
            Tick();
            Key(code, false);
            Tick();
            return true;
        }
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
            if (Until(c.seconds, [&] { return Targets().Find(c.args[0], false) != nullptr; })) return true;
            seen = "after " + std::to_string(static_cast<int>(c.seconds)) + " s no '" + c.args[0] + "'; " +
                   Targets().Describe(false);
            return false;
        case Verb::ExpectScene:
            if (scene == c.args[0]) return true;
            seen = "the scene is '" + scene + "'";
            return false;
        case Verb::ExpectVisible:
            if (Targets().Find(c.args[0], false)) return true;
            seen = "no '" + c.args[0] + "'; " + Targets().Describe(false);
            return false;
        case Verb::ExpectHidden:
            if (!Targets().Find(c.args[0], false)) return true;
            seen = "'" + c.args[0] + "' is shown";
            return false;
        case Verb::ExpectSelected: {
            const ScenarioTargets targets = Targets();
            const qe::UiSelectable* selected = qe::UiEventSystem::Of(_world).Selected();
            const auto* wanted = targets.Find(c.args[0], true);
            if (selected && wanted && wanted->handler == selected) return true;
            const auto* shown = selected ? targets.Of(&selected->Owner()) : nullptr;
            seen = !selected ? "nothing is selected"
                   : shown   ? "'" + shown->name + "'" + (shown->label.empty() ? "" : " '" + shown->label + "'") +
                                 " is selected"
                           : "'" + selected->Owner().Name() + "' is selected, not shown";
            return false;
        }
        case Verb::ExpectText: {
            const ScenarioTargets targets = Targets();
            const auto* e = targets.Find(c.args[0], false);
            if (!e) {
                seen = "no '" + c.args[0] + "'; " + targets.Describe(false);
                return false;
            }
            const std::string text = targets.TextOf(*e);
            if (OneLine(text) == OneLine(c.args[1])) return true;
            seen = "it shows '" + text + "'";
            return false;
        }
        case Verb::ExpectStore:
            return StoreHolds(c.args[0], c.args[1], seen);
        case Verb::ExpectJson:
            return JsonHolds(c.args[0], c.args[1], c.args[2], seen);
        case Verb::SetStore:
            SetStore(c);
            return true;
        case Verb::SetService:
            return true;  // applied when the services started
        case Verb::Replay:
            return Replay(c.args[0], seen);
        case Verb::Screenshot:
            return Screenshot(c, seen);
    }
    return true;
}

int ScenarioRunner::Run() {
    // The bindings a window run would read (a scenario run writes no defaults there).
    std::error_code ec;
    if (!_input.bindingsFile.empty() && fs::exists(_input.bindingsFile, ec))
        _input.Bindings().Load(_input.bindingsFile);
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
        const qe::Vec2 pixels{static_cast<float>(size->width), static_cast<float>(size->height)};
        qe::RenderSystem::Of(_world).SetViewport(pixels);
        _input.SetDisplay(pixels, pixels);
    }
    // Lines that set the store before anything else are the save the game starts with.
    size_t next = 0;
    for (; next < _commands.size() &&
           (_commands[next].verb == Verb::SetStore || _commands[next].verb == Verb::SetService);
         ++next)
        if (_commands[next].verb == Verb::SetStore) SetStore(_commands[next]);
    qe::Store::Commit();
    GameSettings::Apply(_world);
    if (!_world.Scenes().Load(_options.scene)) {
        std::cerr << "quorrel: unknown scene '" << _options.scene << "'\n";
        return 2;
    }
    Tick();  // the scene's first frame: what it shows before anyone could touch it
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

}  // namespace

std::optional<ScenarioScript> ReadScenario(const fs::path& file) {
    const auto text = ReadFile(file);
    if (!text) {
        std::cerr << "quorrel: cannot read " << file.string() << "\n";
        return std::nullopt;
    }
    ScenarioScript script = ScenarioScript::Parse(*text);
    if (script.Ok()) return script;
    std::string line;
    std::istringstream lines(*text);
    for (int i = 0; i < script.errorLine && std::getline(lines, line); ++i) {
    }
    if (line.size() > 200) line = line.substr(0, 200) + "...";
    std::cerr << file.string() << ":" << script.errorLine << ": " << line << ": " << script.error << "\n";
    return std::nullopt;
}

void StartScenarioServices(const AppOptions& options, qe::World& world, const ScenarioScript& script) {
    const fs::path dir = ResolveDataDirectory(options.dataDir);
    ServicesStartup::Launch launch;
    launch.settings = ServiceSettings::Load(dir);
    nlohmann::json overrides = nlohmann::json::object();
    for (const ScenarioCommand& c : script.commands) {
        if (c.verb != Verb::SetService) continue;
        // A value that reads as JSON (a number, true, a quoted text) is taken as such, anything else as a text.
        const auto value = nlohmann::json::parse(c.args[1], nullptr, false);
        overrides[c.args[0]] = value.is_discarded() ? nlohmann::json(c.args[1]) : value;
    }
    std::vector<std::string> problems;
    if (!overrides.empty()) launch.settings.Apply(overrides.dump(), problems);
    for (const std::string& p : problems) std::cerr << "quorrel: set service: " << p << "\n";
    launch.saveFile = dir / "quorrel.db";
    launch.remoteConfigUrl = options.remoteConfig;
    launch.adView = UiAdOverlay::Create(world);
    ServicesStartup::Install(world, launch);
    AdsDebugKeys::Install(world);
}

int RunScenario(const AppOptions& options, qe::World& world, ScenarioScript script) {
    return ScenarioRunner(options, world, *options.scenario, std::move(script.commands)).Run();
}

ScenarioScratch::ScenarioScratch() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "quorrel-scenario-XXXXXX").string();
    if (ec) return;
    if (mkdtemp(pattern.data())) _dir = fs::path(pattern);
}

ScenarioScratch::~ScenarioScratch() {
    std::error_code ec;
    if (_dir) fs::remove_all(*_dir, ec);
}
