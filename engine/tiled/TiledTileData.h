#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/tiled/TiledCell.h"

namespace qe {

class TiledParseContext;

// Turns a tile layer's "data" into cells: a JSON array, a CSV string, or base64 (plain, zlib or gzip).
class TiledTileData final {
public:
    // Fails unless exactly `count` cells are found.
    static std::vector<TiledCell> Decode(const TiledParseContext& context, const nlohmann::json& layer, size_t count);

    static std::optional<std::vector<uint8_t>> Base64(std::string_view text);
    // Inflates a zlib or gzip stream that must come to exactly `size` bytes.
    static std::optional<std::vector<uint8_t>> Inflate(std::span<const uint8_t> packed, size_t size, bool gzip);

private:
    static std::vector<TiledCell> FromArray(const TiledParseContext& context, const nlohmann::json& data, size_t count);
    static std::vector<TiledCell> FromCsv(const TiledParseContext& context, std::string_view text, size_t count);
    [[noreturn]] static void TooMany(const TiledParseContext& context, size_t found, size_t count);
    static std::vector<TiledCell> FromBase64(const TiledParseContext& context, const nlohmann::json& layer,
                                             std::string_view text, size_t count);
};

}  // namespace qe
