/*
 * Checks that the SQLite store keeps its values through a reopen, a second process, a killed
 * writer, damaged files, an unusable folder and a locked database. Most tests write to a file in a
 * scratch folder, let go of that store and open the same path again, because only a new open shows
 * what reached the disk. Damage comes from a table of functions that spoil the file's bytes or its
 * schema; the spoiled file must end up under a backup name while an empty store takes its place.
 * Forked children provide writers that end separately from the test.
 */
#include "engine/SqliteStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "tests/engine/ScratchDir.h"

namespace qe {
namespace {
namespace fs = std::filesystem;

// The stored value, or nothing; a missing key fails the check instead of crashing the test.
std::optional<StoreValue> At(const StoreBackend& store, std::string_view key) {
    // The value is copied out, so the result stays usable after the store changes or goes away.
    const StoreValue* value = store.Find(key);
    return value ? std::optional<StoreValue>(*value) : std::nullopt;
}

// A file that is missing or cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Compares without printing the bytes, which are mostly garbage.
::testing::AssertionResult Holds(const fs::path& path, const std::string& expected) {
    const std::string actual = ReadFile(path);
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path << " holds " << actual.size() << " bytes, not the expected "
                                         << expected.size();
}

void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A linear congruential generator: the same seed gives the same bytes on each run, and unsigned
// arithmetic wraps without undefined behaviour. Seed 1 becomes 1103527590, or 0x41C67EA6; shifted
// right by 16 that is 0x41C6, so the first byte is 0xC6.
std::string Garbage(size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
    return bytes;
}

// Uses a connection of its own and closes it, so a store can open the file afterwards. A failed
// ASSERT leaves only this function; the calling test carries on.
void Sql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Runs `body` in a child process and returns its exit code; the child never returns into the test runner.
template <class Body>
int InChild(Body body) {
    // The child leaves through _exit, which skips the destructors and exit handlers it inherited,
    // so it cannot remove the parent's scratch folder. Locals of `body` are destroyed before that,
    // as `body` has already returned. A child ended by a signal gives -1.
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SqliteStoreTest : public ::testing::Test {
protected:
    // The backend is held by the static Store and outlives the fixture unless dropped here.
    // TearDown runs before the members are destroyed, so the database closes while its folder
    // still exists.
    void TearDown() override { Store::Use(nullptr); }

    test::ScratchDir _dir;
    fs::path _file = _dir / "saves" / "quorrel.db";  // the folder does not exist yet
};

TEST_F(SqliteStoreTest, EveryKindOfValueSurvivesAReopen) {
    // The lengths are passed because a string built from the bare literal would end at the first
    // zero byte: 3 + 1 + 3 = 7.
    const std::string nulKey("nul\0key", 7), nulText("a\0b", 3);
    Store::Use(SqliteStore::Open(_file));
    // Rules out the in-memory fallback. The cast to a reference throws if another kind of backend
    // is installed.
    ASSERT_TRUE(dynamic_cast<SqliteStore&>(Store::Backend()).IsPersistent());
    Store::SetInt("", 1);
    Store::SetString(nulKey, nulText);
    Store::SetString("'); DROP TABLE store; --", "\"quoted\" 'single'");
    Store::SetInt("min", INT_MIN);
    Store::SetInt("max", INT_MAX);
    Store::SetFloat("inf", std::numeric_limits<float>::infinity());
    Store::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Store::SetFloat("negative zero", -0.0f);
    // The first two bytes can never occur in valid UTF-8, while the last two form one valid
    // character.
    Store::SetString("bytes", "\xff\xfe\x01 \xc3\xa9");
    Store::SetString(std::string(5000, 'k'), std::string(1 << 20, 'v'));
    // Compared as text because a NaN is not equal to itself, so comparing the values would fail
    // even after a perfect round trip.
    const std::string before = Store::Dump();

    // Drops the old store first. In the next line Open runs before Use replaces anything, so it
    // would otherwise read the file before the old store had committed.
    Store::Use(nullptr);
    Store::Use(SqliteStore::Open(_file));
    EXPECT_EQ(Store::Backend().Snapshot().size(), 10u);
    EXPECT_EQ(Store::Dump(), before);
    EXPECT_EQ(Store::GetString(nulKey), nulText);
}

TEST_F(SqliteStoreTest, AnotherProcessReadsWhatTheFirstLeftBehind) {
    // No explicit commit: the store commits when it is destroyed.
    const int exitCode = InChild([&] {
        auto store = SqliteStore::Open(_file);
        store->Put("SumCoins", 120);
        store->Put("Music", 0.75f);
        store->Put("Hero", std::string("knight"));
        return store->IsPersistent() ? 0 : 1;
    });
    ASSERT_EQ(exitCode, 0);
    auto store = SqliteStore::Open(_file);
    EXPECT_EQ(At(*store, "SumCoins"), StoreValue(120));
    EXPECT_EQ(At(*store, "Music"), StoreValue(0.75f));
    EXPECT_EQ(At(*store, "Hero"), StoreValue("knight"));
}

constexpr int kFrameKeys = 20;

std::string FrameKey(int i) { return "frame key " + std::to_string(i); }

// Child side of the crash test: one commit per frame, each frame reported after its commit.
int WriteFramesForever(const fs::path& file, int reportFd) {
    Store::Use(SqliteStore::Open(file));
    // Resumes after the last stored frame, so numbers keep rising from one killed writer to the
    // next. In a new file the key is absent and reads as 0, which makes the first frame 1.
    for (int frame = Store::GetInt(FrameKey(0)) + 1;; ++frame) {
        for (int i = 0; i < kFrameKeys; ++i) Store::SetInt(FrameKey(i), frame);
        Store::Commit();
        // An int is far below PIPE_BUF, so POSIX puts it into the pipe whole and the reader never
        // sees half a number.
        if (write(reportFd, &frame, sizeof frame) != sizeof frame) return 1;
    }
}

// Starts the writer, lets it report `framesBeforeKill` frames, kills it `delayMicros` later (so that the kill
// lands anywhere in a frame, not just after a report) and returns the last frame it reported.
int KillWriterMidBurst(const fs::path& file, int framesBeforeKill, int delayMicros) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        _exit(WriteFramesForever(file, fds[1]));
    }
    // The parent must close its copy of the write end, or the last read loop would wait forever
    // instead of reaching end of file when the child is gone.
    close(fds[1]);
    int last = -1, frame = 0, reported = 0;
    // Also ends when the writer exits early, because read then returns 0.
    while (reported < framesBeforeKill && read(fds[0], &frame, sizeof frame) == sizeof frame) {
        last = frame;
        ++reported;
    }
    usleep(static_cast<useconds_t>(delayMicros));
    // SIGKILL cannot be caught, so the child runs no destructor and no closing commit.
    kill(pid, SIGKILL);
    // With the child gone, the loop below empties the pipe up to end of file. Frames reported
    // during the delay thus count towards `last`, which the caller's limit of one unreported frame
    // depends on.
    waitpid(pid, nullptr, 0);
    while (read(fds[0], &frame, sizeof frame) == sizeof frame) last = frame;
    close(fds[0]);
    return last;
}

TEST_F(SqliteStoreTest, KilledWriterNeverLeavesATornFrame) {
    // Pairs of frames to wait for and microseconds to wait after them. The file is kept between
    // rounds, so each writer also has to recover what the previous kill left.
    const std::pair<int, int> kills[] = {{40, 0}, {73, 130}, {25, 470}, {111, 1210}, {12, 2730}, {60, 3890}};
    for (const auto& [framesBeforeKill, delayMicros] : kills) {
        const int lastReported = KillWriterMidBurst(_file, framesBeforeKill, delayMicros);
        ASSERT_GT(lastReported, 0) << "the writer reported nothing";
        auto store = SqliteStore::Open(_file);
        const auto first = At(*store, FrameKey(0));
        ASSERT_TRUE(first && std::holds_alternative<int>(*first));
        const int stored = std::get<int>(*first);
        // Each frame writes one number to all the keys, so a key that differs from the first means
        // that part of a frame was stored.
        for (int i = 1; i < kFrameKeys; ++i) EXPECT_EQ(At(*store, FrameKey(i)), first) << i;
        // Committed before it was reported, so at most one frame can be stored but not yet reported.
        EXPECT_GE(stored, lastReported);
        // If 57 was the last report, the store may hold 57, or 58 when the kill fell between that
        // commit and its report.
        EXPECT_LE(stored, lastReported + 1);
    }
}

// `make` is a plain function pointer, so the lambdas in the table cannot capture anything and get
// the file as an argument.
struct Damage {
    const char* name;
    void (*make)(const fs::path& file);
};

// 400 values of 100 bytes take at least 40000 bytes, enough for the tests that overwrite a later
// page. The store commits when it goes out of scope.
void MakeStoreWithRows(const fs::path& file) {
    auto store = SqliteStore::Open(file);
    for (int i = 0; i < 400; ++i) store->Put("key " + std::to_string(i), std::string(100, 'x'));
}

// Each function starts with an existing folder and no database in it. The length 16 in the second
// entry takes in the literal's closing zero byte, which is part of SQLite's file header.
const Damage kDamages[] = {
    {"garbage", [](const fs::path& file) { WriteFile(file, Garbage(10000, 1)); }},
    {"database header, garbage pages",
     [](const fs::path& file) { WriteFile(file, std::string("SQLite format 3", 16) + Garbage(8192, 2)); }},
    {"corrupt pages",
     [](const fs::path& file) {
         MakeStoreWithRows(file);
         std::string bytes = ReadFile(file);
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // Replaces bytes 8192 to 12287 and leaves the header in front of them intact, so the file
         // still looks like a database.
         bytes.replace(2 * 4096, 4096, Garbage(4096, 3));
         WriteFile(file, bytes);
     }},
    {"corrupt free pages",  // the rows read fine; only the integrity check sees it
     [](const fs::path& file) {
         MakeStoreWithRows(file);
         // The temporary store commits as it is destroyed at the end of this statement, leaving
         // the pages of the deleted rows on SQLite's free list.
         SqliteStore::Open(file)->DeleteAll();
         std::string bytes = ReadFile(file);
         ASSERT_GT(bytes.size(), 100u);
         const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])); };
         // The header keeps the page size as two big-endian bytes at offset 16: 0x10 0x00 gives 16
         // << 8 | 0 = 4096.
         const uint32_t pageSize = byte(16) << 8 | byte(17);
         // Offset 32 holds the number of the first free-list trunk page, or 0 if there is none.
         // Page 1 contains the header itself, so a usable number is above 1.
         const uint32_t trunk = byte(32) << 24 | byte(33) << 16 | byte(34) << 8 | byte(35);
         ASSERT_GT(trunk, 1u);
         // Pages count from 1: with 4096-byte pages, page 5 starts at 4 * 4096 = 16384.
         bytes.replace((trunk - 1) * pageSize, pageSize, Garbage(pageSize, 7));
         WriteFile(file, bytes);
     }},
    {"other database", [](const fs::path& file) { Sql(file, "CREATE TABLE scores(name TEXT, points INTEGER)"); }},
    {"newer layout",
     [](const fs::path& file) {
         MakeStoreWithRows(file);
         // The rows stay readable; the version number alone must make the store refuse the file.
         Sql(file, "PRAGMA user_version = 2");
     }},
    {"store table of another shape",
     [](const fs::path& file) { Sql(file, "CREATE TABLE store(key TEXT, value); PRAGMA user_version = 1"); }},
};

