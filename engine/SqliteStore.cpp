/*
 * Serves reads from memory and saves changes to an SQLite file on Commit. Put and DeleteAll change
 * `_values` at once and note in `_dirty` and `_deleteAllPending` what the file still lacks.
 * Connect decides at open whether there is a file behind the store; without a connection the same
 * calls work on memory alone.
 */
#include "engine/SqliteStore.h"

#include "engine/FileQuarantine.h"
#include "engine/Log.h"

namespace qe {
namespace fs = std::filesystem;
namespace {

// SQLite's integrity report spans lines; the log takes one line per event.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const fs::path& file) {
    std::unique_ptr<SqliteStore> store(new SqliteStore(file));
    store->Connect();
    return store;
}

SqliteStore::SqliteStore(fs::path file) : _file(std::move(file)) {}

// Saves what is still pending while the connection member is alive.
SqliteStore::~SqliteStore() { Commit(); }

void SqliteStore::Connect() {
    std::error_code ec;
    if (_file.has_parent_path()) fs::create_directories(_file.parent_path(), ec);
    if (ec) return KeepInMemory("cannot create its folder: " + ec.message());

    auto opened = SqliteConnection::Open(_file, _values);
    // The replacement is tried once: if the second open also reports damage, the next line falls
    // back to memory.
    if (opened.failure == SqliteConnection::Failure::Damaged) opened = MoveDamagedAside(opened.reason);
    if (opened.failure != SqliteConnection::Failure::None) return KeepInMemory(opened.reason);
    _connection = std::move(opened.connection);
}

SqliteConnection::Opened SqliteStore::MoveDamagedAside(const std::string& damage) {
    // The failed open may have loaded some rows, which must not mix with the fresh store.
    _values.DeleteAll();
    std::string error;
    const auto moved = FileQuarantine::MoveAside(_file, "damaged", {"-wal", "-shm"}, error);
    if (!moved) return {nullptr, SqliteConnection::Failure::Unavailable, "it is damaged (" + damage + ") and " + error};
    Log::Warning(OneLine("store: " + _file.string() + " was damaged (" + damage + "); moved it to " + moved->string() +
                         " and started a fresh store"));
    return SqliteConnection::Open(_file, _values);
}

void SqliteStore::KeepInMemory(const std::string& reason) {
    _values.DeleteAll();
    Log::Warning(OneLine("store: cannot use " + _file.string() + " (" + reason +
                         "); keeping values in memory only, nothing will be saved"));
}

const StoreValue* SqliteStore::Find(std::string_view key) const { return _values.Find(key); }

void SqliteStore::Put(std::string_view key, StoreValue value) {
    _values.Put(key, std::move(value));
    // Without a connection nothing is tracked, so the set does not grow for a file that will not
    // be written. The lookup avoids building a string for a key already noted.
    if (_connection && !_dirty.contains(key)) _dirty.emplace(key);
}

void SqliteStore::DeleteAll() {
    _values.DeleteAll();
    // Earlier changes are gone with the values, so only later ones matter. Put a, DeleteAll, Put b
    // leaves `_dirty` as {b}, and Commit deletes all rows and then writes b.
    _dirty.clear();
    _deleteAllPending = _connection != nullptr;
}

void SqliteStore::Commit() {
    if (!_connection || (_dirty.empty() && !_deleteAllPending)) return;
    std::string error;
    if (!_connection->Write(_deleteAllPending, _dirty, _values, error)) {
        // Keep the changes for the next commit; one line per run of failures, not one per frame.
        if (!_commitFailureLogged) Log::Warning("store: cannot save to " + _file.string() + ": " + OneLine(error));
        _commitFailureLogged = true;
        return;
    }
    _dirty.clear();
    _deleteAllPending = false;
    // A success ends the run of failures, so the next failure is logged again.
    _commitFailureLogged = false;
}

std::map<std::string, StoreValue, std::less<>> SqliteStore::Snapshot() const { return _values.Snapshot(); }

}  // namespace qe
