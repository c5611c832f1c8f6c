// Store write and end-of-frame commit costs; report medians of --benchmark_repetitions=5.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/MemoryStore.h"
#include "engine/SqliteStore.h"
#include "engine/Store.h"

namespace {
namespace fs = std::filesystem;

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("LevelStars" + std::to_string(i));
    return keys;
}

// A folder of its own for one benchmark run, removed afterwards.
class BenchDir final {
public:
    BenchDir() : _path(fs::temp_directory_path() / ("quorrel-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(_path);
        fs::create_directories(_path);
    }
    ~BenchDir() { fs::remove_all(_path); }
    fs::path File() const { return _path / "quorrel.db"; }

private:
    fs::path _path;
};

// Writes over 64 keys through the installed backend, then drops it.
void SetIntLoop(benchmark::State& state) {
    const auto keys = Keys(64);
    int value = 0;
    for (auto _ : state) {
        qe::Store::SetInt(keys[value & 63], value);
        ++value;
    }
    state.SetItemsProcessed(state.iterations());
    qe::Store::Use(nullptr);
}

// Store::SetInt is what game code calls many times a frame; it only touches memory.
void BM_StoreSetInt_Memory(benchmark::State& state) {
    qe::Store::Use(std::make_unique<qe::MemoryStore>());
    SetIntLoop(state);
}
BENCHMARK(BM_StoreSetInt_Memory);

// The same on the persistent store, which also marks the key for the next commit.
void BM_StoreSetInt_Sqlite(benchmark::State& state) {
    BenchDir dir;
    qe::Store::Use(qe::SqliteStore::Open(dir.File()));
    SetIntLoop(state);
}
BENCHMARK(BM_StoreSetInt_Sqlite);

// One frame's end: 20 changed keys (set in memory, included in the time) committed in one transaction.
void BM_Commit20ChangedKeys(benchmark::State& state) {
    const auto keys = Keys(20);
    BenchDir dir;
    auto store = qe::SqliteStore::Open(dir.File());
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (const auto& key : keys) store->Put(key, frame);
        store->Commit();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Commit20ChangedKeys)->Unit(benchmark::kMicrosecond);

// A frame in which nothing changed must cost next to nothing.
void BM_CommitNothingChanged(benchmark::State& state) {
    BenchDir dir;
    auto store = qe::SqliteStore::Open(dir.File());
    store->Put("SumCoins", 1);
    store->Commit();
    for (auto _ : state) store->Commit();
}
BENCHMARK(BM_CommitNothingChanged);

}  // namespace