class DamagedFileTest : public SqliteStoreTest {
protected:
    // The damage functions write the file before any store is opened, and an ofstream does not
    // create folders.
    void SetUp() override { fs::create_directories(_file.parent_path()); }
    fs::path Backup(const std::string& suffix = "") const {
        return _file.parent_path() / ("quorrel.db.damaged-20261223-130501" + suffix);
    }
    // Fixes the time stamp in backup names. Two files damaged in one test therefore get the same
    // stamp, which forces the numbered suffix.
    FakeClock _clock{{2026, 12, 23, 13, 5, 1}};
};

TEST_F(DamagedFileTest, IsMovedAsideUnchangedAndAFreshStoreStarts) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        damage.make(_file);
        const std::string original = ReadFile(_file);
        LogCapture log;
        {
            // The inner scope closes this store, so its write is committed before the file is
            // opened again below.
            auto store = SqliteStore::Open(_file);
            EXPECT_TRUE(store->IsPersistent());
            EXPECT_TRUE(store->Snapshot().empty());
            store->Put("after", 1);
        }
        EXPECT_TRUE(Holds(Backup(), original));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(_file.string()) && log.Contains(Backup().string())) << log.Lines()[0];
        EXPECT_EQ(log.Lines()[0].find('\n'), std::string::npos) << log.Lines()[0];
        EXPECT_EQ(At(*SqliteStore::Open(_file), "after"), StoreValue(1));
        EXPECT_EQ(log.Lines().size(), 1u) << "the fresh store must open quietly";
        // Removes the backup as well. The clock stands still, so the next case would otherwise
        // find its backup name taken.
        fs::remove_all(_file.parent_path());
        fs::create_directories(_file.parent_path());
    }
}

