/*
 * Pins down the rules of the Store facade: typed reads, deletes, the dump format, exact floats and
 * the change from one backend to another. The parameterised tests run on the memory store, on
 * SQLite, and on SQLite closed and opened again at each EndFrame. They write through the facade,
 * call EndFrame and then read, so one set of expectations covers live values and values read back
 * from disk. The last test installs a backend that counts commits, to watch how the facade lets go
 * of it.
 */
#include "engine/Store.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/MemoryStore.h"
#include "engine/SqliteStore.h"
#include "tests/engine/ScratchDir.h"

namespace qe {
namespace {

enum class Backing { Memory, Sqlite, SqliteReopened };

// Every rule of the store must hold for the memory store, the SQLite store, and what the SQLite store reads back.
class StoreContractTest : public ::testing::TestWithParam<Backing> {
protected:
    void SetUp() override { Install(); }
    // The static Store would keep the database open past the test; dropping it here closes the
    // file before _dir is removed.
    void TearDown() override { Store::Use(nullptr); }

    void Install() {
        if (GetParam() == Backing::Memory)
            Store::Use(std::make_unique<MemoryStore>());
        else
            Store::Use(SqliteStore::Open(_dir / "quorrel.db"));
    }
    // Ends the frame; for the reopened case also stands for quitting and starting the game again.
    void EndFrame() {
        Store::Commit();
        if (GetParam() == Backing::SqliteReopened) {
            // Needed before Install, whose Open would otherwise run while the old store still has
            // the file open.
            Store::Use(nullptr);
            Install();
        }
    }

