/*
 * Checks the services around the game: how settings are read, a complete start with a save on
 * disk, and the ads debug menu. The start-up test goes from a remote document through the store to
 * an ad and the recorded events, then reads the events back from the save file once the world is
 * gone. The ads and remote-config managers are reached through static instances and the store is
 * global, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/Log.h"
#include "engine/MemoryStore.h"
#include "engine/SqliteStore.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "services/AdsDebugMenu.h"
#include "services/AdsManager.h"
#include "services/FakeAdsSdk.h"
#include "services/RemoteConfigManager.h"
#include "services/ServiceSettings.h"
#include "services/ServicesStartup.h"
#include "tests/engine/ScratchDir.h"

namespace {

// Apply merges into the settings it is called on: members present replace the current values, one
// of the wrong type is skipped and named, and an unknown one is passed over without a problem.
TEST(ServiceSettingsTest, MembersOverrideTheDefaultsAndWrongTypesAreNamed) {
    ServiceSettings settings;
    std::vector<std::string> problems;
    settings.Apply(R"({"adsAppKey": "85460dcd5", "adsFill": 0.3, "remoteConfigUrl": "https://content.test/rc.json",
                       "analyticsBatchSize": "many", "adsRewardedSeconds": 20, "unknown": [1]})",
                   problems);
    EXPECT_EQ(settings.adsAppKey, "85460dcd5");
    EXPECT_DOUBLE_EQ(settings.adsFill.Share(), 0.3);
    EXPECT_EQ(settings.remoteConfigUrl, "https://content.test/rc.json");
    EXPECT_EQ(settings.adsRewardedSeconds, 20.0f);
    EXPECT_EQ(settings.analyticsBatchSize, 50) << "a wrong type keeps the default";
    EXPECT_EQ(problems, (std::vector<std::string>{"analyticsBatchSize has the wrong type"}));

    // Problems pile up across calls, so the list is emptied first. The unusable word and the
    // document that is not an object then add one each, and adsFill keeps the 0.3 from the earlier
    // call.
    problems.clear();
    settings.Apply(R"({"adsFill": "sometimes"})", problems);
    settings.Apply(R"([1])", problems);
    EXPECT_EQ(problems.size(), 2u);
    EXPECT_DOUBLE_EQ(settings.adsFill.Share(), 0.3);
}

TEST(ServiceSettingsTest, TheFileBesideTheSaveIsRead) {
    qe::test::ScratchDir dir;
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Load reads it.
    std::ofstream(dir / "services.json") << R"({"adsProvider": "none", "adsFill": "never"})";
    const ServiceSettings settings = ServiceSettings::Load(dir.Path());
    EXPECT_EQ(settings.adsProvider, "none");
    EXPECT_EQ(settings.adsFill.Share(), 0.0);
    // A directory without the file is no error; the defaults stand.
    EXPECT_EQ(ServiceSettings::Load(dir / "elsewhere").adsProvider, "house");
}

// A run as the game starts it: the save, the settings and a remote-configuration document on disk.
class ServicesStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        AdsManager::ResetInstance();
        RemoteConfigManager::ResetInstance();
        // A static counter, set back by hand so that loads counted in an earlier test don't carry
        // over.
        AdsManager::m_LoadInterstitialCount = 0;
        save = dir / "quorrel.db";
        qe::Store::Use(qe::SqliteStore::Open(save));
    }
    void TearDown() override {
        // Replacing the store lets go of the SQLite file before the fixture's scratch directory is
        // destroyed.
        qe::Store::Use(std::make_unique<qe::MemoryStore>());
        AdsManager::ResetInstance();
        RemoteConfigManager::ResetInstance();
    }
    // Ticks until the condition holds, or gives up after ten seconds of real time and returns
    // false. The condition is tested before the first tick, so one already met costs no frame. The
    // short sleep leaves time for work that doesn't run on this thread.
    bool FramesUntil(qe::World& world, const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            world.Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    qe::test::ScratchDir dir;
    std::filesystem::path save;
};

TEST_F(ServicesStartupTest, AHeadlessRunStoresTheRemoteKeysShowsAdsAndRecordsEvents) {
    std::ofstream(dir / "remote.json") << R"({"LevelPopup": 4, "TimeInterval": 30, "PlayerHPBase": 55.5})";
    ServicesStartup::Launch launch;
    // Waits are cut to fractions of a second, so the ad is ready and shown well inside the limit
    // of FramesUntil.
    launch.settings.adsLoadSeconds = 0.05f;
    launch.settings.adsInterstitialCountdownSeconds = 0.1f;
    launch.settings.adsAppKey = "85460dcd5";
    // The host can't resolve, so the values checked below can only have come from the launch's own
    // address, which takes precedence over the settings.
    launch.settings.remoteConfigUrl = "https://content.invalid/never-used.json";
    launch.remoteConfigUrl = "file://" + (dir / "remote.json").string();
    launch.saveFile = save;
    // Declared outside the block because the ad's completion holds a reference to it, and it must
    // outlive the world.
    bool completed = false;
    {
        qe::World world;
        ServicesStartup::Install(world, launch);
        // PlayerHPUp is not in the document, so its presence shows that absent keys get stored
        // too.
        ASSERT_TRUE(FramesUntil(world, [] { return qe::Store::Backend().Find("PlayerHPUp") != nullptr; }));
        EXPECT_EQ(qe::Store::GetInt("LevelPopup"), 4);
        EXPECT_EQ(qe::Store::GetInt("TimeInterval"), 30);
        // The document's 55.5 is cut to a whole number when stored as an integer.
        EXPECT_EQ(qe::Store::GetInt("PlayerHPBase"), 55);
        EXPECT_EQ(qe::Store::GetInt("Banner"), 0);

        RemoteConfigManager::Instance()->LogEvent("level_win_1");
        ASSERT_TRUE(FramesUntil(world, [] { return AdsManager::Instance()->Sdk().IsInterstitialReady(); }));
        AdsManager::Instance()->ShowInterstitialAd(
            "popup_win", [&] { completed = true; }, [] {});
        ASSERT_TRUE(FramesUntil(world, [&] { return completed; }));
        world.Quit();
    }
    // The live store is dropped before the dump opens the same file.
    qe::Store::Use(std::make_unique<qe::MemoryStore>());
    const std::string dump = ServicesStartup::AnalyticsDump(save);
    // The tab and line break are part of the search, so a longer name such as level_win_10 would
    // not match.
    EXPECT_NE(dump.find("\tlevel_win_1\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\tad_revenue\thouse\t0.000000\tUSD\thouse\tinterstitial\tpopup_win\n"), std::string::npos)
        << dump;
    // The store's file is still a store.
    EXPECT_TRUE(qe::SqliteStore::Open(save)->IsPersistent());
    EXPECT_EQ(qe::SqliteStore::Open(save)->Snapshot().count("LevelPopup"), 1u);
}

TEST_F(ServicesStartupTest, TheDebugEntriesShowEachKindAndRunTheirCompletions) {
    qe::World world;
    // Shared with the manager, so the test can play the SDK's part: set ads ready, close them,
    // grant the reward.
    auto sdk = std::make_shared<FakeAdsSdk>();
    world.CreateObject("AdsManager").Add<AdsManager>(sdk, nullptr, "85460dcd5");
    qe::LogCapture log;

    sdk->interstitialReady = true;
    AdsDebugMenu::Show(AdsDebugMenu::Entry::Interstitial);
    sdk->interstitialReady = true;
    AdsDebugMenu::Show(AdsDebugMenu::Entry::Interstitial);  // at once again: the interval does not apply
    EXPECT_EQ(sdk->interstitialsShown.size(), 2u);
    sdk->CloseInterstitial();
    // The completion is looked for only after a tick. Two ads were shown but one was closed, so it
    // has run once.
    world.Tick();
    EXPECT_EQ(log.Count("interstitial closed, completion ran"), 1u);

    sdk->rewardedReady = true;
    AdsDebugMenu::Show(AdsDebugMenu::Entry::Rewarded);
    sdk->EarnReward();
    world.Tick();
    EXPECT_EQ(log.Count("reward earned, completion ran"), 1u);

    AdsDebugMenu::Show(AdsDebugMenu::Entry::ShowBanner);
    AdsDebugMenu::Show(AdsDebugMenu::Entry::HideBanner);
    EXPECT_EQ(sdk->bannerLoads, 1);
    EXPECT_EQ(sdk->bannerDestroys, 1);
}

}  // namespace
