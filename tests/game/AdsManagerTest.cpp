/*
 * Runs the ad gateway against a fake ad SDK, a fake attribution service and a clock the tests move
 * by hand. A test sets which ads are ready, makes a request with actions that write to a shared
 * log, then plays the SDK's part by closing an ad, earning a reward or failing a load. Completions
 * wait for the end of a frame, so they show in the log only after Frames, while a request that
 * gets no interstitial runs its callBack before it returns. Creating the gateway already starts
 * one load, so later load counts are compared with a number taken beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/UtilsLocal.h"
#include "engine/Clock.h"
#include "engine/Resources.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "services/AdsManager.h"
#include "services/FakeAdsSdk.h"
#include "services/FakeAttribution.h"

namespace {

using qe::Store;

// Calls a function from inside a frame's updates and notes where the late updates are.
class FrameProbe final : public qe::Component {
public:
    // Keeps a reference, so the log must outlive every frame the probe takes part in.
    explicit FrameProbe(std::vector<std::string>& log) : _log(log) {}
    std::function<void()> duringUpdate;
    void OnUpdate() override {
        // The member is emptied before the call, so the function runs in one frame only and may
        // safely set a new one for the next.
        if (duringUpdate) std::exchange(duringUpdate, nullptr)();
    }
    void OnAfterUpdate() override { _log.push_back("late update"); }

private:
    std::vector<std::string>& _log;
};

// The world owns the gateway and ads is only a plain pointer to it. The clock is declared before
// the world, so it is built first and destroyed last.
class AdsManagerTest : public ::testing::Test {
protected:
    // The stored settings, the two singletons and the static load counter outlive a single test,
    // so they are cleared before the gateway is made. A leftover instance would matter most,
    // because a second gateway destroys itself.
    void SetUp() override {
        Store::DeleteAll();
        qe::Resources::SetRoot(QUORREL_SOURCE_ASSETS);
        AdsManager::ResetInstance();
        DataManager::ResetInstance();
        AdsManager::m_LoadInterstitialCount = 0;
        ads = &world.CreateObject("AdsManager").Add<AdsManager>(sdk, attribution, "85460dcd5");
    }
    void TearDown() override {
        AdsManager::ResetInstance();
        DataManager::ResetInstance();
        AdsManager::m_LoadInterstitialCount = 0;
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.Tick();
    }
    // Actions that write what ran into the log.
    AdsManager::Action Note(std::string what) {
        // The text is copied into the action, since the gateway may run it long after the request
        // has returned.
        return [this, what] { log.push_back(what); };
    }

    qe::FakeClock clock{{2026, 3, 10, 12, 0, 0}};
    qe::World world;
    std::shared_ptr<FakeAdsSdk> sdk = std::make_shared<FakeAdsSdk>();
    std::shared_ptr<FakeAttribution> attribution = std::make_shared<FakeAttribution>();
    AdsManager* ads = nullptr;
    std::vector<std::string> log;
};

TEST_F(AdsManagerTest, StartUpValidatesInitialisesWithTheKeyAndLoadsTheFirstInterstitial) {
    // No frame has run by now: adding the component is enough to start all of this.
    EXPECT_TRUE(sdk->validated);
    EXPECT_EQ(sdk->initKey, "85460dcd5");
    EXPECT_EQ(sdk->interstitialLoads, 1);
}

TEST_F(AdsManagerTest, TheIntervalRefusesEarlyRequestsAndRunsTheirCallBackAtOnce) {
    const struct {
        int timeInterval;
        int secondsApart;
        bool secondPasses;
    } cases[] = {
        {0, 10, false}, {0, 14, false}, {0, 15, true}, {20, 15, false}, {20, 20, true}, {5, 5, true},
    };
    // Every row makes three requests: one that passes because the last time is put far in the
    // past, one after secondsApart, and one with no time in between.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.timeInterval) + " / " + std::to_string(c.secondsApart));
        Store::SetInt(UtilsLocal::TimeInterval, c.timeInterval);
        ads->lastTimePopup = -1000000000.0;
        log.clear();
        ads->ShowInterstitialAd("popup_win", Note("shown"), Note("no ad"));
        clock.Advance(c.secondsApart);
        ads->ShowInterstitialAd("popup_lose", Note("shown"), Note("no ad"));
        // Nothing is ready, so a request that passes the interval ends in its callBack too; the difference is
        // the load it starts.
        EXPECT_EQ(log, (std::vector<std::string>{"no ad", "no ad"}));
        // The third request is refused whichever way the second went. With an interval of 20 and a
        // gap of 15 it is still 15 s after the first; with a gap of 20 the second passed, so it is
        // 0 s after that.
        const int loadsBefore = sdk->interstitialLoads;
        ads->ShowInterstitialAd("popup_lose", Note("shown"), Note("no ad"));
        EXPECT_EQ(sdk->interstitialLoads, loadsBefore) << "a refused request starts no load";
        clock.Advance(1000);
    }
}

TEST_F(AdsManagerTest, ARefusedRequestLeavesTheLastTimeAsItWas) {
    sdk->interstitialReady = true;
    ads->ShowInterstitialAd("popup_win", Note("shown 1"), Note("no ad 1"));
    clock.Advance(10);
    // The refused request must not use this ad up, because the third request shows it.
    sdk->interstitialReady = true;
    ads->ShowInterstitialAd("popup_win", Note("shown 2"), Note("no ad 2"));
    clock.Advance(5);  // 15 s after the first, 5 s after the refused one
    ads->ShowInterstitialAd("popup_win", Note("shown 3"), Note("no ad 3"));
    EXPECT_EQ(sdk->interstitialsShown.size(), 2u);
    // If the refusal at 10 s had moved the last time, the request at 15 s would be only 5 s later
    // and "no ad 3" would be here too. The "shown" notes are missing because neither ad was
    // closed.
    EXPECT_EQ(log, (std::vector<std::string>{"no ad 2"}));
}

TEST_F(AdsManagerTest, TheFirstRequestAfterStartUpAlwaysPasses) {
    Store::SetInt(UtilsLocal::TimeInterval, 100000);
    // One day after the epoch is 86400 s, less than the interval of 100000. A last time that began
    // at zero would therefore refuse this request, so it has to begin much further back.
    clock.Set({1970, 1, 2, 0, 0, 0});
    sdk->interstitialReady = true;
    ads->ShowInterstitialAd("popup_win", Note("shown"), Note("no ad"));
    EXPECT_EQ(sdk->interstitialsShown.size(), 1u);
    EXPECT_TRUE(log.empty());
}

TEST_F(AdsManagerTest, NoInterstitialReadyRunsTheCallBackInsideTheRequestAndStartsALoad) {
    const int loads = sdk->interstitialLoads;
    ads->ShowInterstitialAd("popup_lose", Note("shown"), Note("no ad"));
    // Checked before any frame runs, which shows that callBack was called inside the request.
    EXPECT_EQ(log, (std::vector<std::string>{"no ad"}));
    EXPECT_EQ(sdk->interstitialLoads, loads + 1);
    EXPECT_TRUE(sdk->interstitialsShown.empty());
    // Even a close that arrives later does not run the other action.
    sdk->CloseInterstitial();
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"no ad"}));
}

TEST_F(AdsManagerTest, AShownInterstitialCompletesAtTheEndOfTheFrameItClosedIn) {
    sdk->interstitialReady = true;
    ads->ShowInterstitialAd("popup_win", Note("completed"), Note("no ad"));
    ASSERT_EQ(sdk->interstitialsShown.size(), 1u);
    EXPECT_EQ(sdk->interstitialsShown[0], std::optional<std::string>("popup_win"));
    Frames(3);
    EXPECT_TRUE(log.empty()) << "nothing runs while the ad is on screen";

    // A value left by earlier failures, so the check below can see that closing an ad sets the
    // count back to 0.
    AdsManager::m_LoadInterstitialCount = 2;
    const int loads = sdk->interstitialLoads;
    auto& probe = world.CreateObject("probe").Add<FrameProbe>(log);
    Frames(1);
    // Drops the probe's entry from the frame just run, leaving only the frame in which the ad
    // closes.
    log.clear();
    // Closing in the middle of the updates fixes the order: the action must wait for the probe's
    // late update but still run in the same frame.
    probe.duringUpdate = [this] { sdk->CloseInterstitial(); };
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"late update", "completed"}));
    EXPECT_EQ(AdsManager::m_LoadInterstitialCount, 0);
    EXPECT_EQ(sdk->interstitialLoads, loads + 1);
    Frames(1);
    sdk->CloseInterstitial();
    Frames(1);
    // Counts one entry instead of comparing the whole log, because the probe adds a "late update"
    // every frame.
    EXPECT_EQ(std::count(log.begin(), log.end(), "completed"), 1) << "the action is cleared once it ran";
}

TEST_F(AdsManagerTest, ARewardedVideoGrantsWhenTheRewardIsEarned) {
    sdk->rewardedReady = true;
    EXPECT_TRUE(ads->IsRewardedAdReady());
    ads->ShowRewardedAd("reward_spin", Note("reward"));
    EXPECT_EQ(sdk->rewardedShown, (std::vector<std::string>{"reward_spin"}));
    EXPECT_TRUE(log.empty());
    sdk->EarnReward();
    EXPECT_TRUE(log.empty()) << "the reward waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"reward"}));
}

TEST_F(AdsManagerTest, WithoutAVideoAReadyInterstitialStandsInAndGrantsAfterItCloses) {
    sdk->interstitialReady = true;
    ads->ShowRewardedAd("reward_revive", Note("reward"));
    ASSERT_EQ(sdk->interstitialsShown.size(), 1u);
    EXPECT_EQ(sdk->interstitialsShown[0], std::nullopt) << "shown without a placement";
    EXPECT_TRUE(sdk->rewardedShown.empty());
    Frames(1);
    EXPECT_TRUE(log.empty());
    // No reward event comes from an interstitial, so here the close is what releases the reward.
    sdk->CloseInterstitial();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"reward"}));
}

TEST_F(AdsManagerTest, WithNeitherReadyARewardedRequestGrantsNothingAndStartsALoad) {
    const int loads = sdk->interstitialLoads;
    ads->ShowRewardedAd("reward_potion", Note("reward"));
    Frames(3);
    // Unlike an interstitial request, this one takes no action for the case without an ad, so the
    // caller hears nothing at all.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(sdk->interstitialLoads, loads + 1);
    EXPECT_TRUE(sdk->interstitialsShown.empty());
    EXPECT_TRUE(sdk->rewardedShown.empty());
}

TEST_F(AdsManagerTest, ANewRequestReplacesThePendingAction) {
    // Nothing is ready for this request, and its action must not run when the later video pays
    // out.
    ads->ShowRewardedAd("reward_potion", Note("potion"));
    sdk->rewardedReady = true;
    ads->ShowRewardedAd("reward_shield", Note("shield"));
    sdk->EarnReward();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"shield"}));
}

TEST_F(AdsManagerTest, ACompletionThatRequestsTheNextAdKeepsThatRequestsAction) {
    sdk->rewardedReady = true;
    // The action makes a new request while it is itself being run. The gateway has to let go of
    // the old action before calling it; clearing afterwards would wipe out "second".
    ads->ShowRewardedAd("reward_spin", [this] {
        log.push_back("first");
        ads->ShowRewardedAd("reward_spin", Note("second"));
    });
    sdk->EarnReward();
    Frames(1);
    sdk->EarnReward();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(AdsManagerTest, LoadFailuresRetryThreeTimesInARowThenStop) {
    ASSERT_EQ(sdk->interstitialLoads, 1);
    std::vector<int> loadsAfterEachFailure;
    for (int i = 0; i < 5; ++i) {
        // The retry happens inside the failure report, so no frame is needed between failures.
        sdk->FailInterstitialLoad();
        loadsAfterEachFailure.push_back(sdk->interstitialLoads);
    }
    // Three retries, then loading stops and the count starts again: the fifth failure retries once more.
    EXPECT_EQ(loadsAfterEachFailure, (std::vector<int>{2, 3, 4, 4, 5}));
    // The fourth failure put the count back to 0 and the fifth raised it to 1.
    EXPECT_EQ(AdsManager::m_LoadInterstitialCount, 1);
}

TEST_F(AdsManagerTest, TheBannerShowsFromTheConfiguredLevelWhenEnabled) {
    auto& data = *DataManager::Instance();
    const struct {
        int banner, levelBanner, playerLevel;
        bool shown;
    } cases[] = {
        {1, 10, 9, false}, {1, 10, 10, true}, {1, 10, 11, true}, {0, 10, 50, false}, {2, 0, 50, false}, {1, 0, 0, true},
    };
    // The rows show that the banner setting must be exactly 1, as 2 shows nothing, and that the
    // level limit is inclusive: with 10, level 9 fails and level 10 passes. Loads add up over the
    // rows, so only the difference is checked.
    for (const auto& c : cases) {
        Store::SetInt(UtilsLocal::Banner, c.banner);
        Store::SetInt(UtilsLocal::LevelBanner, c.levelBanner);
        data.playerData.level = c.playerLevel;
        const int before = sdk->bannerLoads;
        ads->ShowBannerCondition();
        EXPECT_EQ(sdk->bannerLoads - before, c.shown ? 1 : 0)
            << c.banner << " " << c.levelBanner << " at level " << c.playerLevel;
    }
}

TEST_F(AdsManagerTest, TheBannerSurvivesFourLoadFailuresAndIsDestroyedAtTheFifth) {
    ads->ShowBanner();
    // Five is the number of failures allowed. The fifth one destroys the banner and fills the
    // count up to 5 again for the next attempt.
    EXPECT_EQ(ads->countLoadBanner, 5);
    for (int i = 0; i < 4; ++i) sdk->FailBannerLoad();
    EXPECT_EQ(sdk->bannerDestroys, 0);
    sdk->FailBannerLoad();
    EXPECT_EQ(sdk->bannerDestroys, 1);
    EXPECT_EQ(ads->countLoadBanner, 5);
    // An explicit destroy reaches the SDK even though the failures have already destroyed the
    // banner.
    ads->DestroyBanner();
    EXPECT_EQ(sdk->bannerDestroys, 2);
}

TEST_F(AdsManagerTest, ImpressionRevenueGoesToAttributionInDollars) {
    sdk->ReportImpression(ImpressionData{0.0125, "house", "interstitial", "popup_win"});
    // An impression without data must be dropped, which leaves one item below, not two.
    sdk->ReportImpression(std::nullopt);
    ASSERT_EQ(attribution->items.size(), 1u);
    const AdRevenue& item = attribution->items[0];
    EXPECT_EQ(item.source, "fake");
    EXPECT_DOUBLE_EQ(item.revenue, 0.0125);
    EXPECT_EQ(item.currency, "USD");
    EXPECT_EQ(item.network, "house");
    EXPECT_EQ(item.adUnit, "interstitial");
    EXPECT_EQ(item.placement, "popup_win");
}

TEST_F(AdsManagerTest, ADisabledGatewayHearsNoCompletionsButStillForwardsRevenue) {
    sdk->rewardedReady = true;
    ads->ShowRewardedAd("reward_girl", Note("reward"));
    ads->SetEnabled(false);
    // The reward is lost to the disabled gateway, but the pending action is kept: after enabling,
    // a second EarnReward runs it without a new request.
    sdk->EarnReward();
    sdk->ReportImpression(ImpressionData{0.01, "house", "rewarded", "reward_girl"});
    Frames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(attribution->items.size(), 1u);
    ads->SetEnabled(true);
    sdk->EarnReward();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"reward"}));
}

TEST_F(AdsManagerTest, ASecondGatewayDestroysItselfAndLeavesTheProviderToTheFirst) {
    // The second gateway gets an SDK of its own, so any load or subscription it made would show
    // there and not be mixed up with the first one's.
    auto other = std::make_shared<FakeAdsSdk>();
    world.CreateObject("AdsManager2").Add<AdsManager>(other, attribution, "85460dcd5");
    Frames(1);
    EXPECT_EQ(AdsManager::Instance(), ads);
    EXPECT_EQ(other->interstitialLoads, 0);
    EXPECT_EQ(other->RewardedVideoEarned.Count(), 0u);
}

}  // namespace
