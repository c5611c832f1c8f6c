/*
 * Stores analytics events and ad revenue in two SQLite tables inside an existing save file. Open
 * accepts a file only if it carries the store's layout version and table, then adds its own
 * tables; OpenForReading skips both steps. A writer brackets its inserts with Begin and Commit,
 * reads pending rows in id order, and passes the last ids it sent to MarkUploaded. Failures come
 * back as false, -1 or an empty list, not as exceptions from SQLite.
 */
#include "services/AnalyticsTable.h"

#include <sqlite3.h>

namespace {

// Runs at each Open, so both statements must tolerate existing tables. They do not alter a table
// that is already there: a new column needs a migration of its own.
constexpr const char* kCreateTables =
    "CREATE TABLE IF NOT EXISTS analytics_events(id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
    " local_time TEXT NOT NULL, session TEXT NOT NULL, uploaded INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE IF NOT EXISTS analytics_ad_revenue(id INTEGER PRIMARY KEY, local_time TEXT NOT NULL,"
    " session TEXT NOT NULL, source TEXT NOT NULL, revenue REAL NOT NULL, currency TEXT NOT NULL,"
    " network TEXT NOT NULL, ad_unit TEXT NOT NULL, placement TEXT NOT NULL, uploaded INTEGER NOT NULL DEFAULT 0);";
// The store's layout version; a file without it is not (yet) a save.
constexpr int64_t kStoreLayoutVersion = 1;
// The game's own frame commits wait for this connection at most briefly; this one may wait longer, off the frame.
constexpr int kBusyTimeoutMs = 2000;

// Owns one prepared statement for the length of a scope. If preparing fails the handle stays null,
// and Run and Next then return false, so callers need no separate check. Copying is barred because
// two owners would finalize the same handle.
class Statement final {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &_s, nullptr); }
    ~Statement() { sqlite3_finalize(_s); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Valid() const { return _s != nullptr; }
    Statement& Bind(int i, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the text need not outlive the call.
        // Parameters count from 1, whereas result columns count from 0.
        sqlite3_bind_text(_s, i, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // Pass an int64_t or a double exactly: a plain int would be ambiguous between the two
    // overloads.
    Statement& Bind(int i, int64_t value) {
        sqlite3_bind_int64(_s, i, value);
        return *this;
    }
    Statement& Bind(int i, double value) {
        sqlite3_bind_double(_s, i, value);
        return *this;
    }
    bool Run() { return Valid() && sqlite3_step(_s) == SQLITE_DONE; }
    // False means either the end of the rows or an error, so a reading loop that fails midway
    // returns the rows it already has.
    bool Next() { return Valid() && sqlite3_step(_s) == SQLITE_ROW; }
    int64_t Int(int column) const { return sqlite3_column_int64(_s, column); }
    double Real(int column) const { return sqlite3_column_double(_s, column); }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_s, column));
        // The byte count is asked for after the text, so it measures the UTF-8 form just returned;
        // SQL NULL becomes an empty string.
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(_s, column))) : std::string();
    }

private:
    sqlite3_stmt* _s = nullptr;
};

// The -1 for a failed query differs from the 1 that both checks in Open expect, so an unreadable
// file is rejected there as not being a store.
int64_t QueryInt(sqlite3* db, const char* sql) {
    Statement s(db, sql);
    return s.Next() ? s.Int(0) : -1;
}

std::string Pending(bool pendingOnly) { return pendingOnly ? " WHERE uploaded = 0" : ""; }
// Both helpers start with a space because they are appended straight to the SQL: pending rows with
// a limit of 50 give " WHERE uploaded = 0 ORDER BY id LIMIT 50".
std::string Limit(size_t limit) { return limit ? " LIMIT " + std::to_string(limit) : ""; }

}  // namespace

// Closing succeeds only when no statement is left open; each Statement here is local to a function
// and is finalized before that.
void AnalyticsTable::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }

AnalyticsTable::AnalyticsTable(sqlite3* db) : _db(db) {}
AnalyticsTable::~AnalyticsTable() = default;

std::unique_ptr<AnalyticsTable> AnalyticsTable::Open(const std::filesystem::path& file, std::string& error) {
    sqlite3* raw = nullptr;
    // Without the create flag a missing file is an error and no empty database appears in its
    // place.
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // Ownership is taken before the result is checked, because SQLite usually returns a handle
    // even when opening fails, and that handle must be closed too.
    std::unique_ptr<AnalyticsTable> table(new AnalyticsTable(raw));
    if (rc != SQLITE_OK) {
        error = "cannot open " + file.string() + ": " + sqlite3_errstr(rc);
        return nullptr;
    }
    // Set before the first query, so that a lock held by another connection is waited for and does
    // not fail the checks at once.
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    const bool isStore = QueryInt(raw, "PRAGMA user_version") == kStoreLayoutVersion &&
                         QueryInt(raw, "SELECT count(*) FROM sqlite_master WHERE name = 'store'") == 1;
    if (!isStore) {
        error = file.string() + " is not a save the store has set up";
        return nullptr;
    }
    if (!table->Exec(kCreateTables)) {
        error = "cannot add the analytics tables: " + table->LastError();
        return nullptr;
    }
    return table;
}

