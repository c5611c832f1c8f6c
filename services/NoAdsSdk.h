#pragma once
#include "services/AdsSdk.h"

// No ad provider at all: nothing is ever ready, so every request continues through its no-ad action.
class NoAdsSdk final : public AdsSdk {
public:
    void ValidateIntegration() override {}
    void Init(const std::string&) override {}
    void LoadInterstitial() override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial(std::optional<std::string_view>) override {}
    bool IsRewardedVideoAvailable() const override { return false; }
    void ShowRewardedVideo(std::string_view) override {}
    void LoadBanner() override {}
    void DestroyBanner() override {}
    std::string_view SourceName() const override { return "none"; }
};
