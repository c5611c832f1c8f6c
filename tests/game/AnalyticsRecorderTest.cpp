/*
 * Feeds events to an AnalyticsRecorder directly or through the desktop service, then checks what
 * reaches the save database, its text dump and a local HTTP collector. The store has to create the
 * save before a recorder can use it, so the fixture does that first. Tests call Flush before
 * reading rows back, and the upload tests poll because replies arrive later. The fake clock makes
 * the expected timestamps exact.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/Clock.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/SqliteStore.h"
#include "services/AnalyticsRecorder.h"
#include "services/AnalyticsTable.h"
#include "services/DesktopServiceSdk.h"
#include "tests/engine/LocalHttpServer.h"
#include "tests/engine/ScratchDir.h"

namespace {

class AnalyticsRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store makes the save file first, as at start-up.
        save = dir / "quorrel.db";
        // Only the file matters here, so the returned store is dropped at once; a recorder pointed
        // at a file that does not exist refuses to record.
        qe::SqliteStore::Open(save);
    }
    std::unique_ptr<AnalyticsRecorder> Recorder(std::string collector = "", size_t batch = 50) {
        AnalyticsRecorder::Options options;
        options.database = save;
        options.collectorUrl = std::move(collector);
        options.batchSize = batch;
        // With no pause after a failure, the failed-upload test can see a second try without
        // waiting.
        options.retryAfterFailure = std::chrono::seconds(0);
        return std::make_unique<AnalyticsRecorder>(options, http);
    }
    // Reads the file through a table of its own, so it sees only what has been flushed. A save
    // that cannot be opened comes back as an empty list.
    std::vector<AnalyticsTable::Event> Rows() {
        std::string error;
        auto table = AnalyticsTable::OpenForReading(save, error);
        return table ? table->Events(0, false) : std::vector<AnalyticsTable::Event>{};
    }

    qe::test::ScratchDir dir;
    std::filesystem::path save;
    std::shared_ptr<qe::HttpClient> http = std::make_shared<qe::HttpClient>();
    qe::FakeClock clock{{2026, 12, 23, 13, 5, 9}};
};

TEST_F(AnalyticsRecorderTest, EventsAreAppendedToTheSaveWithTimeAndSessionAndTheStoreStillOpensIt) {
    // Kept outside the block because the recorder is destroyed at its end, before the store opens
    // the same file again.
    std::string session;
    {
        auto recorder = Recorder();
        ASSERT_TRUE(recorder->Recording());
        session = recorder->Session();
        recorder->Record("level_win_3");
        // 61 seconds carry 13:05:09 to 13:06:10. The first row keeps the earlier time, so the time
        // is taken at Record and not at the Flush below.
        clock.Advance(61);
        recorder->Record("button_free_spin");
        recorder->Flush();
    }
    EXPECT_EQ(session.size(), 32u);
    EXPECT_EQ(AnalyticsRecorder::Dump(save), "2026-12-23 13:05:09\t" + session + "\tlevel_win_3\n" +
                                                 "2026-12-23 13:06:10\t" + session + "\tbutton_free_spin\n");

    // The next launch's store accepts the file with the analytics tables in it.
    qe::LogCapture log;
    auto store = qe::SqliteStore::Open(save);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(log.Lines().size(), 0u);
    auto again = Recorder();
    EXPECT_NE(again->Session(), session);
    again->Record("level_lose_1");
    again->Flush();
    EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(AnalyticsRecorderTest, RevenueIsKeptBesideTheEventsAndOddNamesAreEscapedInTheDump) {
    auto recorder = Recorder();
    // The dump separates columns by tabs and rows by newlines, so a raw one in a name would split
    // the row; both come out as a backslash and a letter.
    recorder->Record("odd\tname\n");
    recorder->RecordRevenue({"house", 0.0125, "USD", "house", "interstitial", "popup_win"});
    recorder->Flush();
    const std::string dump = AnalyticsRecorder::Dump(save);
    const std::string s = recorder->Session();
    EXPECT_EQ(dump, "2026-12-23 13:05:09\t" + s + "\todd\\tname\\n\n" + "2026-12-23 13:05:09\t" + s +
                        "\tad_revenue\thouse\t0.012500\tUSD\thouse\tinterstitial\tpopup_win\n");
}

TEST_F(AnalyticsRecorderTest, AFileTheStoreHasNotSetUpIsLeftAlone) {
    const auto missing = dir / "nothing.db";
    qe::LogCapture log;
    AnalyticsRecorder::Options options;
    options.database = missing;
    AnalyticsRecorder recorder(options, http);
    EXPECT_FALSE(recorder.Recording());
    // Both calls must do nothing when not recording: the file stays absent and the notice is still
    // logged just once.
    recorder.Record("level_win_1");
    recorder.Flush();
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(log.Count("analytics: not recording"), 1u);
    EXPECT_EQ(AnalyticsRecorder::Dump(missing), "");
}

// Seven events in batches of three make two uploads, event_1 to event_3 and event_4 to event_6,
// and leave event_7 waiting.
TEST_F(AnalyticsRecorderTest, RowsAreUploadedInBatchesAndMarked) {
    qe::test::LocalHttpServer collector;
    collector.SetJson("/collect", "{}");
    auto recorder = Recorder(collector.Url("/collect"), 3);
    for (int i = 1; i <= 7; ++i) recorder->Record("event_" + std::to_string(i));
    ASSERT_TRUE(qe::test::DrainUntil([&] { return collector.Hits("/collect") >= 2; }));
    // A hit only proves that the request arrived; the rows are marked later, so this polls until
    // six of them are.
    ASSERT_TRUE(qe::test::DrainUntil([&] {
        recorder->Flush();
        const auto rows = Rows();
        return std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.uploaded; }) == 6;
    }));
    EXPECT_EQ(collector.Hits("/collect"), 2) << "one row left is fewer than a batch";
    const auto last = nlohmann::json::parse(collector.LastBody("/collect"));
    ASSERT_EQ(last["events"].size(), 3u);
    EXPECT_EQ(last["events"][0]["name"], "event_4");
    EXPECT_EQ(last["events"][0]["session"], recorder->Session());
    EXPECT_EQ(last["events"][2]["local_time"], "2026-12-23 13:05:09");
    EXPECT_FALSE(Rows().back().uploaded);
}

TEST_F(AnalyticsRecorderTest, AFailedUploadKeepsTheRowsForTheNextTry) {
    qe::test::LocalHttpServer collector;
    collector.Set("/collect", {500, "down", "text/plain"});
    auto recorder = Recorder(collector.Url("/collect"), 2);
    recorder->Record("a");
    recorder->Record("b");
    ASSERT_TRUE(qe::test::DrainUntil([&] { return collector.Hits("/collect") == 1; }));
    // Let the failure come back and be handled.
    ASSERT_TRUE(qe::test::DrainUntil([&] {
        recorder->Flush();
        return qe::MainThreadQueue::Pending() == 0;
    }));
    recorder->Flush();
    for (const auto& row : Rows()) EXPECT_FALSE(row.uploaded) << row.name;

    collector.SetJson("/collect", "{}");
    // Three rows now wait and a batch takes two: the retry starts from the oldest, so it carries a
    // and b.
    recorder->Record("c");
    ASSERT_TRUE(qe::test::DrainUntil([&] {
        recorder->Flush();
        const auto rows = Rows();
        return !rows.empty() && rows.front().uploaded;
    }));
    EXPECT_EQ(nlohmann::json::parse(collector.LastBody("/collect"))["events"][0]["name"], "a");
}

TEST_F(AnalyticsRecorderTest, TheDesktopServiceRecordsOnlyWhileCollectionIsOn) {
    auto recorder = std::shared_ptr<AnalyticsRecorder>(Recorder());
    DesktopServiceSdk service({}, nullptr, recorder);
    service.LogEvent("button_upgrade_done");
    service.SetAnalyticsCollectionEnabled(false);
    // An event logged while collection is off is lost, not held back: turning collection on again
    // leaves just the two others.
    service.LogEvent("dropped");
    service.SetAnalyticsCollectionEnabled(true);
    service.LogEvent("button_claim_daily");
    recorder->Flush();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "button_upgrade_done");
    EXPECT_EQ(rows[1].name, "button_claim_daily");
}

}  // namespace
