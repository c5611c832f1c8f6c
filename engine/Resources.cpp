/*
 * Resolves asset names against a root folder, reads files with a size limit, and builds scene
 * objects from registered templates. The root and the template map are process-wide state kept in
 * function-local statics. Reads go through PathOf and so follow the latest SetRoot, while
 * LocateRoot merely finds a folder and leaves setting it to the caller. Failures come back as an
 * empty optional or nullptr.
 */
#include "engine/Resources.h"

#include <SDL_rwops.h>

#include <map>

#include "engine/BoundedFile.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace qe {
namespace {

// Being initialised on first call, the value is ready even for code that runs during static
// initialisation.
std::filesystem::path& RootPath() {
    static std::filesystem::path root = QUORREL_SOURCE_ASSETS;
    return root;
}

// The transparent comparator std::less<> lets a string_view be looked up without building a
// string.
std::map<std::string, Resources::TemplateBuilder, std::less<>>& Templates() {
    static std::map<std::string, Resources::TemplateBuilder, std::less<>> templates;
    return templates;
}

// Nothing the game ships comes near these; a larger file is damage, or something that is no file at all.
constexpr size_t kMaxTextBytes = 16u << 20;
// 64 MiB; the shift by 20 multiplies by 1,048,576.
constexpr size_t kMaxBinaryBytes = 64u << 20;

}  // namespace

void Resources::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }
const std::filesystem::path& Resources::Root() { return RootPath(); }

std::optional<std::filesystem::path> Resources::LocateRoot(const std::filesystem::path& executable,
                                                           const std::optional<std::filesystem::path>& override) {
    // Passing an error code makes is_directory report a failure as false instead of throwing.
    std::error_code ec;
    // An override that is not a folder ends the search; it does not fall back to the other places.
    if (override) {
        if (std::filesystem::is_directory(*override, ec)) return *override;
        return std::nullopt;
    }
    const auto besideExe = executable.parent_path() / "assets";
    // An empty executable path would turn the candidate into "assets" relative to the working
    // directory, hence the check.
    if (!executable.empty() && std::filesystem::is_directory(besideExe, ec)) return besideExe;
    const std::filesystem::path source = QUORREL_SOURCE_ASSETS;
    if (std::filesystem::is_directory(source, ec)) return source;
    return std::nullopt;
}

std::filesystem::path Resources::PathOf(std::string_view relativeFile) { return RootPath() / relativeFile; }

bool Resources::Exists(std::string_view relativeFile) {
    // Opening the file is the test itself, so a file that exists but cannot be opened counts as
    // absent.
    SDL_RWops* rw = SDL_RWFromFile(PathOf(relativeFile).string().c_str(), "rb");
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view relativeFile) {
    std::string why;
    const std::optional<std::string> bytes = BoundedFile::Read(PathOf(relativeFile), kMaxBinaryBytes, &why);
    if (!bytes) return std::nullopt;
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::filesystem::path file = PathOf(path);
    // Any extension counts: "Json/Booster" becomes "Json/Booster.json", but "Level.1" is read
    // under exactly that name.
    if (!file.has_extension()) file += ".json";
    std::string why;
    if (auto text = BoundedFile::Read(file, kMaxTextBytes, &why)) return text;
    Log::Warning("Text asset '" + std::string(path) + "' " + why + " (looked for " + file.string() + ")");
    return std::nullopt;
}

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
    // Registering a path again replaces its builder.
    Templates()[std::move(path)] = std::move(builder);
}

bool Resources::HasTemplate(std::string_view path) { return Templates().find(path) != Templates().end(); }

SceneObject* Resources::CreateFromTemplate(std::string_view path, World& world, SceneObject* parent) {
    auto it = Templates().find(path);
    if (it == Templates().end()) {
        Log::Warning("No template is registered under '" + std::string(path) + "'");
        return nullptr;
    }
    // "Popup/PopupVictory" names the object "PopupVictory"; a path without a slash is used whole.
    const size_t slash = path.rfind('/');
    SceneObject& root =
        world.CreateObject(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), parent);
    // The builder runs on an object that already has its world, name and parent. It may register
    // further templates, since inserting into a std::map leaves the iterator valid.
    it->second(root);
    return &root;
}

void Resources::ClearTemplates() { Templates().clear(); }

}  // namespace qe