    test::ScratchDir _dir;
};

// Picks the setter that matches the variant's type. The last branch takes whatever is neither int
// nor float to be text; std::get would throw if StoreValue gained a fourth type.
void Write(std::string_view key, const StoreValue& value) {
    if (const int* i = std::get_if<int>(&value))
        Store::SetInt(key, *i);
    else if (const float* f = std::get_if<float>(&value))
        Store::SetFloat(key, *f);
    else
        Store::SetString(key, std::get<std::string>(value));
}

// Expected results after the last write. Only the getter of that type sees the value and the
// others give their default: after 1.5f and then 7, GetInt gives 7 but GetFloat gives 0.
struct TypeCase {
    const char* name;
    std::vector<StoreValue> writes;  // in order, all to the same key
    int asInt;
    float asFloat;
    std::string asText;
};

const std::vector<TypeCase> kTypeCases = {
    {"absent", {}, 0, 0.0f, ""},
    {"int", {42}, 42, 0.0f, ""},
    {"int extremes", {INT_MIN}, INT_MIN, 0.0f, ""},
    {"float", {2.5f}, 0, 2.5f, ""},
    {"text", {std::string("hello")}, 0, 0.0f, "hello"},
    {"numeric text is no number", {std::string("12")}, 0, 0.0f, "12"},
    {"integral float is no int", {3.0f}, 0, 3.0f, ""},
    {"same type overwritten", {1, 2}, 2, 0.0f, ""},
    {"float replaced by int", {1.5f, 7}, 7, 0.0f, ""},
    {"int replaced by text", {7, std::string("x")}, 0, 0.0f, "x"},
    {"text replaced by float", {std::string("x"), 0.25f}, 0, 0.25f, ""},
    {"int replaced by empty text", {7, std::string()}, 0, 0.0f, ""},
    {"back to the first type", {5, 1.5f, std::string("y"), 9}, 9, 0.0f, ""},
};

TEST_P(StoreContractTest, ReadsFollowTheTypeOfTheLastWrite) {
    // Every case has a key of its own and all are written in one frame, so a write that leaks into
    // another key shows up as well.
    for (size_t i = 0; i < kTypeCases.size(); ++i)
        for (const StoreValue& value : kTypeCases[i].writes) Write("key" + std::to_string(i), value);
    EndFrame();
    for (size_t i = 0; i < kTypeCases.size(); ++i) {
        const TypeCase& c = kTypeCases[i];
        const std::string key = "key" + std::to_string(i);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Store::GetInt(key), c.asInt);
        // Exact comparison is right here, since the values are stored and read without arithmetic.
        EXPECT_EQ(Store::GetFloat(key), c.asFloat);
        EXPECT_EQ(Store::GetString(key), c.asText);
    }
}

TEST_P(StoreContractTest, DeleteAllRemovesEveryKeyAndLaterWritesSurvive) {
    Store::SetInt("coins", 10);
    Store::SetString("name", "ann");
    Store::SetFloat("volume", 0.5f);
    EndFrame();

    // Deleting and rewriting a key with another type in one frame must keep only the new value.
    Store::DeleteAll();
    Store::SetString("coins", "many");
    // Checked before the frame ends: a delete must be visible to reads at once, not only after the
    // commit.
    EXPECT_EQ(Store::GetInt("name"), 0);
    EndFrame();
    // A dump line is key, type and text separated by tabs and ended by a newline.
    EXPECT_EQ(Store::Dump(), "coins\ttext\tmany\n");

    Store::DeleteAll();
    EndFrame();
    EXPECT_EQ(Store::Dump(), "");
}

// Keys sort by byte value, so 'Z' (0x5A) comes before the backslash (0x5C) and that before 'a'
// (0x61). Tabs, newlines and backslashes inside keys and texts are escaped, so a raw tab always
// separates fields and a raw newline always ends an entry.
TEST_P(StoreContractTest, DumpSortsByKeyAndEscapesKeysAndTexts) {
    Store::SetString("b\tkey", "line1\nline2\\end\ttab");
    Store::SetInt("a", -5);
    Store::SetFloat("c", 0.1f);
    Store::SetFloat("d", std::numeric_limits<float>::denorm_min());
    Store::SetFloat("e", 16777216.0f);
    Store::SetString("f", "");
    Store::SetInt("\\", 1);
    Store::SetInt("z\nz", INT_MAX);
    Store::SetFloat("Z", -std::numeric_limits<float>::infinity());
    EndFrame();
    EXPECT_EQ(Store::Dump(),
              "Z\tfloat\t-inf\n"
              "\\\\\tint\t1\n"
              "a\tint\t-5\n"
              "b\\tkey\ttext\tline1\\nline2\\\\end\\ttab\n"
              "c\tfloat\t0.1\n"
              "d\tfloat\t1e-45\n"
              "e\tfloat\t16777216\n"
              "f\ttext\t\n"
              "z\\nz\tint\t2147483647\n");
}

TEST_P(StoreContractTest, DumpedFloatsReadBackBitForBit) {
    // Values where a short or rounded text would lose bits: the sign of zero, the ends of the
    // range, the smallest denormal and the nearest neighbour of 1.
    const std::vector<float> floats = {0.1f,
                                       1.0f / 3.0f,
                                       -0.0f,
                                       123456.789f,
                                       1e10f,
                                       std::numeric_limits<float>::min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::nextafter(1.0f, 2.0f)};
    for (size_t i = 0; i < floats.size(); ++i)
        Store::SetFloat(std::string(1, 'f').append(std::to_string(i)), floats[i]);
    EndFrame();

    std::istringstream lines(Store::Dump());
    std::string line;
    size_t seen = 0;
    while (std::getline(lines, line)) {
        // Takes the index out of the key, because the line order is the dump's and not the
        // vector's. In a line that starts with "f3" and a tab, the tab is at 2, so substr(1, 1)
        // gives "3".
        const size_t key = std::stoul(line.substr(1, line.find('\t') - 1));
        const std::string text = line.substr(line.rfind('\t') + 1);
        float parsed = 0.0f;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
        ASSERT_EQ(result.ec, std::errc{}) << line;
        ASSERT_LT(key, floats.size()) << line;
        // Compares bits because == treats -0.0f and 0.0f as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&parsed, &floats[key], sizeof parsed), 0) << line;
        ++seen;
    }
    // Without this count an empty dump would pass, as the loop would check nothing.
    EXPECT_EQ(seen, floats.size());
}

// GoogleTest puts these into the test names, so they must be unique and free of spaces and
// punctuation.
std::string BackingName(const ::testing::TestParamInfo<Backing>& info) {
    switch (info.param) {
        case Backing::Memory:
            return "Memory";
        case Backing::Sqlite:
            return "Sqlite";
        case Backing::SqliteReopened:
            return "SqliteReopened";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Backings, StoreContractTest,
                         ::testing::Values(Backing::Memory, Backing::Sqlite, Backing::SqliteReopened), BackingName);

// Counts commits, to see that the facade hands a backend over cleanly.
class CountingBackend final : public StoreBackend {
public:
    // The count lives with the caller, because the facade destroys the backend before the test
    // reads the number. The caller's int must outlive the backend.
    explicit CountingBackend(int& commits) : _commits(commits) {}
    const StoreValue* Find(std::string_view key) const override { return _values.Find(key); }
    void Put(std::string_view key, StoreValue value) override { _values.Put(key, std::move(value)); }
    void DeleteAll() override { _values.DeleteAll(); }
    void Commit() override { ++_commits; }
    std::map<std::string, StoreValue, std::less<>> Snapshot() const override { return _values.Snapshot(); }

private:
    int& _commits;
    MemoryStore _values;
};

TEST(StoreFacadeTest, ReplacingTheBackendCommitsTheOldOneAndFallsBackToMemory) {
    int commits = 0;
    Store::Use(std::make_unique<CountingBackend>(commits));
    Store::SetInt("level", 3);
    EXPECT_EQ(Store::GetInt("level"), 3);
    // Null does not leave the facade without a backend: the old one gets its commit, then an empty
    // memory store takes over.
    Store::Use(nullptr);
    EXPECT_EQ(commits, 1);

    EXPECT_NE(dynamic_cast<MemoryStore*>(&Store::Backend()), nullptr);
    // Values do not move to the new backend, so the level written above is absent here.
    EXPECT_EQ(Store::GetInt("level"), 0);
    Store::SetInt("level", 4);
    EXPECT_EQ(Store::GetInt("level"), 4);
    // Leaves no value behind in the static Store for tests that run later in the process.
    Store::Use(nullptr);
}

}  // namespace
}  // namespace qe
