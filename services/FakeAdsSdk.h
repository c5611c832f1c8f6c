#pragma once
#include <optional>
#include <string>
#include <vector>

#include "services/AdsSdk.h"

// Test double of the mediation service: readiness is set by the test, and the test makes ads close, rewards
// arrive and loads fail. Showing an ad only records it.
class FakeAdsSdk final : public AdsSdk {
public:
    bool interstitialReady = false;
    bool rewardedReady = false;

    // What the gateway asked for.
    std::string initKey;
    bool validated = false;
    int interstitialLoads = 0;
    int bannerLoads = 0;
    int bannerDestroys = 0;
    std::vector<std::optional<std::string>> interstitialsShown;
    std::vector<std::string> rewardedShown;

    void ValidateIntegration() override { validated = true; }
    void Init(const std::string& appKey) override { initKey = appKey; }
    void LoadInterstitial() override { ++interstitialLoads; }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial(std::optional<std::string_view> placement) override {
        interstitialsShown.emplace_back(placement ? std::optional<std::string>(*placement) : std::nullopt);
        interstitialReady = false;
    }
    bool IsRewardedVideoAvailable() const override { return rewardedReady; }
    void ShowRewardedVideo(std::string_view placement) override { rewardedShown.emplace_back(placement); }
    void LoadBanner() override { ++bannerLoads; }
    void DestroyBanner() override { ++bannerDestroys; }
    std::string_view SourceName() const override { return "fake"; }

    // The player closes the interstitial on screen.
    void CloseInterstitial() { InterstitialClosed.Raise(); }
    void EarnReward() { RewardedVideoEarned.Raise(); }
    void FailInterstitialLoad() { InterstitialLoadFailed.Raise(); }
    void FailBannerLoad() { BannerLoadFailed.Raise(); }
    void ReportImpression(const std::optional<ImpressionData>& data) { ImpressionDataReceived.Raise(data); }
};
