#include "engine/Resources.h"

#include <SDL_rwops.h>

#include <map>

#include "engine/Log.h"
#include "engine/World.h"

namespace qe {
namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root = QUORREL_SOURCE_ASSETS;
    return root;
}

std::map<std::string, Resources::TemplateBuilder, std::less<>>& Templates() {
    static std::map<std::string, Resources::TemplateBuilder, std::less<>> templates;
    return templates;
}

std::optional<std::vector<uint8_t>> ReadWhole(const std::filesystem::path& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return std::nullopt;
    std::vector<uint8_t> data;
    const Sint64 size = SDL_RWsize(rw);
    if (size > 0) data.reserve(static_cast<size_t>(size));
    uint8_t buffer[16384];
    for (;;) {
        const size_t n = SDL_RWread(rw, buffer, 1, sizeof buffer);
        if (n == 0) break;
        data.insert(data.end(), buffer, buffer + n);
    }
    SDL_RWclose(rw);
    return data;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }
const std::filesystem::path& Resources::Root() { return RootPath(); }

std::optional<std::filesystem::path> Resources::LocateRoot(const std::filesystem::path& executable,
                                                           const std::optional<std::filesystem::path>& override) {
    std::error_code ec;
    if (override) {
        if (std::filesystem::is_directory(*override, ec)) return *override;
        return std::nullopt;
    }
    const auto besideExe = executable.parent_path() / "assets";
    if (!executable.empty() && std::filesystem::is_directory(besideExe, ec)) return besideExe;
    const std::filesystem::path source = QUORREL_SOURCE_ASSETS;
    if (std::filesystem::is_directory(source, ec)) return source;
    return std::nullopt;
}

std::filesystem::path Resources::PathOf(std::string_view relativeFile) { return RootPath() / relativeFile; }

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view relativeFile) {
    return ReadWhole(PathOf(relativeFile));
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::filesystem::path file = PathOf(path);
    if (!file.has_extension()) file += ".json";
    if (auto bytes = ReadWhole(file)) return std::string(bytes->begin(), bytes->end());
    Log::Warning("Missing text asset '" + std::string(path) + "' (looked for " + file.string() + ")");
    return std::nullopt;
}

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
    Templates()[std::move(path)] = std::move(builder);
}

bool Resources::HasTemplate(std::string_view path) { return Templates().find(path) != Templates().end(); }

SceneObject* Resources::CreateFromTemplate(std::string_view path, World& world, SceneObject* parent) {
    auto it = Templates().find(path);
    if (it == Templates().end()) {
        Log::Warning("No template is registered under '" + std::string(path) + "'");
        return nullptr;
    }
    const size_t slash = path.rfind('/');
    SceneObject& root =
        world.CreateObject(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), parent);
    it->second(root);
    return &root;
}

void Resources::ClearTemplates() { Templates().clear(); }

}  // namespace qe
