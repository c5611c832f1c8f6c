#pragma once
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/MemoryStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qe {

// One open, checked store file with its statements prepared. SqliteStore decides what to do when it fails.
class SqliteConnection final {
public:
    using KeySet = std::set<std::string, std::less<>>;
    enum class Failure { None, Damaged, Unavailable };
    struct Opened {
        std::unique_ptr<SqliteConnection> connection;  // empty unless failure is None
        Failure failure = Failure::None;
        std::string reason;
    };

    // Opens or creates the file and loads every stored value into `values`.
    // Damaged: the file is not a store (not a database, fails its check, other layout). Unavailable: anything else.
    static Opened Open(const std::filesystem::path& file, MemoryStore& values);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Writes the given keys (after deleting every row, if asked) in one transaction.
    // On failure nothing is written and `error` says why.
    bool Write(bool deleteAllFirst, const KeySet& keys, const MemoryStore& values, std::string& error);

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    explicit SqliteConnection(sqlite3* db);
    Failure Setup(MemoryStore& values, std::string& reason);
    Failure Classify(int code, std::string& reason) const;
    Failure Check(bool& fresh, std::string& reason);
    int Configure(bool fresh);
    int Prepare();
    int Load(MemoryStore& values);
    bool Run(const Statement& statement);
    bool Replace(const std::string& key, const StoreValue& value);

    std::unique_ptr<sqlite3, DatabaseCloser> _db;
    Statement _select, _replace, _deleteAll, _begin, _commit, _rollback;
};

}  // namespace qe
