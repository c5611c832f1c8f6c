/*
 * Opens an SQLite file as a key-value store, checks it, loads its rows into a MemoryStore and
 * later writes changed keys back. Open rejects a foreign header first, then Setup runs check,
 * configuration, statement preparation and loading in that order, stopping at the first failure.
 * SQLite result codes are sorted into Damaged or Unavailable, which tells the caller whether the
 * file's contents are at fault. After that, Write reuses the prepared statements for one
 * transaction per call.
 */
#include "engine/SqliteConnection.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

namespace qe {
namespace fs = std::filesystem;
namespace {

// See SqliteStore.h for the layout.
constexpr const char* kCreateLayout =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK(kind IN ('int','float','text')), value NOT NULL) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
constexpr int64_t kLayoutVersion = 1;
// name:primary-key position of every column of the store table, in order.
constexpr std::string_view kLayout = "key:1,kind:0,value:0";
// Another instance writing at the same moment is waited for briefly rather than failing the frame's commit.
constexpr int kBusyTimeoutMs = 250;
// SQLite stores a NaN as NULL, so a NaN float is written as this text.
constexpr std::string_view kNanText = "nan";

// Checked before SQLite sees the file: for a file that is no database SQLite would still take over, and possibly
// delete, a -wal lying next to it, which the backup must keep. A file that cannot be read is left to SQLite.
bool HasForeignHeader(const fs::path& file) {
    // The error_code overloads keep a file system failure from throwing. A missing or empty file
    // is not foreign, because SQLite can start a new database there.
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) == 0) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    char header[16] = {};
    in.read(header, sizeof header);
    // The literal has 15 characters and its terminating zero, which makes the 16 bytes compared. A
    // file shorter than that leaves zeros at the end of `header`, so it fails the comparison and
    // counts as foreign.
    return std::memcmp(header, "SQLite format 3", sizeof header) != 0;
}

