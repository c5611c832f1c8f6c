/*
 * Keeps, for each virtual button, a list of key scancodes and a list of controller buttons.
 * Defaults builds the starting tables, Load and MergeJson lay a player's file over them, and
 * ToJson and Save write them back as names. Edits draw a new stamp, by which the input system
 * notices that its own table is out of date.
 */
#include "engine/input/KeyBindings.h"

#include <SDL.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/BoundedFile.h"
#include "engine/BoundedJson.h"
#include "engine/Log.h"

namespace qe {
namespace {

// Returned by reference for unknown buttons, so it has to outlive the calls.
const std::vector<int> kNone;

std::vector<int> Codes(std::initializer_list<SDL_Scancode> list) { return {list.begin(), list.end()}; }
std::vector<int> Pad(std::initializer_list<SDL_GameControllerButton> list) { return {list.begin(), list.end()}; }

}  // namespace

// A code may stand under several buttons: Space is both Jump and Submit, and Escape both Pause and
// Cancel. Which one matters is left to whoever reads the buttons.
KeyBindings KeyBindings::Defaults() {
    KeyBindings b;
    b._keys = {{"Left", Codes({SDL_SCANCODE_LEFT, SDL_SCANCODE_A})},
               {"Right", Codes({SDL_SCANCODE_RIGHT, SDL_SCANCODE_D})},
               {"Up", Codes({SDL_SCANCODE_UP, SDL_SCANCODE_W})},
               {"Down", Codes({SDL_SCANCODE_DOWN, SDL_SCANCODE_S})},
               {"Jump", Codes({SDL_SCANCODE_SPACE, SDL_SCANCODE_K})},
               {"Attack", Codes({SDL_SCANCODE_J})},
               {"Throw", Codes({SDL_SCANCODE_L})},
               {"Pause", Codes({SDL_SCANCODE_ESCAPE, SDL_SCANCODE_B})},
               {"Submit", Codes({SDL_SCANCODE_RETURN, SDL_SCANCODE_SPACE, SDL_SCANCODE_KP_ENTER})},
               {"Cancel", Codes({SDL_SCANCODE_ESCAPE, SDL_SCANCODE_B})}};
    b._pad = {{"Left", Pad({SDL_CONTROLLER_BUTTON_DPAD_LEFT})}, {"Right", Pad({SDL_CONTROLLER_BUTTON_DPAD_RIGHT})},
              {"Up", Pad({SDL_CONTROLLER_BUTTON_DPAD_UP})},     {"Down", Pad({SDL_CONTROLLER_BUTTON_DPAD_DOWN})},
              {"Jump", Pad({SDL_CONTROLLER_BUTTON_A})},         {"Attack", Pad({SDL_CONTROLLER_BUTTON_X})},
              {"Throw", Pad({SDL_CONTROLLER_BUTTON_Y})},        {"Pause", Pad({SDL_CONTROLLER_BUTTON_START})},
              {"Submit", Pad({SDL_CONTROLLER_BUTTON_A})},       {"Cancel", Pad({SDL_CONTROLLER_BUTTON_B})}};
    return b;
}

const std::vector<int>& KeyBindings::Keys(std::string_view button) const {
    auto it = _keys.find(button);
    return it == _keys.end() ? kNone : it->second;
}

const std::vector<int>& KeyBindings::ControllerButtons(std::string_view button) const {
    auto it = _pad.find(button);
    return it == _pad.end() ? kNone : it->second;
}

// One counter serves every KeyBindings object, so two edits never share a stamp, even when made in
// different objects. It is atomic, so stamps may be drawn from several threads.
uint64_t KeyBindings::NextStamp() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

// Replaces the whole list; to add a key, pass the old ones along with it.
void KeyBindings::SetKeys(std::string button, std::vector<int> scancodes) {
    _stamp = NextStamp();
    _keys[std::move(button)] = std::move(scancodes);
}

void KeyBindings::SetControllerButtons(std::string button, std::vector<int> buttons) {
    _stamp = NextStamp();
    _pad[std::move(button)] = std::move(buttons);
}

// Buttons with keys come first, then those found only on the controller, so no name is listed
// twice.
std::vector<std::string> KeyBindings::ButtonNames() const {
    std::vector<std::string> names;
    for (const auto& [name, codes] : _keys) names.push_back(name);
    for (const auto& [name, codes] : _pad)
        if (!_keys.contains(name)) names.push_back(name);
    return names;
}

// Writes SDL's names instead of numbers, which MergeJson looks up again. A button with an empty
// list leaves no entry.
std::string KeyBindings::ToJson() const {
    nlohmann::json j;
    for (const auto& [name, codes] : _keys)
        for (int c : codes) j["keys"][name].push_back(SDL_GetScancodeName(static_cast<SDL_Scancode>(c)));
    for (const auto& [name, codes] : _pad)
        for (int c : codes)
            j["controller"][name].push_back(
                SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(c)));
    return j.dump(2);
}

