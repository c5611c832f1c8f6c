// A level map in Tiled's XML form of any content: it loads or is refused with a message naming it, within the
// time and memory limits libFuzzer enforces. The shipped project supplies the classes; an external tileset
// reads a small .tsx when its name says so and the shipped terrain tileset otherwise.
#include <filesystem>
#include <memory>

#include "engine/tiled/TiledFileReader.h"
#include "engine/tiled/TiledLoader.h"
#include "engine/tiled/TiledProjectTypes.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr const char* kTsx = R"(<?xml version="1.0" encoding="UTF-8"?>
<tileset name="props" tilewidth="64" tileheight="64" tilecount="2" columns="2">
 <image source="props.png" width="128" height="64"/>
 <tile id="1" type="Coin"><properties><property name="PointsToAdd" type="int" value="5"/></properties></tile>
</tileset>
)";

struct Shipped {
    QuietLog quiet;
    std::unique_ptr<qe::TiledProjectTypes> types;
    std::string tileset;

    Shipped() {
        const std::filesystem::path levels = std::filesystem::path(QUORREL_SOURCE_ASSETS) / "levels";
        auto loaded = qe::TiledProjectTypes::LoadFile(levels / "quorrel.tiled-project");
        if (loaded) types = std::make_unique<qe::TiledProjectTypes>(std::move(loaded).Value());
        tileset = qe::TiledFileReader::Read(levels / "terrain.tsj").value_or("");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Shipped shipped;
    qe::TiledLoadOptions options;
    options.types = shipped.types.get();
    options.flattenGroups = true;
    options.tilesetRoot = "levels";
    options.readFile = [](const std::filesystem::path& file) {
        return std::optional<std::string>(file.extension() == ".tsx" ? std::string(kTsx) : shipped.tileset);
    };
    const auto result = qe::TiledLoader::Parse(FuzzText(data, size), "levels/fuzz.tmx", options);
    if (!result && result.Error().message.find("levels/fuzz.tmx") == std::string::npos) __builtin_trap();
    return 0;
}
