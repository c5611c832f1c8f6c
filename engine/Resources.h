#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qe {

class SceneObject;
class World;

// Assets shipped with the game and templates registered by code.
// Text assets are read through SDL's file streams so that the same code reads from an Android package.
class Resources final {
public:
    using TemplateBuilder = std::function<void(SceneObject& root)>;

    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    // The assets folder: the override if given, else next to the executable, else the source tree's.
    static std::optional<std::filesystem::path> LocateRoot(const std::filesystem::path& executable,
                                                           const std::optional<std::filesystem::path>& override);

    // "Json/Booster" reads assets/Json/Booster.json (a name with its own extension is read as it is).
    // A missing asset logs a warning naming the path and gives nothing.
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view relativeFile);
    static std::filesystem::path PathOf(std::string_view relativeFile);
    // Whether the asset can be opened, through the same streams that read it (a phone's package included).
    static bool Exists(std::string_view relativeFile);

    // Templates are builder functions registered under resource paths such as "Popup/PopupVictory".
    static void RegisterTemplate(std::string path, TemplateBuilder builder);
    static bool HasTemplate(std::string_view path);
    // Creates a new object named after the last part of the path and runs the template's builder on it.
    // An unknown path logs an error naming it and gives nullptr.
    static SceneObject* CreateFromTemplate(std::string_view path, World& world, SceneObject* parent = nullptr);
    static void ClearTemplates();
};

}  // namespace qe
