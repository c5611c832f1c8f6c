#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "services/AdsSdk.h"
#include "services/AttributionSdk.h"

// The one gateway to ads. Every request continues the caller's flow through exactly the action it passed,
// on the main thread: at once when no ad can be shown, at the end of the frame after the ad has closed.
class AdsManager final : public qe::Component, public qe::ProcessSingleton<AdsManager> {
public:
    using Action = std::function<void()>;

    // Without a provider no ad is ever shown.
    AdsManager();
    // The application key is configuration (the ad network's key for this game), never written in code.
    AdsManager(std::shared_ptr<AdsSdk> sdk, std::shared_ptr<AttributionSdk> attribution, std::string appKey);

    // Exactly one action runs: onCompleteShowAd after an ad was shown and closed, callBack when none is shown.
    void ShowInterstitialAd(std::string_view placementKey, Action onCompleteShowAd, Action callBack);
    void ShowInterstitialAdCheckPoint(std::string_view placementKey, Action onCompleteShowAd, Action callBack);
    // onCompleteShowAd runs when the reward is earned; with no video an interstitial stands in for it.
    void ShowRewardedAd(std::string_view placementName, Action onCompleteShowAd);
    bool IsRewardedAdReady() const;
    // The banner, when "Banner" is 1 and the player's level has reached "LevelBanner".
    void ShowBannerCondition();
    void ShowBanner();
    void DestroyBanner();

    // Passes when "TimeInterval" seconds (15 when it is 0) have gone by since the last interstitial that passed.
    bool CheckTimeShowPopup();

    // Seconds since 1970-01-01 UTC of the last interstitial request that passed the interval check.
    double lastTimePopup = -1000000000.0;
    // Interstitial load failures in a row.
    static inline int m_LoadInterstitialCount = 0;
    // Banner load failures still tolerated, and the tolerance a new banner starts with.
    int countLoadBanner = 0;
    int maxCountLoadBanner = 5;

    AdsSdk& Sdk() const { return *_sdk; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void OnRewardedVideoEarned();
    void OnInterstitialLoadFailed();
    void OnInterstitialClosed();
    void OnBannerLoadFailed();
    void OnImpressionDataReceived(const std::optional<ImpressionData>& data);
    qe::Routine CompleteAtEndOfFrame();

    std::shared_ptr<AdsSdk> _sdk;
    std::shared_ptr<AttributionSdk> _attribution;
    std::string _appKey;
    Action m_OnCompleteShowAd;
    bool _claimed = false;
    bool _subscribed = false;
};