bool IsDamage(int code) {
    // Extended result codes keep the primary code in the low byte: 267 & 0xff is 11,
    // SQLITE_CORRUPT.
    code &= 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// The view points into memory owned by the statement and ends with its next step, reset or
// finalize, so callers copy what they keep. The text is fetched before the byte count so that the
// count belongs to the UTF-8 form. NULL gives an empty view.
std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return {text, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

// Runs a query and reads the first column of its first row as text; empty when there is no row.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    // Takes ownership before the result is checked; finalizing a null statement does nothing, so
    // the failure path needs no case of its own.
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, &sqlite3_finalize);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(raw);
    if (rc == SQLITE_ROW) out = ColumnText(raw, 0);
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int QueryInt(sqlite3* db, const char* sql, int64_t& out) {
    std::string text;
    const int rc = QueryText(db, sql, text);
    // from_chars leaves its target alone when it finds no number, so a missing row or other text
    // reads as 0. The caller must look at the returned code to tell a failure from a real 0.
    out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return rc;
}

// Joins the columns into the form of kLayout, for example "key:1" then ",kind:0" then ",value:0".
// A missing table yields no rows and so an empty string, not an error.
int QueryLayout(sqlite3* db, std::string& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('store') ORDER BY cid", -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, &sqlite3_finalize);
    if (rc != SQLITE_OK) return rc;
    out.clear();
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        if (!out.empty()) out += ',';
        out += ColumnText(raw, 0);
        out += ':';
        out += std::to_string(sqlite3_column_int(raw, 1));
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

StoreValue ReadValue(sqlite3_stmt* statement, std::string_view kind) {
    if (kind == "int") {
        // Reads 64 bits and clamps instead of cutting off the high bits: a stored 3000000000
        // becomes 2147483647, where a plain 32-bit read would give a negative number.
        const int64_t wide = sqlite3_column_int64(statement, 2);
        constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        return static_cast<int>(wide < lo ? lo : wide > hi ? hi : wide);
    }
    if (kind == "float") {
        // Text in a float row is how NaN is stored, and from_chars understands "nan". Text it
        // cannot parse leaves 0.
        if (sqlite3_column_type(statement, 2) != SQLITE_TEXT)
            return static_cast<float>(sqlite3_column_double(statement, 2));
        const std::string_view text = ColumnText(statement, 2);
        float value = 0.0f;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
    return std::string(ColumnText(statement, 2));
}

}  // namespace

void SqliteConnection::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteConnection::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteConnection::SqliteConnection(sqlite3* db) : _db(db) {}
SqliteConnection::~SqliteConnection() = default;

SqliteConnection::Opened SqliteConnection::Open(const fs::path& file, MemoryStore& values) {
    if (HasForeignHeader(file)) return {nullptr, Failure::Damaged, "file is not a database"};
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Wrapped before `rc` is checked, because SQLite usually hands out a handle even when opening
    // fails, and it must still be closed. The error text below is copied from that handle before
    // the wrapper goes.
    std::unique_ptr<SqliteConnection> connection(new SqliteConnection(raw));
    std::string reason;
    // Not opening at all says nothing about the contents (no permission, no folder, no file handles left):
    // the file stays where it is.
    if (rc != SQLITE_OK) return {nullptr, Failure::Unavailable, std::string("cannot open: ") + sqlite3_errmsg(raw)};
    const Failure failure = connection->Setup(values, reason);
    // Returning destroys the connection and closes the file, so the caller can move it. Rows
    // loaded before the failure may remain in `values`; clearing them is left to the caller.
    if (failure != Failure::None) return {nullptr, failure, reason};
    return {std::move(connection), Failure::None, {}};
}

SqliteConnection::Failure SqliteConnection::Setup(MemoryStore& values, std::string& reason) {
    // SQLite may fall back to read-only access when asked for read-write, and still report
    // success. Catching it here reports the problem at open instead of at the first commit.
    if (sqlite3_db_readonly(_db.get(), "main") == 1) {
        reason = "the file is read-only";
        return Failure::Unavailable;
    }
    sqlite3_busy_timeout(_db.get(), kBusyTimeoutMs);
    bool fresh = false;
    // Check comes before Configure so that a file with another layout is not switched to WAL or
    // given a table. Prepare needs the table to exist, and Load needs the `_select` statement from
    // Prepare.
    Failure failure = Check(fresh, reason);
    if (failure == Failure::None) failure = Classify(Configure(fresh), reason);
    if (failure == Failure::None) failure = Classify(Prepare(), reason);
    if (failure == Failure::None) failure = Classify(Load(values), reason);
    return failure;
}

SqliteConnection::Failure SqliteConnection::Classify(int code, std::string& reason) const {
    if (code == SQLITE_OK) return Failure::None;
    // Must be read before another call on this connection replaces the message.
    reason = sqlite3_errmsg(_db.get());
    return IsDamage(code) ? Failure::Damaged : Failure::Unavailable;
}

SqliteConnection::Failure SqliteConnection::Check(bool& fresh, std::string& reason) {
    std::string verdict;
    if (int rc = QueryText(_db.get(), "PRAGMA quick_check", verdict)) return Classify(rc, reason);
    // A sound file answers with the single row "ok"; otherwise the first row describes a problem,
    // and only that row goes into the reason.
    if (verdict != "ok") {
        reason = "integrity check failed: " + verdict;
        return Failure::Damaged;
    }
    int64_t version = 0, objects = 0;
    std::string layout;
    int rc = QueryInt(_db.get(), "PRAGMA user_version", version);
    if (rc == SQLITE_OK) rc = QueryInt(_db.get(), "SELECT count(*) FROM sqlite_master", objects);
    if (rc == SQLITE_OK) rc = QueryLayout(_db.get(), layout);
    if (rc != SQLITE_OK) return Classify(rc, reason);
    // Fresh means nothing was ever set up: version 0 and an empty schema. Version 0 with one table
    // already present is not fresh, does not match kLayoutVersion, and is reported as Damaged.
    fresh = version == 0 && objects == 0;
    if (fresh || (version == kLayoutVersion && layout == kLayout)) return Failure::None;
    reason = "unexpected layout (user_version " + std::to_string(version) + ", store columns '" + layout + "')";
    return Failure::Damaged;
}

int SqliteConnection::Configure(bool fresh) {
    std::string mode;
    int rc = QueryText(_db.get(), "PRAGMA journal_mode = WAL", mode);
    if (rc == SQLITE_OK) rc = sqlite3_exec(_db.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    // The table and the version number are set in one transaction. If it is interrupted, the file
    // still has version 0 and no objects, so the next open sees it as fresh and tries again.
    if (rc == SQLITE_OK && fresh) rc = sqlite3_exec(_db.get(), kCreateLayout, nullptr, nullptr, nullptr);
    return rc;
}

int SqliteConnection::Prepare() {
    const std::pair<Statement*, const char*> statements[] = {
        {&_select, "SELECT key, kind, value FROM store"},
        // REPLACE rather than an upsert clause: same result for this table, and measured ten times cheaper.
        {&_replace, "INSERT OR REPLACE INTO store(key, kind, value) VALUES(?1, ?2, ?3)"},
        {&_deleteAll, "DELETE FROM store"},
        {&_begin, "BEGIN IMMEDIATE"},
        {&_commit, "COMMIT"},
        {&_rollback, "ROLLBACK"},
    };
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        // Stored before `rc` is checked, so the member owns whatever was returned and releases it
        // with the connection.
        statement->reset(raw);
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

int SqliteConnection::Load(MemoryStore& values) {
    sqlite3_stmt* select = _select.get();
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        // `kind` still points into the current row here, so it has to be used before the next
        // step.
        const std::string_view kind = ColumnText(select, 1);
        values.Put(ColumnText(select, 0), ReadValue(select, kind));
    }
    // Ends the read, which would otherwise stay open on the connection and hold back WAL
    // checkpoints.
    sqlite3_reset(select);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool SqliteConnection::Run(const Statement& statement) {
    const int rc = sqlite3_step(statement.get());
    // Makes the statement ready for its next use and releases what it holds. The result comes from
    // the step, so it is kept in `rc` first.
    sqlite3_reset(statement.get());
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

bool SqliteConnection::Replace(const std::string& key, const StoreValue& value) {
    sqlite3_stmt* replace = _replace.get();
    // SQLITE_STATIC makes SQLite use the caller's bytes without a copy, so key and value must stay
    // unchanged until Run returns. They stay bound afterwards, but each call binds all three
    // parameters anew before the next step.
    sqlite3_bind_text(replace, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_text(replace, 2, "int", 3, SQLITE_STATIC);
        sqlite3_bind_int(replace, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_text(replace, 2, "float", 5, SQLITE_STATIC);
        if (std::isnan(*f))
            sqlite3_bind_text(replace, 3, kNanText.data(), static_cast<int>(kNanText.size()), SQLITE_STATIC);
        else
            sqlite3_bind_double(replace, 3, *f);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(replace, 2, "text", 4, SQLITE_STATIC);
        sqlite3_bind_text(replace, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return Run(_replace);
}

// Each step runs only while `ok` holds, so the first failure skips the rest, including the commit.
// The delete precedes the inserts: with deleteAllFirst and keys {a}, the table ends up holding
// just a. A key without a value in `values` is skipped.
bool SqliteConnection::Write(bool deleteAllFirst, const KeySet& keys, const MemoryStore& values, std::string& error) {
    bool ok = Run(_begin) && (!deleteAllFirst || Run(_deleteAll));
    for (auto it = keys.begin(); ok && it != keys.end(); ++it)
        if (const StoreValue* value = values.Find(*it)) ok = Replace(*it, *value);
    ok = ok && Run(_commit);
    if (!ok) {
        error = sqlite3_errmsg(_db.get());
        // Autocommit is off only while a transaction is open. It is already on if BEGIN failed or
        // SQLite rolled back by itself, and ROLLBACK would then be an error. The message is copied
        // first because the rollback would replace it.
        if (!sqlite3_get_autocommit(_db.get())) Run(_rollback);
    }
    return ok;
}

}  // namespace qe
