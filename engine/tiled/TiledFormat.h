#pragma once
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qe {

// Tiled saves maps and tilesets as XML (.tmx, .tsx) by default and as JSON (.tmj, .tsj) on request; both
// become the same JSON document here, so everything after reading is one code path.
class TiledFormat final {
public:
    // By the file's extension; a file named otherwise is XML when its text opens with '<'.
    static bool IsXml(const std::filesystem::path& file, std::string_view text);
    // The document, or nothing with `error` set to "not JSON within the limits (...)" or the XML equivalent.
    static std::optional<nlohmann::json> Parse(std::string_view text, const std::filesystem::path& file,
                                               std::string* error);
};

}  // namespace qe
