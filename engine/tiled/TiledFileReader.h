#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace qe {

// Reads a whole map, tileset or project file through SDL's file streams, so that it also reads from a phone's
// app package. Only regular files up to TiledLimits::kMaxFileBytes are read.
class TiledFileReader final {
public:
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string* error = nullptr);
};

}  // namespace qe
