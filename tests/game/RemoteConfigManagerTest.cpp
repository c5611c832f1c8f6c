/*
 * Checks that remote numbers reach the local store and that failed or unfinished fetches leave it
 * alone. Start adds a manager to a world, which asks the service for its dependencies, then
 * fetches, then writes a fixed set of keys as whole numbers. Completions are applied during a
 * tick, so tests run frames before they read the store. The first group drives a fake service set
 * up before Start, the second the desktop service against a local server, and the last the
 * document parser alone. The store and the manager instance are shared by the process, so the
 * fixture resets them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <thread>

#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/MemoryStore.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "services/DesktopServiceSdk.h"
#include "services/FakeServiceSdk.h"
#include "services/RemoteConfigManager.h"
#include "tests/engine/LocalHttpServer.h"
#include "tests/engine/ScratchDir.h"

namespace {

using qe::Store;
using Status = ServiceSdk::FetchStatus;

// Remembers the order in which keys were written.
class RecordingStore final : public qe::StoreBackend {
public:
    // Holds the list by reference, so the list must outlive the store. Writes go on to a memory
    // store, and reads see them as usual.
    explicit RecordingStore(std::vector<std::string>& order) : _order(order) {}
    const qe::StoreValue* Find(std::string_view key) const override { return _values.Find(key); }
    void Put(std::string_view key, qe::StoreValue value) override {
        _order.emplace_back(key);
        _values.Put(key, std::move(value));
    }
    void DeleteAll() override { _values.DeleteAll(); }
    void Commit() override {}
    std::map<std::string, qe::StoreValue, std::less<>> Snapshot() const override { return _values.Snapshot(); }

private:
    std::vector<std::string>& _order;
    qe::MemoryStore _values;
};

class RemoteConfigManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Store::DeleteAll();
        RemoteConfigManager::ResetInstance();
    }
    void TearDown() override { RemoteConfigManager::ResetInstance(); }

    // The dependency check begins as soon as the manager is added, so the service has to be set up
    // before this call.
    RemoteConfigManager& Start(std::shared_ptr<ServiceSdk> sdk) {
        return world.CreateObject("RemoteConfigManager").Add<RemoteConfigManager>(std::move(sdk));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }
    // For the real network: frames until the predicate holds, or ten seconds.
    bool FramesUntil(const std::function<bool()>& done) {
        // The steady clock does not jump when the system time is changed. The short sleep gives
        // the network thread time to work, and a predicate that already holds returns without a
        // tick.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            world.Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    static void StoreEveryKey(int value) {
        for (auto key : RemoteConfigManager::FetchedKeys) Store::SetInt(key, value);
    }
    static std::map<std::string, int> StoredKeys() {
        std::map<std::string, int> out;
        // Find tells a key stored as 0 from one that was never written; the latter stays out of
        // the map.
        for (auto key : RemoteConfigManager::FetchedKeys)
            if (Store::Backend().Find(key)) out[std::string(key)] = Store::GetInt(key);
        return out;
    }

    qe::World world;
};

TEST_F(RemoteConfigManagerTest, ASuccessfulFetchWritesTheSevenKeysInOrderAndZeroForUndefinedOnes) {
    std::vector<std::string> order;
    Store::Use(std::make_unique<RecordingStore>(order));
    // The nines make the zeros below proof of a write. These writes are recorded too, so the list
    // is cleared after them.
    StoreEveryKey(9);
    order.clear();
    auto sdk = std::make_shared<FakeServiceSdk>();
    sdk->remoteValues = {{"LevelPopup", 5}};
    Start(sdk);
    Frames(4);

    EXPECT_EQ(order, (std::vector<std::string>{"TimeInterval", "Banner", "LevelBanner", "LevelPopup", "CheckPointAds",
                                               "PlayerHPBase", "PlayerHPUp"}));
    EXPECT_EQ(StoredKeys(), (std::map<std::string, int>{{"Banner", 0},
                                                        {"CheckPointAds", 0},
                                                        {"LevelBanner", 0},
                                                        {"LevelPopup", 5},
                                                        {"PlayerHPBase", 0},
                                                        {"PlayerHPUp", 0},
                                                        {"TimeInterval", 0}}));
    EXPECT_TRUE(sdk->collectionEnabled);
    EXPECT_EQ(sdk->fetchCount, 1);
    EXPECT_EQ(sdk->lastCacheExpiration, 0.0);
    // Put back before the test returns, because the recording store refers to the local list and
    // the backend is shared with later tests.
    Store::Use(std::make_unique<qe::MemoryStore>());
}

TEST_F(RemoteConfigManagerTest, NothingIsWrittenWhenTheServiceIsUnavailableOrTheFetchFailsOrNeverEnds) {
    // The unavailable case would fetch with success, so the dependency status alone is what stops
    // it. Its fetch count must stay 0, while the other two ask once and write nothing.
    const struct {
        const char* name;
        ServiceSdk::DependencyStatus dependencies;
        Status outcome;
    } cases[] = {
        {"unavailable", ServiceSdk::DependencyStatus::Unavailable, Status::Success},
        {"failure", ServiceSdk::DependencyStatus::Available, Status::Failure},
        {"pending", ServiceSdk::DependencyStatus::Available, Status::Pending},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once per test and not per case, so each round clears the shared state itself
        // and uses a world of its own.
        Store::DeleteAll();
        RemoteConfigManager::ResetInstance();
        qe::World local;
        auto sdk = std::make_shared<FakeServiceSdk>();
        sdk->dependencies = c.dependencies;
        sdk->fetchOutcome = c.outcome;
        sdk->remoteValues = {{"LevelPopup", 5}, {"TimeInterval", 30}};
        auto& manager = local.CreateObject("RemoteConfigManager").Add<RemoteConfigManager>(sdk);
        // Four ticks are enough for a successful fetch to be stored in the test above, so an empty
        // store here is not a matter of too little time.
        for (int i = 0; i < 4; ++i) local.Tick();
        EXPECT_TRUE(StoredKeys().empty());
        EXPECT_EQ(manager.dependencyStatus, c.dependencies);
        EXPECT_EQ(sdk->fetchCount, c.dependencies == ServiceSdk::DependencyStatus::Available ? 1 : 0);
    }
}

TEST_F(RemoteConfigManagerTest, AFailedLaunchKeepsTheValuesOfAnEarlierLaunch) {
    StoreEveryKey(3);
    auto sdk = std::make_shared<FakeServiceSdk>();
    // Had the failure been treated like an empty document, the threes would turn to 0.
    sdk->fetchOutcome = Status::Failure;
    Start(sdk);
    Frames(4);
    for (auto key : RemoteConfigManager::FetchedKeys) EXPECT_EQ(Store::GetInt(key), 3) << key;
}

TEST_F(RemoteConfigManagerTest, CompletionsFromAWorkerThreadTouchTheStoreOnlyInAFrame) {
    auto sdk = std::make_shared<FakeServiceSdk>();
    sdk->completeOnWorkerThread = true;
    sdk->remoteValues = {{"TimeInterval", 20}};
    Start(sdk);
    // The dependency check has already answered from its thread, but nothing ran yet.
    EXPECT_EQ(RemoteConfigManager::Instance()->dependencyStatus, ServiceSdk::DependencyStatus::Unavailable);
    EXPECT_TRUE(StoredKeys().empty());
    // The frames run the waiting completions on the main thread, the dependency answer first and
    // then the fetch that follows it.
    Frames(4);
    EXPECT_EQ(Store::GetInt("TimeInterval"), 20);
}

TEST_F(RemoteConfigManagerTest, AManagerGoneBeforeTheFetchEndsWritesNothing) {
    auto sdk = std::make_shared<FakeServiceSdk>();
    sdk->completeOnWorkerThread = true;
    sdk->remoteValues = {{"LevelPopup", 5}};
    auto& manager = Start(sdk);
    // The dependency answer is already on its way when the manager is destroyed, so the frames
    // below meet a completion whose manager is gone or going.
    manager.Owner().Destroy();
    Frames(4);
    EXPECT_TRUE(StoredKeys().empty());
    // The service outlives the manager here, and a handler left on it would refer to a destroyed
    // object.
    EXPECT_EQ(sdk->TokenReceived.Count(), 0u);
}

TEST_F(RemoteConfigManagerTest, RemoteNumbersAreTruncatedTowardZeroWithinTheIntRange) {
    // Truncation toward zero turns -7.9 into -7, where rounding down would give -8. Values such as
    // 1e12 are held at the int limits, because converting a double outside the range of int is
    // undefined in C++.
    const struct {
        double remote;
        int stored;
    } cases[] = {{7.9, 7}, {7.0, 7}, {0.99, 0}, {-7.9, -7}, {1e12, INT_MAX}, {-1e12, INT_MIN}};
    for (const auto& c : cases) EXPECT_EQ(RemoteConfigManager::TruncateRemote(c.remote), c.stored) << c.remote;

    auto sdk = std::make_shared<FakeServiceSdk>();
    sdk->remoteValues = {{"PlayerHPBase", 7.9}};
    Start(sdk);
    Frames(4);
    EXPECT_EQ(Store::GetInt("PlayerHPBase"), 7);
}

TEST_F(RemoteConfigManagerTest, EventsGoToTheServiceByNameAndMessagingIsSubscribed) {
    auto sdk = std::make_shared<FakeServiceSdk>();
    auto& manager = Start(sdk);
    manager.LogEvent("level_win_3");
    manager.LogEvent("button_free_spin");
    EXPECT_EQ(sdk->events, (std::vector<std::string>{"level_win_3", "button_free_spin"}));
    EXPECT_EQ(sdk->TokenReceived.Count(), 1u);
    EXPECT_EQ(sdk->MessageReceived.Count(), 1u);
    sdk->MessageReceived.Raise("hello");  // handled by doing nothing
}

// The desktop service against a real server on this machine.
class RemoteConfigFetchTest : public RemoteConfigManagerTest {
protected:
    std::shared_ptr<DesktopServiceSdk> Desktop(const std::string& url, std::chrono::milliseconds timeout) {
        DesktopServiceSdk::Options options;
        options.remoteConfigUrl = url;
        options.timeout = timeout;
        return std::make_shared<DesktopServiceSdk>(options, http, nullptr);
    }
    // A fetch can have ended while its completion still waits for a frame, so the status alone is
    // not enough.
    bool Finished(const std::shared_ptr<DesktopServiceSdk>& sdk) {
        return sdk->LastFetchStatus() != Status::Pending && qe::MainThreadQueue::Pending() == 0;
    }

    qe::test::LocalHttpServer server;
    // Shared, because the world belongs to the base fixture and is destroyed after these members,
    // when a manager in it may still hold a service that uses the client.
    std::shared_ptr<qe::HttpClient> http = std::make_shared<qe::HttpClient>();
};

TEST_F(RemoteConfigFetchTest, ADocumentFromTheServerIsStored) {
    server.SetJson("/remote.json", R"({"LevelPopup": 5, "TimeInterval": 20.7, "Banner": 1, "LevelBanner": 10,
        "CheckPointAds": 1, "PlayerHPBase": 60, "PlayerHPUp": 12, "SomethingNew": 3})");
    Start(Desktop(server.Url("/remote.json"), std::chrono::seconds(3)));
    // PlayerHPUp is written last, so once it is there the other six are stored too.
    ASSERT_TRUE(FramesUntil([] { return Store::Backend().Find("PlayerHPUp") != nullptr; }));
    EXPECT_EQ(StoredKeys(), (std::map<std::string, int>{{"Banner", 1},
                                                        {"CheckPointAds", 1},
                                                        {"LevelBanner", 10},
                                                        {"LevelPopup", 5},
                                                        {"PlayerHPBase", 60},
                                                        {"PlayerHPUp", 12},
                                                        {"TimeInterval", 20}}));
    EXPECT_FALSE(Store::Backend().Find("SomethingNew"));
}

TEST_F(RemoteConfigFetchTest, ATimeoutAMalformedDocumentOrAMissingOneWriteNothingAndLogOneLine) {
    server.Set("/slow.json", {200, R"({"LevelPopup": 5})", "application/json", 5.0});
    server.SetJson("/broken.json", R"({"LevelPopup": 5,)");
    server.SetJson("/words.json", R"({"LevelPopup": "five"})");
    const struct {
        const char* path;
        const char* logged;
    } cases[] = {
        {"/slow.json", "cannot fetch"},
        {"/broken.json", "malformed"},
        {"/words.json", "malformed"},
        {"/missing.json", "HTTP 404"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Store::DeleteAll();
        RemoteConfigManager::ResetInstance();
        qe::World local;
        qe::LogCapture log;
        auto sdk = Desktop(server.Url(c.path), std::chrono::milliseconds(300));
        local.CreateObject("RemoteConfigManager").Add<RemoteConfigManager>(sdk);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!Finished(sdk) && std::chrono::steady_clock::now() < limit) {
            local.Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        for (int i = 0; i < 3; ++i) local.Tick();
        EXPECT_TRUE(StoredKeys().empty());
        // One line in total and one with the expected words, so the failure is neither silent nor
        // reported twice.
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Count(c.logged), 1u);
    }
}

TEST_F(RemoteConfigFetchTest, ADevelopmentDocumentOnDiskIsReadThroughAFileUrl) {
    qe::test::ScratchDir dir;
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the fetch starts.
    std::ofstream(dir / "remote.json") << R"({"LevelPopup": 2, "CheckPointAds": 1})";
    Start(Desktop("file://" + (dir / "remote.json").string(), std::chrono::seconds(3)));
    ASSERT_TRUE(FramesUntil([] { return Store::Backend().Find("PlayerHPUp") != nullptr; }));
    EXPECT_EQ(Store::GetInt("LevelPopup"), 2);
    EXPECT_EQ(Store::GetInt("CheckPointAds"), 1);
    EXPECT_EQ(Store::GetInt("TimeInterval"), 0);
}

TEST(RemoteConfigDocumentTest, AcceptsOnlyAFlatObjectOfNumbers) {
    // A value of the wrong type fails the parse instead of being skipped. An empty object is valid
    // and simply defines nothing, -1.5e2 is a plain -150, and 1e999 is refused because it does not
    // fit a double.
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {R"({"LevelPopup": 5, "TimeInterval": 20})", true},
        {R"({})", true},
        {R"({"LevelPopup": -1.5e2})", true},
        {R"([1, 2])", false},
        {R"(5)", false},
        {R"({"LevelPopup": "5"})", false},
        {R"({"LevelPopup": true})", false},
        {R"({"LevelPopup": null})", false},
        {R"({"LevelPopup": {"value": 5}})", false},
        {R"({"LevelPopup": []})", false},
        {R"({"LevelPopup": [[[[[[[[1]]]]]]]]})", false},
        {R"({"LevelPopup": 5)", false},
        {"", false},
        {R"({"LevelPopup": 1e999})", false},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto values = RemoteConfigDocument::Parse(c.text, error);
        EXPECT_EQ(values.has_value(), c.valid) << c.text;
        EXPECT_EQ(error.empty(), c.valid) << c.text << ": " << error;
    }
    std::string error;
    const auto values = RemoteConfigDocument::Parse(R"({"LevelPopup": 5, "TimeInterval": 20.5})", error);
    ASSERT_TRUE(values);
    // 20.5 keeps its fraction here; the cut to a whole number comes later, when the manager stores
    // it.
    EXPECT_EQ(*values, (RemoteConfigDocument::Values{{"LevelPopup", 5.0}, {"TimeInterval", 20.5}}));
}

}  // namespace