// Merges by button, not by key: a file with only "Jump": ["Z"] under "keys" drops Space and K from
// Jump but leaves the other buttons, and Jump's controller button, as they were. Text that does
// not parse to an object changes nothing.
void KeyBindings::MergeJson(std::string_view text, std::string_view file) {
    const std::string where = file.empty() ? "input bindings" : "input bindings " + std::string(file);
    std::string why;
    // Two tables of lists of names: anything deeper or larger is not a bindings file.
    const auto parsed = ParseBoundedJson(text, JsonLimits{kMaxFileBytes, 4, 100'000}, &why);
    if (!parsed || !parsed->is_object()) {
        Log::Warning(where + ": " + (parsed ? std::string("not a JSON object") : "the text " + why) +
                     "; defaults kept");
        return;
    }
    const nlohmann::json& j = *parsed;
    _stamp = NextStamp();
    // Shared by both tables; `toCode` turns a name into its code, or a negative number when SDL
    // does not know it.
    auto read = [&where](const nlohmann::json& table, auto&& toCode, auto& into) {
        if (!table.is_object()) return;
        for (const auto& [name, list] : table.items()) {
            if (!list.is_array()) {
                Log::Warning(where + ": '" + name + "' is not a list of names; skipped");
                continue;
            }
            std::vector<int> codes;
            for (const auto& entry : list)
                if (entry.is_string()) {
                    const int code = toCode(entry.template get<std::string>());
                    // An unknown name costs only itself; the rest of the list still counts.
                    // Entries that are not strings are passed over silently.
                    if (code >= 0)
                        codes.push_back(code);
                    else
                        Log::Warning(where + ": unknown key or button '" + entry.template get<std::string>() + "'");
                }
            // Replaces the default list even when no entry was usable, which leaves the button
            // without codes in this table.
            into[name] = std::move(codes);
        }
    };
    if (j.contains("keys"))
        read(
            j.at("keys"),
            [](const std::string& n) {
                const SDL_Scancode s = SDL_GetScancodeFromName(n.c_str());
                // SDL's unknown scancode is 0, which would pass the check for negative codes, so
                // it is turned into -1. The controller lookup below already gives -1 for an
                // unknown name.
                return s == SDL_SCANCODE_UNKNOWN ? -1 : static_cast<int>(s);
            },
            _keys);
    if (j.contains("controller"))
        read(
            j.at("controller"),
            [](const std::string& n) { return static_cast<int>(SDL_GameControllerGetButtonFromString(n.c_str())); },
            _pad);
}

// True means that the file was read, not that its contents were accepted: MergeJson may still log
// a warning and keep the defaults. A missing file returns false without a log line, as nothing has
// been saved yet. With the error code, a failed existence check also counts as missing instead of
// throwing.
bool KeyBindings::Load(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return false;
    std::string why;
    const std::optional<std::string> text = BoundedFile::Read(file, kMaxFileBytes, &why);
    if (!text) {
        Log::Warning("input bindings " + file.string() + ": " + why + "; defaults kept");
        return false;
    }
    MergeJson(*text, file.string());
    return true;
}

// Overwrites the old file. If it cannot be opened, the write does nothing and the result is false.
bool KeyBindings::Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::trunc);
    out << ToJson() << "\n";
    return static_cast<bool>(out);
}

}  // namespace qe
