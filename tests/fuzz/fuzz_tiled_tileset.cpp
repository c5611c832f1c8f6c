// An external tileset of any content, read through a small map that names it: as a .tsx when the input opens
// with '<', as a .tsj otherwise.
#include <filesystem>

#include "engine/tiled/TiledLoader.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// The map around the tileset's name.
constexpr std::string_view kMapHead = R"({"type":"map","orientation":"orthogonal","width":2,"height":1,
  "tilewidth":16,"tileheight":16,"tilesets":[{"firstgid":1,"source":")";
constexpr std::string_view kMapTail = R"("}],
  "layers":[{"type":"tilelayer","name":"Ground","width":2,"height":1,"data":[1,2]},
            {"type":"objectgroup","name":"Things","objects":[{"id":1,"gid":3,"x":0,"y":16}]}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietLog quiet;
    const std::string tileset(FuzzText(data, size));
    qe::TiledLoadOptions options;
    options.readFile = [&tileset](const std::filesystem::path&) { return std::optional<std::string>(tileset); };
    const bool xml = !tileset.empty() && tileset[0] == '<';
    const std::string map = std::string(kMapHead) + (xml ? "fuzz.tsx" : "fuzz.tsj") + std::string(kMapTail);
    const auto result = qe::TiledLoader::Parse(map, "levels/fuzz.tmj", options);
    if (!result && result.Error().message.find("levels/fuzz.tmj") == std::string::npos) __builtin_trap();
    return 0;
}