// Makes no check for the store: in a file without the analytics tables the queries cannot be
// prepared, and the lists come back empty.
std::unique_ptr<AnalyticsTable> AnalyticsTable::OpenForReading(const std::filesystem::path& file, std::string& error) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<AnalyticsTable> table(new AnalyticsTable(raw));
    if (rc != SQLITE_OK) {
        error = "cannot open " + file.string() + ": " + sqlite3_errstr(rc);
        return nullptr;
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    return table;
}

bool AnalyticsTable::Exec(const char* sql) const {
    return sqlite3_exec(_db.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// IMMEDIATE takes the write lock here, so any wait for another writer happens before the first
// insert and not in the middle of the batch.
bool AnalyticsTable::Begin() { return Exec("BEGIN IMMEDIATE"); }

bool AnalyticsTable::Commit() {
    if (Exec("COMMIT")) return true;
    // A commit that fails because the database is busy leaves the transaction open, and the next
    // BEGIN would then fail; the rollback clears it.
    Exec("ROLLBACK");
    return false;
}

// The id and the uploaded flag of the argument are ignored: SQLite assigns the id and a new row
// starts as pending.
bool AnalyticsTable::AddEvent(const Event& e) {
    Statement s(_db.get(), "INSERT INTO analytics_events(name, local_time, session, uploaded) VALUES(?1, ?2, ?3, 0)");
    return s.Bind(1, e.name).Bind(2, e.localTime).Bind(3, e.session).Run();
}

bool AnalyticsTable::AddRevenue(const Revenue& r) {
    Statement s(_db.get(),
                "INSERT INTO analytics_ad_revenue(local_time, session, source, revenue, currency, network, ad_unit,"
                " placement, uploaded) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 0)");
    s.Bind(1, r.localTime).Bind(2, r.session).Bind(3, r.item.source).Bind(4, r.item.revenue);
    return s.Bind(5, r.item.currency).Bind(6, r.item.network).Bind(7, r.item.adUnit).Bind(8, r.item.placement).Run();
}

std::vector<AnalyticsTable::Event> AnalyticsTable::Events(size_t limit, bool pendingOnly) const {
    const std::string sql = "SELECT id, name, local_time, session, uploaded FROM analytics_events" +
                            Pending(pendingOnly) + " ORDER BY id" + Limit(limit);
    Statement s(_db.get(), sql.c_str());
    std::vector<Event> out;
    while (s.Next()) out.push_back({s.Int(0), s.Text(1), s.Text(2), s.Text(3), s.Int(4) != 0});
    return out;
}

std::vector<AnalyticsTable::Revenue> AnalyticsTable::Revenues(size_t limit, bool pendingOnly) const {
    const std::string sql =
        "SELECT id, local_time, session, source, revenue, currency, network, ad_unit, placement, uploaded"
        " FROM analytics_ad_revenue" +
        Pending(pendingOnly) + " ORDER BY id" + Limit(limit);
    Statement s(_db.get(), sql.c_str());
    std::vector<Revenue> out;
    while (s.Next()) {
        // Filled by position, so the columns must follow the order of AdRevenue's fields; swapping
        // two text columns would still compile.
        AdRevenue item{s.Text(3), s.Real(4), s.Text(5), s.Text(6), s.Text(7), s.Text(8)};
        out.push_back({s.Int(0), s.Text(1), s.Text(2), std::move(item), s.Int(9) != 0});
    }
    return out;
}

int64_t AnalyticsTable::PendingCount() const {
    return QueryInt(_db.get(),
                    "SELECT (SELECT count(*) FROM analytics_events WHERE uploaded = 0) +"
                    " (SELECT count(*) FROM analytics_ad_revenue WHERE uploaded = 0)");
}

// Works because uploads take the lowest pending ids first: after sending ids 1 to 50, every
// pending row up to 50 was in that upload, while rows added meanwhile have higher ids and stay
// pending. The second update is skipped if the first fails.
bool AnalyticsTable::MarkUploaded(int64_t lastEventId, int64_t lastRevenueId) {
    Statement events(_db.get(), "UPDATE analytics_events SET uploaded = 1 WHERE id <= ?1 AND uploaded = 0");
    Statement revenues(_db.get(), "UPDATE analytics_ad_revenue SET uploaded = 1 WHERE id <= ?1 AND uploaded = 0");
    return events.Bind(1, lastEventId).Run() && revenues.Bind(1, lastRevenueId).Run();
}

std::string AnalyticsTable::LastError() const { return sqlite3_errmsg(_db.get()); }
