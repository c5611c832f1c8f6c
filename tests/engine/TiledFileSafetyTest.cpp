/*
 * Loads real files and inflates a real zlib stream to pin down which inputs the Tiled loader, the
 * bounded reader and the tile data inflater accept and which they refuse. The fixture lays out a
 * scratch tree with an assets folder and a second folder beside it, then writes a map with one
 * tileset and loads it with the assets folder as the root for tilesets. Refusals show up as a
 * failed result with a telling message, or as an empty optional, and stand next to inputs that
 * must succeed.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/BoundedFile.h"
#include "engine/tiled/TiledLoader.h"
#include "engine/tiled/TiledTileData.h"
#include "tests/engine/ScratchDir.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

// A levels folder on disk with one map whose tileset is named `source`; files are read for real.
class TiledFileSafetyTest : public ::testing::Test {
protected:
    // The same tileset text goes inside and outside the assets, so a refusal of the outside copy
    // must come from where it lies and not from what it holds.
    void SetUp() override {
        fs::create_directories(_dir / "assets" / "levels" / "tilesets");
        fs::create_directories(_dir / "outside");
        std::ofstream(_dir / "outside" / "real.tsj") << kTileset;
        std::ofstream(_dir / "assets" / "levels" / "tilesets" / "good.tsj") << kTileset;
    }

    // Overwrites a.tmj on each call. The source is pasted into the JSON unescaped, so it must hold
    // no quotes or backslashes. The temporary stream closes at the end of its statement, which
    // puts the whole map on disk before the loader opens it.
    TiledResult<TiledMap> LoadWithTileset(const std::string& source) {
        const fs::path map = _dir / "assets" / "levels" / "a.tmj";
        std::ofstream(map) << R"({"type":"map","width":1,"height":1,"tilewidth":16,"tileheight":16,
            "tilesets":[{"firstgid":1,"source":")"
                           << source << R"("}],"layers":[]})";
        TiledLoadOptions options;
        options.tilesetRoot = _dir / "assets";
        return TiledLoader::LoadFile(map, options);
    }

    static constexpr const char* kTileset =
        R"({"type":"tileset","name":"t","tilewidth":16,"tileheight":16,"tilecount":4,"columns":2})";
    test::ScratchDir _dir;
};

TEST_F(TiledFileSafetyTest, ATilesetInsideTheAssetsLoads) {
    auto result = LoadWithTileset("tilesets/good.tsj");
    ASSERT_TRUE(result.Ok()) << result.Error().message;
    EXPECT_EQ(result.Value().tilesets[0].name, "t");
}

TEST_F(TiledFileSafetyTest, ASymlinkPointingOutOfTheAssetsIsRefused) {
    fs::create_symlink(_dir / "outside" / "real.tsj", _dir / "assets" / "levels" / "tilesets" / "link.tsj");
    auto result = LoadWithTileset("tilesets/link.tsj");
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.Error().message.find("lies outside"), std::string::npos) << result.Error().message;
}

TEST_F(TiledFileSafetyTest, FoldersAndDevicesAreNotRead) {
    // Behind a link inside the assets, /dev/zero would be read for ever.
    const fs::path inside = _dir / "assets" / "levels" / "tilesets";
    fs::create_symlink("/dev/zero", inside / "zero.tsj");
    fs::create_directory(inside / "folder.tsj");
    for (const char* source : {"tilesets/folder.tsj", "tilesets/zero.tsj"}) {
        auto result = LoadWithTileset(source);
        ASSERT_FALSE(result.Ok()) << source;
        EXPECT_NE(result.Error().message.find("a.tmj"), std::string::npos) << result.Error().message;
    }
    // The limit of 1024 bytes does not turn a device into a readable file: the result is empty,
    // not the first 1024 zeros.
    EXPECT_EQ(BoundedFile::Read("/dev/zero", 1024), std::nullopt);
    std::string why;
    EXPECT_EQ(BoundedFile::Read(inside / "folder.tsj", 1024, &why), std::nullopt);
    EXPECT_EQ(why, "is a folder, not a file");
    auto map = TiledLoader::LoadFile("/dev/zero");
    ASSERT_FALSE(map.Ok());
    EXPECT_NE(map.Error().message.find("/dev/zero: is not a regular file"), std::string::npos) << map.Error().message;
}

TEST_F(TiledFileSafetyTest, ReadsStopAtTheirLimit) {
    const fs::path big = _dir / "big.txt";
    std::ofstream(big) << std::string(5000, 'x');
    std::string why;
    // The limit is inclusive: for 5000 bytes, 4999 is refused outright instead of giving a cut-off
    // text, and 5000 passes.
    EXPECT_EQ(BoundedFile::Read(big, 4999, &why), std::nullopt);
    EXPECT_NE(why.find("more than the 4999"), std::string::npos) << why;
    EXPECT_EQ(BoundedFile::Read(big, 5000).value_or("").size(), 5000u);
    EXPECT_EQ(BoundedFile::Read(_dir / "none.txt", 10, &why), std::nullopt);
    EXPECT_EQ(why, BoundedFile::kMissing);
}

// A stream is inflated only as far as its layer needs: 16 MiB behind a 16 KiB stream is refused for a
// two-cell layer without ever being held whole.
TEST(TiledTileDataTest, InflatesNoMoreThanTheLayerDeclares) {
    const std::vector<uint8_t> zeros(16u << 20, 0);
    // compress reads packedSize as the room available and writes back the length used, so it must
    // start at the worst case and the vector is trimmed afterwards.
    uLongf packedSize = compressBound(zeros.size());
    std::vector<uint8_t> packed(packedSize);
    ASSERT_EQ(compress(packed.data(), &packedSize, zeros.data(), zeros.size()), Z_OK);
    packed.resize(packedSize);
    EXPECT_EQ(TiledTileData::Inflate(packed, 8, false), std::nullopt);
    // Asking for four bytes more than the stream holds fails as well, so the size has to match
    // exactly.
    EXPECT_EQ(TiledTileData::Inflate(packed, zeros.size() + 4, false), std::nullopt);
    const auto whole = TiledTileData::Inflate(packed, zeros.size(), false);
    ASSERT_TRUE(whole);
    EXPECT_EQ(*whole, zeros);
    // Half a stream with the right size gives nothing, not a partly filled layer.
    EXPECT_EQ(TiledTileData::Inflate(std::span(packed).first(packed.size() / 2), zeros.size(), false), std::nullopt);
}

}  // namespace
}  // namespace qe
