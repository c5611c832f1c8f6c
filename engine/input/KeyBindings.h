#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qe {

// Which keys and controller buttons press each virtual button. SDL scancodes and controller button
// numbers; names read and written through SDL's own names ("Space", "a") in the settings file.
class KeyBindings final {
public:
    // Arrows and WASD move, Space or K jump, J attack, L throw, Escape and B pause or go back,
    // Return and Space submit; on a controller A jumps and submits, X attacks, Y throws, B cancels, Start pauses.
    static KeyBindings Defaults();

    const std::vector<int>& Keys(std::string_view button) const;
    const std::vector<int>& ControllerButtons(std::string_view button) const;
    void SetKeys(std::string button, std::vector<int> scancodes);
    void SetControllerButtons(std::string button, std::vector<int> buttons);
    std::vector<std::string> ButtonNames() const;
    // Changes with every change of the bindings (and differs between any two contents), so that a reader
    // can keep what it derived from them until they change.
    uint64_t Stamp() const { return _stamp; }

    // {"keys": {"Jump": ["Space", "K"]}, "controller": {"Jump": ["a"]}}. A missing file keeps the defaults;
    // unknown names are skipped with a warning. A file that is not a regular file of at most kMaxFileBytes,
    // or not such a JSON object, keeps the defaults with a warning naming it.
    static constexpr size_t kMaxFileBytes = 64u << 10;
    bool Load(const std::filesystem::path& file);
    bool Save(const std::filesystem::path& file) const;
    std::string ToJson() const;
    // `file` names the text in warnings.
    void MergeJson(std::string_view json, std::string_view file = {});

private:
    std::map<std::string, std::vector<int>, std::less<>> _keys;
    std::map<std::string, std::vector<int>, std::less<>> _pad;
    uint64_t _stamp = NextStamp();
    static uint64_t NextStamp();
};

}  // namespace qe
