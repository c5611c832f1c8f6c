/*
 * Checks that ads asked for through AdsManager show up on the overlay's screen objects and leave
 * them again. The fixture joins the overlay, the house provider and the manager in one world, each
 * built on the one before. A test then requests an ad and ticks the world, which moves loading and
 * countdowns along.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Clock.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiEventSystem.h"
#include "services/AdsManager.h"
#include "services/HouseAdsProvider.h"
#include "services/UiAdOverlay.h"

namespace {

// The house ads drawn on the UI toolkit, driven through the gateway as the game drives them.
class UiAdOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        qe::Store::DeleteAll();
        // The manager is reached through a static instance, so one left from an earlier test has
        // to be dropped first.
        AdsManager::ResetInstance();
        qe::InputSystem::Of(world);
        qe::UiEventSystem::Of(world);
        qe::RenderSystem::Of(world);
        overlay = UiAdOverlay::Create(world);
        HouseAdsProvider::Options options;
        options.loadSeconds = 0.05f;
        options.interstitialCountdownSeconds = 0.5f;
        options.rewardedSeconds = 0.5f;
        house = std::make_shared<HouseAdsProvider>(options, overlay);
        ads = &world.CreateObject("AdsManager").Add<AdsManager>(house, nullptr, "85460dcd5");
        // Twice the load time of 0.05 s, so the ads are ready when a test starts.
        Seconds(0.1f);
    }
    void TearDown() override { AdsManager::ResetInstance(); }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest tick; plain truncation could lose one when the product
        // falls just short of a whole number.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world.Tick();
    }
    // Also finds objects that are not live, which the tests need because the ad screen and banner
    // start hidden. The world keeps ownership of the result.
    qe::SceneObject* Find(const char* name) {
        for (const auto& object : world.Objects())
            if (object->Name() == name) return object.get();
        return nullptr;
    }
    qe::FakeClock clock{{2026, 3, 10, 12, 0, 0}};
    qe::World world;
    std::shared_ptr<UiAdOverlay> overlay;
    std::shared_ptr<HouseAdsProvider> house;
    AdsManager* ads = nullptr;
};

TEST_F(UiAdOverlayTest, TheCloseButtonAppearsAfterTheCountdownAndItsTapContinuesTheGame) {
    qe::SceneObject* screen = Find("AdScreen");
    qe::SceneObject* close = Find("ButtonClose");
    ASSERT_TRUE(screen && close);
    EXPECT_FALSE(screen->IsLive());

    bool completed = false;
    ads->ShowInterstitialAd(
        "popup_win", [&] { completed = true; }, [] {});
    world.Tick();
    EXPECT_TRUE(screen->IsLive());
    EXPECT_FALSE(close->IsLive()) << "no way out during the countdown";

    // Just past the countdown of 0.5 s set in the options.
    Seconds(0.6f);
    ASSERT_TRUE(close->IsLive());
    close->Get<qe::UiButton>()->onClick.Raise();
    world.Tick();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(screen->IsLive());
}

TEST_F(UiAdOverlayTest, TheBannerStripShowsWhileTheBannerIsUp) {
    qe::SceneObject* banner = Find("AdBanner");
    ASSERT_TRUE(banner);
    EXPECT_FALSE(banner->IsLive());
    ads->ShowBanner();
    Seconds(0.1f);
    EXPECT_TRUE(banner->IsLive());
    ads->DestroyBanner();
    // No tick comes before this check, so the strip must be hidden as soon as the call returns.
    EXPECT_FALSE(banner->IsLive());
}

}  // namespace