TEST_F(DamagedFileTest, ASecondDamagedFileKeepsTheFirstBackupAndItsJournal) {
    const std::string first = Garbage(5000, 4), firstWal = Garbage(3000, 5), second = Garbage(7000, 6);
    WriteFile(_file, first);
    fs::path wal = _file;
    // Appends to the file name itself; `/` would name an entry below it.
    wal += "-wal";
    WriteFile(wal, firstWal);
    // Moves both garbage files aside and leaves a valid database, which the next write spoils
    // again.
    SqliteStore::Open(_file)->Put("between", 1);

    WriteFile(_file, second);
    LogCapture log;
    EXPECT_TRUE(SqliteStore::Open(_file)->Snapshot().empty());

    EXPECT_TRUE(Holds(Backup(), first));
    EXPECT_TRUE(Holds(Backup("-wal"), firstWal));
    EXPECT_TRUE(Holds(Backup("-2"), second));
    EXPECT_EQ(log.Count(Backup("-2").string()), 1u);
}

TEST_F(SqliteStoreTest, UnusableFolderKeepsTheStoreInMemory) {
    // A plain file in place of the folder makes creating the folder fail whatever rights the test
    // runs with.
    WriteFile(_dir / "blocker", "a file where the folder should be");
    LogCapture log;
    auto store = SqliteStore::Open(_dir / "blocker" / "quorrel.db");
    EXPECT_FALSE(store->IsPersistent());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("memory"));
    store->Put("coins", 3);
    store->Commit();
    EXPECT_EQ(At(*store, "coins"), StoreValue(3));
    EXPECT_EQ(ReadFile(_dir / "blocker"), "a file where the folder should be");
}

TEST_F(SqliteStoreTest, FailedCommitKeepsTheChangesForTheNextOne) {
    auto store = SqliteStore::Open(_file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(_file.c_str(), &other), SQLITE_OK);
    // Takes the write lock at once, so the store's commits fail until the rollback below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    store->Put("stars", 3);
    store->Commit();
    store->Put("coins", 5);
    store->Commit();
    EXPECT_EQ(log.Lines().size(), 1u) << "one warning for a run of failures";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // One commit must now write both changes, although each was put before a separate failed
    // commit.
    store->Commit();
    // Closes the store first, so that the values below come from the file and not from its memory.
    store.reset();
    auto reopened = SqliteStore::Open(_file);
    EXPECT_EQ(At(*reopened, "stars"), StoreValue(3));
    EXPECT_EQ(At(*reopened, "coins"), StoreValue(5));
}

}  // namespace
}  // namespace qe
