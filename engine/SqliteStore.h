#pragma once
#include <filesystem>
#include <memory>

#include "engine/MemoryStore.h"
#include "engine/SqliteConnection.h"
#include "engine/Store.h"

namespace qe {

// The persistent store: values live in memory (loaded at open) and Commit writes the changed keys to an SQLite
// file in one transaction, so a multi-key save is never torn and a crash loses at most the uncommitted frame.
//
// File layout (WAL journal, synchronous=NORMAL, PRAGMA user_version = 1):
//   CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY NOT NULL,
//       kind TEXT NOT NULL CHECK(kind IN ('int','float','text')), value NOT NULL) WITHOUT ROWID
// value is an INTEGER for 'int', a REAL for 'float' (the text 'nan' for NaN, which SQLite cannot hold as a REAL)
// and a TEXT for 'text'.
//
// A file that is not a store (not a database, fails PRAGMA quick_check, another layout) is moved aside to
// "<name>.damaged-YYYYMMDD-HHMMSS" with its -wal and -shm, and a fresh store starts. If no file can be used at
// all, the values stay in memory only; both cases log one warning.
class SqliteStore final : public StoreBackend {
public:
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    const StoreValue* Find(std::string_view key) const override;
    void Put(std::string_view key, StoreValue value) override;
    void DeleteAll() override;
    void Commit() override;
    std::map<std::string, StoreValue, std::less<>> Snapshot() const override;

    // False when no file could be used and values are kept in memory only.
    bool IsPersistent() const { return _connection != nullptr; }
    const std::filesystem::path& File() const { return _file; }

private:
    explicit SqliteStore(std::filesystem::path file);
    void Connect();
    SqliteConnection::Opened MoveDamagedAside(const std::string& damage);
    void KeepInMemory(const std::string& reason);

    std::filesystem::path _file;
    MemoryStore _values;
    SqliteConnection::KeySet _dirty;
    bool _deleteAllPending = false;
    bool _commitFailureLogged = false;
    std::unique_ptr<SqliteConnection> _connection;
};

}  // namespace qe
