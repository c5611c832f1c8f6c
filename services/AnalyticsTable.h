#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "services/AdRevenue.h"

struct sqlite3;

// The analytics rows in the save database, next to the store's own table (one connection, one thread):
//   analytics_events(id INTEGER PRIMARY KEY, name TEXT, local_time TEXT, session TEXT, uploaded INTEGER)
//   analytics_ad_revenue(id INTEGER PRIMARY KEY, local_time TEXT, session TEXT, source TEXT, revenue REAL,
//                        currency TEXT, network TEXT, ad_unit TEXT, placement TEXT, uploaded INTEGER)
// It never creates the file and only adds its tables to a file the store has set up, so that the store
// never mistakes the save for a foreign database.
class AnalyticsTable final {
public:
    struct Event {
        int64_t id = 0;
        std::string name, localTime, session;
        bool uploaded = false;
    };
    struct Revenue {
        int64_t id = 0;
        std::string localTime, session;
        AdRevenue item;
        bool uploaded = false;
    };

    // Nothing when the file is missing, is not a store, or cannot be written; `error` says why.
    static std::unique_ptr<AnalyticsTable> Open(const std::filesystem::path& file, std::string& error);
    // Read-only, for printing; nothing when there is no such file.
    static std::unique_ptr<AnalyticsTable> OpenForReading(const std::filesystem::path& file, std::string& error);
    ~AnalyticsTable();
    AnalyticsTable(const AnalyticsTable&) = delete;
    AnalyticsTable& operator=(const AnalyticsTable&) = delete;

    bool Begin();
    bool Commit();
    bool AddEvent(const Event& event);
    bool AddRevenue(const Revenue& revenue);
    // Rows in the order they were written (only those not yet uploaded, if asked); a limit of 0 means all.
    std::vector<Event> Events(size_t limit, bool pendingOnly) const;
    std::vector<Revenue> Revenues(size_t limit, bool pendingOnly) const;
    int64_t PendingCount() const;
    bool MarkUploaded(int64_t lastEventId, int64_t lastRevenueId);
    std::string LastError() const;

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    explicit AnalyticsTable(sqlite3* db);
    bool Exec(const char* sql) const;

    std::unique_ptr<sqlite3, Closer> _db;
};
