/*
 * Runs the ads gateway against the built-in house ads with shortened times and follows an ad from
 * loading to its callbacks. AdsManager asks HouseAdsProvider for ads, the provider draws through
 * an AdOverlayView, and the close callback leads back to the gateway, which resumes the game and
 * tells the caller. RecordingView stands in for the screen, PauseProbe hears the pauses, and Note
 * collects the callbacks in order. Start has to run before a test uses the gateway, and the world
 * has to tick for loads and countdowns to advance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "services/AdFill.h"
#include "services/AdsManager.h"
#include "services/FakeAttribution.h"
#include "services/HouseAdsProvider.h"

namespace {

// Remembers what it was asked to draw and lets the test tap close.
class RecordingView final : public AdOverlayView {
public:
    // The copy is as fresh as the latest call, so the provider has to call Show again as the
    // countdown moves on. That makes shows a count of redraws, not of ads.
    void Show(const AdScreen& screen, const std::function<void()>& close) override {
        last = screen;
        _close = close;
        ++shows;
    }
    // Forgets the close callback, so a tap on a hidden overlay does nothing.
    void Hide() override {
        ++hides;
        _close = nullptr;
    }
    void ShowBannerStrip() override { banner = true; }
    void HideBannerStrip() override { banner = false; }
    void TapClose() {
        if (_close) _close();
    }

    AdScreen last;
    int shows = 0, hides = 0;
    bool banner = false;

private:
    std::function<void()> _close;
};

// Hears the pause notifications the engine passes to every component.
class PauseProbe final : public qe::Component {
public:
    std::vector<bool> heard;
    void OnPause(bool paused) override { heard.push_back(paused); }
};

class HouseAdsProviderTest : public ::testing::Test {
protected:
    // The store, the gateway instance and its static load count outlive a single test, so they are
    // cleared here and the gateway's part again in TearDown.
    void SetUp() override {
        qe::Store::DeleteAll();
        AdsManager::ResetInstance();
        AdsManager::m_LoadInterstitialCount = 0;
    }
    void TearDown() override {
        AdsManager::ResetInstance();
        AdsManager::m_LoadInterstitialCount = 0;
    }
    // The waits in the tests are built on these times: a load takes 0.1 s, an interstitial can be
    // closed after 0.5 s, a rewarded video lasts 1 s and a retry comes 0.2 s later. Without a view
    // the provider gets a null pointer.
    void Start(AdFill fill, bool withView = true) {
        HouseAdsProvider::Options options;
        options.fill = fill;
        options.loadSeconds = 0.1f;
        options.interstitialCountdownSeconds = 0.5f;
        options.rewardedSeconds = 1.0f;
        options.retrySeconds = 0.2f;
        options.fillSeed = 7;
        house = std::make_shared<HouseAdsProvider>(options, withView ? view : nullptr);
        ads = &world.CreateObject("AdsManager").Add<AdsManager>(house, attribution, "85460dcd5");
        probe = &world.CreateObject("probe").Add<PauseProbe>();
    }
    void Seconds(float seconds) {
        // Counts 60 ticks to a second and rounds to the nearest, so 0.2 s is 12 ticks and 0.05 s
        // is 3. Ticks go on while the time scale is 0.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world.Tick();
    }
    // The returned callback writes into this fixture's log, so it must not run after the fixture
    // is gone.
    AdsManager::Action Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    // Declared before the world, so it is built first and destroyed last.
    qe::FakeClock clock{{2026, 3, 10, 12, 0, 0}};
    qe::World world;
    std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
    std::shared_ptr<FakeAttribution> attribution = std::make_shared<FakeAttribution>();
    std::shared_ptr<HouseAdsProvider> house;
    // Both components belong to objects in the world; these pointers are null until Start.
    AdsManager* ads = nullptr;
    PauseProbe* probe = nullptr;
    std::vector<std::string> log;
};

TEST_F(HouseAdsProviderTest, AnInterstitialClosesOnlyAfterItsCountdownAndPausesTheGameMeanwhile) {
    Start(AdFill::Always());
    // An unusual scale shows that closing the ad restores the earlier value and does not simply
    // set 1.
    qe::Time::SetScale(0.5f);
    EXPECT_FALSE(house->IsInterstitialReady());
    Seconds(0.2f);
    ASSERT_TRUE(house->IsInterstitialReady());
    ads->ShowInterstitialAd("popup_win", Note("completed"), Note("no ad"));
    ASSERT_TRUE(house->Screen());
    EXPECT_EQ(view->last.placement, "popup_win");
    EXPECT_EQ(qe::Time::Scale(), 0.0f);
    EXPECT_EQ(probe->heard, (std::vector<bool>{true}));

    // 0.25 s is short of the 0.5 s countdown and the tap is ignored; 0.3 s more makes 0.55 s and
    // closing is allowed. The countdown has to run although the game's time scale is 0.
    Seconds(0.25f);
    view->TapClose();
    EXPECT_TRUE(house->Screen()) << "closed before the countdown ended";
    EXPECT_FALSE(view->last.closable);
    EXPECT_GT(view->last.SecondsLeft(), 0.0f);
    Seconds(0.3f);
    EXPECT_TRUE(view->last.closable);
    EXPECT_TRUE(log.empty());
    view->TapClose();
    EXPECT_FALSE(house->Screen());
    EXPECT_EQ(view->hides, 1);
    EXPECT_EQ(qe::Time::Scale(), 0.5f);
    EXPECT_EQ(probe->heard, (std::vector<bool>{true, false}));
    // The caller's callback may arrive a few ticks after the close, so it gets three.
    Seconds(0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"completed"}));
    // The gateway asked for the next one on close.
    Seconds(0.2f);
    EXPECT_TRUE(house->IsInterstitialReady());
}

TEST_F(HouseAdsProviderTest, ARewardedVideoEarnsOnlyWhenWatchedToTheEnd) {
    Start(AdFill::Always());
    Seconds(0.2f);
    ASSERT_TRUE(ads->IsRewardedAdReady());
    ads->ShowRewardedAd("reward_spin", Note("skipped reward"));
    // Closing halfway through the 1 s video forfeits the reward; the wait after it leaves time for
    // a late reward to show up and for the next video to load.
    Seconds(0.5f);
    view->TapClose();
    EXPECT_FALSE(house->Screen());
    Seconds(0.5f);
    EXPECT_TRUE(log.empty());

    ASSERT_TRUE(ads->IsRewardedAdReady()) << "a new video loads after each one";
    ads->ShowRewardedAd("reward_spin", Note("reward"));
    Seconds(1.1f);
    EXPECT_TRUE(view->last.watchedToEnd);
    EXPECT_TRUE(log.empty()) << "earned on close, after the game resumes";
    view->TapClose();
    Seconds(0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"reward"}));
}

TEST_F(HouseAdsProviderTest, WithoutAViewEveryAdIsWatchedToItsEndAndClosed) {
    Start(AdFill::Always(), false);
    Seconds(0.2f);
    ads->ShowInterstitialAd("popup_lose", Note("interstitial done"), Note("no ad"));
    // Asked for while the first is still running, this one is turned down at once, which is why
    // its refusal comes first in the log.
    ads->ShowInterstitialAd("popup_lose", Note("refused"), Note("refused by the interval"));
    Seconds(0.6f);
    EXPECT_FALSE(house->Screen());
    ads->ShowRewardedAd("reward_daily", Note("reward"));
    Seconds(1.1f);
    EXPECT_FALSE(house->Screen());
    EXPECT_EQ(log, (std::vector<std::string>{"refused by the interval", "interstitial done", "reward"}));
}

TEST_F(HouseAdsProviderTest, NoFillFailsLoadsUntilTheGatewayStopsRetrying) {
    Start(AdFill::Never());
    Seconds(1.0f);
    EXPECT_FALSE(house->IsInterstitialReady());
    EXPECT_FALSE(ads->IsRewardedAdReady());
    EXPECT_EQ(AdsManager::m_LoadInterstitialCount, 0) << "three retries, then the count started over";
    ads->ShowInterstitialAd("popup_win", Note("completed"), Note("no ad"));
    ads->ShowRewardedAd("reward_revive", Note("reward"));
    Seconds(1.0f);
    // The rewarded request adds nothing to the log: its callback stands for the reward alone,
    // while the interstitial has a separate one for a missing ad.
    EXPECT_EQ(log, (std::vector<std::string>{"no ad"}));
    EXPECT_FALSE(house->Screen());
}

TEST_F(HouseAdsProviderTest, ABannerWithoutFillIsGivenUpAfterFiveFailures) {
    Start(AdFill::Never());
    ads->ShowBanner();
    // Failures come at 0.1 s and then 0.2 s apart, so the fourth is at 0.7 s and the fifth at 0.9
    // s. This wait ends between them at 0.85 s, and the next 0.2 s takes in the fifth.
    Seconds(0.1f + 4 * 0.2f - 0.05f);
    EXPECT_TRUE(house->BannerRequested()) << "four failures are tolerated";
    Seconds(0.2f);
    EXPECT_FALSE(house->BannerRequested());
    EXPECT_FALSE(view->banner);
}

TEST_F(HouseAdsProviderTest, AFilledBannerShowsItsStripUntilDestroyedAndReportsImpressions) {
    Start(AdFill::Always());
    ads->ShowBanner();
    Seconds(0.2f);
    EXPECT_TRUE(house->BannerVisible());
    EXPECT_TRUE(view->banner);
    ads->DestroyBanner();
    EXPECT_FALSE(view->banner);
    ASSERT_FALSE(attribution->items.empty());
    EXPECT_EQ(attribution->items.back().source, "house");
    EXPECT_EQ(attribution->items.back().adUnit, "banner");
    EXPECT_EQ(attribution->items.back().currency, "USD");
}

TEST(AdFillTest, ParsesTheSettingAndFillsAboutItsShare) {
    // An empty share means the text must be refused. The ends 0 and 1 are allowed, while numbers
    // outside them, trailing characters and "nan" are not.
    const struct {
        const char* text;
        std::optional<double> share;
    } cases[] = {{"always", 1.0},    {"never", 0.0},         {"0.25", 0.25},         {"1", 1.0},
                 {"0", 0.0},         {"1.5", std::nullopt},  {"-0.1", std::nullopt}, {"half", std::nullopt},
                 {"", std::nullopt}, {"0.5x", std::nullopt}, {"nan", std::nullopt}};
    for (const auto& c : cases) {
        const auto fill = AdFill::Parse(c.text);
        ASSERT_EQ(fill.has_value(), c.share.has_value()) << c.text;
        if (fill) {
            EXPECT_DOUBLE_EQ(fill->Share(), *c.share) << c.text;
        }
    }
    // The fixed seed makes the run repeatable. A quarter of 4000 is 1000, and the band of 200
    // either way is about seven standard deviations wide, so it tests the share and not the exact
    // sequence.
    std::mt19937 random(11);
    int filled = 0;
    for (int i = 0; i < 4000; ++i) filled += AdFill::Ratio(0.25).Fills(random);
    EXPECT_GT(filled, 800);
    EXPECT_LT(filled, 1200);
    EXPECT_FALSE(AdFill::Never().Fills(random));
    EXPECT_TRUE(AdFill::Always().Fills(random));
}

}  // namespace
