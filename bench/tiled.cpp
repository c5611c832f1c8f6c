// Parsing a level-sized Tiled map: 200 × 40 tiles in two layers (array and zlib data) and 200 objects.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <zlib.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tiled/TiledLoader.h"
#include "engine/tiled/TiledProjectTypes.h"

namespace {

// Generates Tiled maps as JSON text in memory and times how the loader parses or refuses them. The
// level-sized map is built from tile formulas and a cycle of object types, with one layer as a
// plain number array and one packed by Zlib and Base64, so both ways of storing tiles are
// exercised. The same text also goes through the JSON library alone for comparison. Two further
// inputs probe the loader's limits. The text is made before each timed loop, so generating it is
// not measured.
constexpr int kWidth = 200;
constexpr int kHeight = 40;
constexpr int kObjects = 200;

std::string Base64(const std::vector<uint8_t>& bytes) {
    static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Three bytes form one 24-bit number that is cut into four 6-bit indexes; bytes past the
        // end count as 0 and their characters become '='. The single byte 77 gives the indexes 19
        // and 16, hence "TQ==".
        const uint32_t n = uint32_t{bytes[i]} << 16 | (i + 1 < bytes.size() ? uint32_t{bytes[i + 1]} << 8 : 0) |
                           (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += i + 1 < bytes.size() ? kAlphabet[n >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
    }
    return out;
}

std::string Zlib(const std::vector<uint32_t>& gids) {
    std::vector<uint8_t> raw;
    // Writes each number lowest byte first, whatever the byte order of the machine, as Tiled's
    // binary layer data requires: 0x80000009 becomes 09 00 00 80.
    for (uint32_t gid : gids)
        for (int shift = 0; shift < 32; shift += 8) raw.push_back(static_cast<uint8_t>(gid >> shift));
    // Goes in as the capacity of the buffer and comes back from compress2 as the length really
    // used, which is why packed is cut to it afterwards. compressBound gives the worst case, so
    // the output fits.
    uLongf size = compressBound(raw.size());
    std::vector<uint8_t> packed(size);
    if (compress2(packed.data(), &size, raw.data(), raw.size(), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib failed");
    packed.resize(size);
    return Base64(packed);
}

nlohmann::json Object(int id, const char* type, int x, int y, nlohmann::json properties) {
    // Positions come in as tiles and are stored in pixels: tile (2, 30) becomes (32, 480). A
    // braced list made up only of pairs that begin with a string turns into a JSON object, other
    // lists into arrays.
    return {{"id", id},    {"name", ""},   {"type", type},  {"x", x * 16},     {"y", y * 16},
            {"width", 16}, {"height", 16}, {"rotation", 0}, {"visible", true}, {"properties", std::move(properties)}};
}

nlohmann::json Objects() {
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back(Object(1, "Spawn", 2, 30, nlohmann::json::array()));
    objects.push_back(Object(2, "VictoryPoint", 198, 30, nlohmann::json::array()));
    // Ids 1 and 2 are taken by the two objects the load options require, so the loop brings the
    // total to kObjects. The remainder by five mixes the types evenly.
    for (int id = 3; id <= kObjects; ++id) {
        // Wraps at the map's width: only id 200 is affected, and lands in column 0.
        const int x = id % kWidth;
        switch (id % 5) {
            case 0:
                objects.push_back(
                    Object(id, "Coin", x, 20, {{{"name", "PointsToAdd"}, {"type", "int"}, {"value", 5}}}));
                break;
            case 1:
                objects.push_back(
                    Object(id, "Jumper", x, 30, {{{"name", "JumpPlatformBoost"}, {"type", "float"}, {"value", 45.5}}}));
                break;
            case 2: {
                nlohmann::json path = Object(id, "", x, 25, nlohmann::json::array());
                // Points are pixel offsets from the object's own position, with y growing
                // downwards: four tiles to the right, then two up.
                path["polyline"] = {{{"x", 0}, {"y", 0}}, {{"x", 64}, {"y", 0}}, {{"x", 64}, {"y", -32}}};
                objects.push_back(path);
                break;
            }
            case 3:
                // Refers to the object pushed just before. Platform 8 follows path 7, so the order
                // of the cases 2 and 3 matters.
                objects.push_back(Object(id, "MovingPlatform", x, 25,
                                         {{{"name", "Path"}, {"type", "object"}, {"value", id - 1}},
                                          {{"name", "Speed"}, {"type", "float"}, {"value", 3}}}));
                break;
            default:
                objects.push_back(Object(id, "EnemyMeleeAttack", x, 30,
                                         {{{"name", "ViewDistance"}, {"type", "float"}, {"value", 6}}}));
        }
    }
    return objects;
}

std::string LevelMap() {
    std::vector<uint32_t> ground(kWidth * kHeight, 0);
    std::vector<uint32_t> deco(kWidth * kHeight, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const size_t i = static_cast<size_t>(y * kWidth + x);
            // Only the bottom eight rows have ground, with ids 1 to 8 running diagonally; cell (3,
            // 32) gets 1 + 35 % 8 = 4.
            if (y >= 32) ground[i] = 1 + static_cast<uint32_t>((x + y) % 8);
            // Fills one cell in eleven along a row. The top bit is Tiled's horizontal flip flag,
            // set in odd columns, so the loader has to separate it from the tile id: cell (11, 0)
            // holds 0x8000000C, which is tile 12 flipped.
            if ((x * 7 + y * 3) % 11 == 0) deco[i] = (x % 2 ? 0x80000000u : 0u) | (9 + static_cast<uint32_t>(x % 4));
        }
    // The id ranges of the tilesets must match the formulas above: 1 to 8 belong to the first, 9
    // to 12 to the second.
    nlohmann::json map = {{"type", "map"},
                          {"orientation", "orthogonal"},
                          {"infinite", false},
                          {"width", kWidth},
                          {"height", kHeight},
                          {"tilewidth", 16},
                          {"tileheight", 16},
                          {"tilesets",
                           {{{"firstgid", 1},
                             {"name", "ground"},
                             {"tilewidth", 16},
                             {"tileheight", 16},
                             {"tilecount", 8},
                             {"columns", 4},
                             {"image", "ground.png"}},
                            {{"firstgid", 9},
                             {"name", "deco"},
                             {"tilewidth", 16},
                             {"tileheight", 16},
                             {"tilecount", 4},
                             {"columns", 4},
                             {"image", "deco.png"}}}},
                          {"layers",
                           {{{"type", "tilelayer"},
                             {"id", 1},
                             {"name", "Ground"},
                             {"width", kWidth},
                             {"height", kHeight},
                             {"data", ground}},
                            {{"type", "tilelayer"},
                             {"id", 2},
                             {"name", "Deco"},
                             {"width", kWidth},
                             {"height", kHeight},
                             {"encoding", "base64"},
                             {"compression", "zlib"},
                             {"data", Zlib(deco)}},
                            {{"type", "objectgroup"}, {"id", 3}, {"name", "Objects"}, {"objects", Objects()}}}}};
    // An indent of 1 puts each array element on its own line, which makes the text longer than a
    // compact dump and counts towards "bytes".
    return map.dump(1);
}

const qe::TiledProjectTypes& Types() {
    // Loaded on the first call and kept until the program ends, so the address put into the load
    // options stays valid. If loading throws, the variable remains uninitialised and the next call
    // tries again.
    static const qe::TiledProjectTypes types = [] {
        auto result =
            qe::TiledProjectTypes::LoadFile(std::string(QUORREL_SOURCE_ASSETS) + "/levels/quorrel.tiled-project");
        if (!result.Ok()) throw std::runtime_error(result.Error().message);
        return std::move(result).Value();
    }();
    return types;
}

void ParseLevelMap(benchmark::State& state) {
    const std::string text = LevelMap();
    qe::TiledLoadOptions options;
    // Taken before the loop, so reading the project file is not part of the time.
    options.types = &Types();
    options.required = {qe::TiledRequirement::Exactly("Spawn", 1), qe::TiledRequirement::Exactly("VictoryPoint", 1)};
    for (auto _ : state) {
        auto result = qe::TiledLoader::Parse(text, "levels/bench.tmj", options);
        if (!result.Ok()) {
            state.SkipWithError(result.Error().message.c_str());
            // SkipWithError only marks the run as failed; the loop has to be left by hand.
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

// The JSON document alone, to show how much of the load is the JSON library's.
void ParseJsonOnly(benchmark::State& state) {
    const std::string text = LevelMap();
    // The parsed document is a temporary, so freeing it is timed too, just as the result is in
    // ParseLevelMap.
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
}

// The largest map the loader's limits admit: four 1024 × 1024 layers (one as a JSON array, three zlib) and
// 10 000 objects; and an 8 MiB text of four million numbers, which is refused. "peak_rss_mb" is the
// process's peak, so run each alone (--benchmark_filter) to read it.
std::string LargestMap() {
    constexpr int kSide = 1024;
    // 1,048,576 cells that all use tile 1, the first id of the map's only tileset.
    std::vector<uint32_t> cells(static_cast<size_t>(kSide) * kSide, 1);
    nlohmann::json layers = nlohmann::json::array();
    layers.push_back({{"type", "tilelayer"}, {"name", "Array"}, {"width", kSide}, {"height", kSide}, {"data", cells}});
    // Packed once; the three compressed layers carry the same string.
    const std::string packed = Zlib(cells);
    for (const char* name : {"Zlib1", "Zlib2", "Zlib3"})
        layers.push_back({{"type", "tilelayer"},
                          {"name", name},
                          {"width", kSide},
                          {"height", kSide},
                          {"encoding", "base64"},
                          {"compression", "zlib"},
                          {"data", packed}});
    nlohmann::json objects = nlohmann::json::array();
    for (int id = 1; id <= 10000; ++id) objects.push_back({{"id", id}, {"x", id}, {"y", 0}, {"point", true}});
    layers.push_back({{"type", "objectgroup"}, {"name", "Objects"}, {"objects", objects}});
    nlohmann::json map = {
        {"type", "map"},
        {"width", kSide},
        {"height", kSide},
        {"tilewidth", 16},
        {"tileheight", 16},
        {"layers", layers},
        {"tilesets", {{{"firstgid", 1}, {"name", "t"}, {"tilewidth", 16}, {"tileheight", 16}, {"tilecount", 8}}}}};
    // Dumped without indentation, so a cell of the array layer takes two bytes, "1,", and that
    // layer about 2 MiB.
    return map.dump();
}

double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in KiB, so this yields MiB. The value is a high-water mark and
    // doesn't fall when memory is freed.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void ParseLargestAllowedMap(benchmark::State& state) {
    const std::string text = LargestMap();
    for (auto _ : state) {
        auto result = qe::TiledLoader::Parse(text, "levels/largest.tmj");
        if (!result.Ok()) {
            state.SkipWithError(result.Error().message.c_str());
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["peak_rss_mb"] = PeakRssMegabytes();
}

void RefuseEightMebibytesOfNumbers(benchmark::State& state) {
    // The opening is 28 bytes long and each "0," adds two, so the loop stops at exactly 8 MiB - 4
    // after 4,194,288 zeros.
    std::string text = R"({"type":"map","properties":[)";
    while (text.size() < (8u << 20) - 4) text += "0,";
    // Overwrites the last comma, which would make the JSON invalid. With the closing brace the
    // text ends three bytes short of 8 MiB.
    text.back() = ']';
    text += "}";
    for (auto _ : state) {
        auto result = qe::TiledLoader::Parse(text, "levels/numbers.tmj");
        // Refusal is the expected outcome here, so a successful load is what fails the benchmark.
        if (result.Ok()) {
            state.SkipWithError("loaded");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["peak_rss_mb"] = PeakRssMegabytes();
}

BENCHMARK(ParseLargestAllowedMap)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RefuseEightMebibytesOfNumbers)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// Repeated as often as ParseJsonOnly, so the aggregates of the two can be set side by side; the
// difference is the loader's own share.
BENCHMARK(ParseLevelMap)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(ParseJsonOnly)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace
