#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "services/ImpressionData.h"

// The ad mediation service. Its events are raised on the game thread, inside or between frames; a provider
// whose own callbacks come from other threads moves them through the main-thread queue first.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    virtual void ValidateIntegration() = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    // Without a placement the ad is shown under the provider's default one.
    virtual void ShowInterstitial(std::optional<std::string_view> placement) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;
    // An adaptive banner across the top of the screen.
    virtual void LoadBanner() = 0;
    virtual void DestroyBanner() = 0;
    // The identifier under which the attribution service files this provider's revenue.
    virtual std::string_view SourceName() const = 0;
    // One turn per frame, in real seconds, for providers that live in the frame loop.
    virtual void Step(float /*realSeconds*/) {}

    qe::Event<> RewardedVideoEarned;
    qe::Event<> InterstitialLoadFailed;
    qe::Event<> InterstitialClosed;
    qe::Event<> BannerLoadFailed;
    // Empty when the provider had no data for the impression.
    qe::Event<const std::optional<ImpressionData>&> ImpressionDataReceived;
};
