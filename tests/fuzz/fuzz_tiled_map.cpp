// A level map of any content: it loads or is refused with a message naming it, within the time and memory
// limits libFuzzer enforces. The shipped project supplies the classes, and external tilesets read the
// shipped terrain tileset.
#include <filesystem>
#include <memory>

#include "engine/tiled/TiledFileReader.h"
#include "engine/tiled/TiledLoader.h"
#include "engine/tiled/TiledProjectTypes.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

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
    options.readFile = [](const std::filesystem::path&) { return std::optional<std::string>(shipped.tileset); };
    const auto result = qe::TiledLoader::Parse(FuzzText(data, size), "levels/fuzz.tmj", options);
    if (!result && result.Error().message.find("levels/fuzz.tmj") == std::string::npos) __builtin_trap();
    return 0;
}
