/*
 * Moves analytics rows from the calling thread to a worker that owns all writing to the table.
 * Record and RecordRevenue stamp the time and queue a job through Post; Run takes the queued jobs
 * as one batch, writes them in a transaction and then considers an upload. The upload's result
 * comes back as another queued job, so the upload state is touched on the worker alone and needs
 * no lock. The mutex guards just the job queue and the stop flag.
 */
#include "services/AnalyticsRecorder.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <future>
#include <random>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace {

// A fresh id per run, drawn outside the game's seeded random source so replays stay identical.
std::string NewSession() {
    std::random_device device;
    char text[33];
    // Each draw fills eight hex digits plus a terminator, which the next draw overwrites; the last
    // terminator lands at index 32, hence the 33 bytes.
    for (int i = 0; i < 4; ++i) std::snprintf(text + i * 8, 9, "%08x", static_cast<unsigned>(device()));
    return std::string(text, 32);
}

// Keeps each dumped row on one line with fixed columns. The backslash is escaped too, so a real
// tab and the two characters "\t" in the data stay distinguishable.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out;
}

std::string UploadBody(const std::vector<AnalyticsTable::Event>& events,
                       const std::vector<AnalyticsTable::Revenue>& revenues) {
    // Both arrays are created up front, so a list without rows is sent as [] and its key is still
    // present.
    nlohmann::json body = {{"events", nlohmann::json::array()}, {"ad_revenue", nlohmann::json::array()}};
    for (const auto& e : events)
        body["events"].push_back({{"id", e.id}, {"name", e.name}, {"local_time", e.localTime}, {"session", e.session}});
    for (const auto& r : revenues)
        body["ad_revenue"].push_back({{"id", r.id},
                                      {"local_time", r.localTime},
                                      {"session", r.session},
                                      {"source", r.item.source},
                                      {"revenue", r.item.revenue},
                                      {"currency", r.item.currency},
                                      {"network", r.item.network},
                                      {"ad_unit", r.item.adUnit},
                                      {"placement", r.item.placement}});
    // The replace handler substitutes invalid UTF-8; the default one would throw, here on the
    // worker thread.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

AnalyticsRecorder::AnalyticsRecorder(Options options, std::shared_ptr<qe::HttpTransport> http)
    : _options(std::move(options)),
      _http(std::move(http)),
      _session(NewSession()),
      _self(std::make_shared<AnalyticsRecorder*>(this)) {
    std::string error;
    _table = AnalyticsTable::Open(_options.database, error);
    if (!_table) {
        qe::Log::Warning("analytics: not recording (" + error + ")");
        return;
    }
    // Started last, because Run uses the table and the other members at once.
    _worker = std::thread([this] { Run(); });
}

AnalyticsRecorder::~AnalyticsRecorder() {
    // There is no worker when the table could not be opened.
    if (!_worker.joinable()) return;
    {
        std::lock_guard lock(_mutex);
        // Set under the lock so that the worker cannot miss it between testing its condition and
        // going to sleep. Jobs already queued are still written before the join returns.
        _stopping = true;
    }
    _wake.notify_one();
    _worker.join();
}

void AnalyticsRecorder::Record(std::string_view name) {
    // The id of 0 is a placeholder: the insert leaves the column out and SQLite assigns the
    // number.
    AnalyticsTable::Event event{0, std::string(name), qe::Clock::Now().ToText(), _session, false};
    Post([event = std::move(event)](AnalyticsTable& table) { table.AddEvent(event); });
}

void AnalyticsRecorder::RecordRevenue(const AdRevenue& item) {
    AnalyticsTable::Revenue revenue{0, qe::Clock::Now().ToText(), _session, item, false};
    Post([revenue = std::move(revenue)](AnalyticsTable& table) { table.AddRevenue(revenue); });
}

void AnalyticsRecorder::Flush() {
    if (!Recording()) return;
    // Shared because std::function needs a copyable callable and a promise can only be moved.
    auto written = std::make_shared<std::promise<void>>();
    auto done = written->get_future();
    // The job has no write of its own; it queues behind the earlier rows and is signalled after
    // their commit attempt. Calling Flush on the worker would deadlock, as the worker would wait
    // for itself.
    Post(nullptr, [written] { written->set_value(); });
    done.wait();
}

void AnalyticsRecorder::Post(std::function<void(AnalyticsTable&)> write, std::function<void()> afterCommit) {
    if (!Recording()) return;
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back({std::move(write), std::move(afterCommit)});
    }
    _wake.notify_one();
}

