#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/HttpTransport.h"
#include "services/AdRevenue.h"
#include "services/AnalyticsTable.h"

// Appends analytics events and ad revenue to the save database on a worker thread, so that logging never waits
// for the disk, and uploads them in batches to a collector when one is set.
class AnalyticsRecorder final {
public:
    struct Options {
        std::filesystem::path database;
        std::string collectorUrl;  // empty: rows stay local
        size_t batchSize = 50;     // rows waiting before an upload starts
        std::chrono::seconds retryAfterFailure{60};
    };

    // The transport is used from the worker thread, so it must be safe to call from any thread.
    AnalyticsRecorder(Options options, std::shared_ptr<qe::HttpTransport> http);
    ~AnalyticsRecorder();
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    // Called on the game thread; the local time is taken now, the row is written later.
    void Record(std::string_view name);
    void RecordRevenue(const AdRevenue& item);
    // Waits until every row handed over so far is written (quitting, tests).
    void Flush();

    // False when the save could not take the table: then nothing is kept.
    bool Recording() const { return _table != nullptr; }
    const std::string& Session() const { return _session; }

    // Every recorded event, then every revenue item, one per line, tab-separated.
    static std::string Dump(const std::filesystem::path& database);

private:
    struct Job {
        std::function<void(AnalyticsTable&)> write;
        std::function<void()> afterCommit;  // Flush waits on this one
    };

    void Post(std::function<void(AnalyticsTable&)> write, std::function<void()> afterCommit = nullptr);
    void Run();
    void MaybeUpload(AnalyticsTable& table);
    void Uploaded(bool ok, int64_t lastEventId, int64_t lastRevenueId);

    Options _options;
    std::shared_ptr<qe::HttpTransport> _http;
    std::string _session;
    std::unique_ptr<AnalyticsTable> _table;
    std::shared_ptr<AnalyticsRecorder*> _self;  // the upload completions hold it weakly

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    bool _stopping = false;
    // Worker-only upload state.
    bool _uploading = false;
    std::chrono::steady_clock::time_point _retryAt{};
    std::thread _worker;
};
