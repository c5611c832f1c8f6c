// A level map of any content, built as the game builds a level: loaded, its objects and terrain made and a
// few frames run, or refused with a message naming it (and nothing of it left in the world).
#include <unistd.h>
#include <filesystem>

#include <fstream>
#include <memory>

#include "core/DelegateManager.h"
#include "engine/MemoryStore.h"
#include "engine/Resources.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "level/LevelScene.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;

// A copy of the assets a level needs, in a folder of its own, where each input becomes levels/fuzz.tmj.
struct Assets {
    QuietLog quiet;
    fs::path root = fs::temp_directory_path() / ("quorrel-fuzz-level-" + std::to_string(::getpid()));

    Assets() {
        const fs::path shipped = QUORREL_SOURCE_ASSETS;
        fs::create_directories(root / "levels");
        for (const char* file : {"levels/quorrel.tiled-project", "levels/terrain.tsj", "levels/terrain.png"})
            fs::copy_file(shipped / file, root / file, fs::copy_options::overwrite_existing);
        fs::copy(shipped / "Json", root / "Json", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        qe::Resources::SetRoot(root);
        qe::Store::Use(std::make_unique<qe::MemoryStore>());
    }
    ~Assets() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Assets assets;
    {
        std::ofstream out(assets.root / "levels" / "fuzz.tmj", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto world = std::make_unique<qe::World>();
    const auto error = LevelScene::Build(*world, "levels/fuzz.tmj");
    if (error && error->find("fuzz.tmj") == std::string::npos) __builtin_trap();
    for (int frame = 0; frame < 3; ++frame) world->Tick();
    world.reset();
    DelegateManager::ClearAll();
    return 0;
}