void AnalyticsRecorder::Run() {
    for (;;) {
        std::deque<Job> batch;
        bool stopping = false;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            // Takes the whole queue in one step, so callers of Post are not held up by the lock
            // during disk work.
            batch.swap(_jobs);
            stopping = _stopping;
        }
        // One transaction per batch: a burst of events costs one disk sync.
        const bool inTransaction = _table->Begin();
        // If the transaction could not be started, the writes still run and SQLite commits each
        // one by itself.
        for (auto& job : batch)
            if (job.write) job.write(*_table);
        if (inTransaction && !_table->Commit())
            qe::Log::Warning("analytics: cannot write (" + _table->LastError() + ")");
        // Runs even after a failed commit, otherwise Flush would wait forever.
        for (auto& job : batch)
            if (job.afterCommit) job.afterCommit();
        // Tested after the batch is written, so stopping loses no queued job but starts no new
        // upload.
        if (stopping) return;
        MaybeUpload(*_table);
    }
}

// Starts at most one upload at a time. It runs after a batch and not on a timer, so a retry that
// has become due waits for the next job to wake the worker.
void AnalyticsRecorder::MaybeUpload(AnalyticsTable& table) {
    if (_options.collectorUrl.empty() || _uploading || !_http) return;
    if (std::chrono::steady_clock::now() < _retryAt) return;
    // The threshold counts both tables together, while the limit below applies to each: with a
    // batch size of 50, 60 events and 5 revenue rows send 50 and 5, leaving 10 events pending. A
    // failed count is -1 and stays below the threshold.
    if (table.PendingCount() < static_cast<int64_t>(_options.batchSize)) return;
    const auto events = table.Events(_options.batchSize, true);
    const auto revenues = table.Revenues(_options.batchSize, true);
    // An empty list gives 0, which matches no row when marking, since SQLite numbers these rows
    // from 1.
    const int64_t lastEvent = events.empty() ? 0 : events.back().id;
    const int64_t lastRevenue = revenues.empty() ? 0 : revenues.back().id;
    qe::HttpRequest request;
    request.method = "POST";
    request.url = _options.collectorUrl;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = UploadBody(events, revenues);
    request.totalTimeout = std::chrono::seconds(20);
    request.maxBodyBytes = 64 * 1024;
    _uploading = true;
    std::weak_ptr<AnalyticsRecorder*> self = _self;
    _http->Send(std::move(request), [self, lastEvent, lastRevenue](qe::HttpResponse response) {
        if (auto alive = self.lock()) (*alive)->Uploaded(response.Ok(), lastEvent, lastRevenue);
    });
}

void AnalyticsRecorder::Uploaded(bool ok, int64_t lastEventId, int64_t lastRevenueId) {
    if (!ok) qe::Log::Message("analytics: upload failed, retrying later");
    // The result is handed to the worker, which owns the upload state. After a failure the rows
    // remain pending and are sent again once the delay has passed; after a success this job also
    // wakes the worker to check for a further batch.
    Post([this, ok, lastEventId, lastRevenueId](AnalyticsTable& table) {
        _uploading = false;
        if (ok)
            table.MarkUploaded(lastEventId, lastRevenueId);
        else
            _retryAt = std::chrono::steady_clock::now() + _options.retryAfterFailure;
    });
}

std::string AnalyticsRecorder::Dump(const std::filesystem::path& database) {
    std::string error;
    auto table = AnalyticsTable::OpenForReading(database, error);
    if (!table) return {};
    std::string out;
    for (const auto& e : table->Events(0, false))
        out += Escaped(e.localTime) + "\t" + Escaped(e.session) + "\t" + Escaped(e.name) + "\n";
    // Revenue lines have nine columns against three for events, with the fixed word "ad_revenue"
    // standing where an event has its name.
    for (const auto& r : table->Revenues(0, false)) {
        char revenue[64];
        std::snprintf(revenue, sizeof revenue, "%.6f", r.item.revenue);
        out += Escaped(r.localTime) + "\t" + Escaped(r.session) + "\tad_revenue\t" + Escaped(r.item.source) + "\t" +
               revenue + "\t" + Escaped(r.item.currency) + "\t" + Escaped(r.item.network) + "\t" +
               Escaped(r.item.adUnit) + "\t" + Escaped(r.item.placement) + "\n";
    }
    return out;
}
