/*
 * Stands between the game and the ad SDK: it spaces out interstitials, shows rewarded videos and
 * banners, and passes impression revenue to attribution. A show request stores the caller's
 * action, and the SDK's earned or closed event later starts a routine that runs it at the end of
 * the frame. There is one slot for that action, shared by both kinds of full-screen ad, so a newer
 * request replaces an older one. Only the instance that claims its place in OnCreate subscribes to
 * the SDK and steps it.
 */
#include "services/AdsManager.h"

#include <ctime>

#include "core/DataManager.h"
#include "core/UtilsLocal.h"
#include "engine/Clock.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "services/NoAdsSdk.h"

using qe::Store;

namespace {

constexpr double kDefaultInterval = 15;

// The local clock's moment as seconds since 1970-01-01 UTC, so that a change of summer time does not
// stretch or shrink the interval.
double UtcSecondsNow() {
    const qe::DateTime now = qe::Clock::Now();
    std::tm local{};
    local.tm_year = now.year - 1900;
    local.tm_mon = now.month - 1;
    local.tm_mday = now.day;
    local.tm_hour = now.hour;
    local.tm_min = now.minute;
    local.tm_sec = now.second;
    // A negative value lets mktime work out whether summer time applies on that date.
    local.tm_isdst = -1;
    return static_cast<double>(std::mktime(&local));
}

}  // namespace

AdsManager::AdsManager() : AdsManager(std::make_shared<NoAdsSdk>(), nullptr, "") {}

AdsManager::AdsManager(std::shared_ptr<AdsSdk> sdk, std::shared_ptr<AttributionSdk> attribution, std::string appKey)
    : _sdk(std::move(sdk)), _attribution(std::move(attribution)), _appKey(std::move(appKey)) {}

void AdsManager::OnCreate() {
    // An instance that fails the claim stays inert, because the other lifecycle methods test
    // _claimed or _subscribed.
    if (!Claim(this)) return;
    _claimed = true;
    // The impression feed stays subscribed for the whole run, whatever the enabled state.
    _sdk->ImpressionDataReceived.Add(this, &AdsManager::OnImpressionDataReceived);
    _sdk->ValidateIntegration();
    _sdk->Init(_appKey);
    _sdk->LoadInterstitial();
}

void AdsManager::OnEnable() {
    // The second test keeps a repeated enable from adding the handlers twice, which would handle
    // each event twice.
    if (!_claimed || _subscribed) return;
    _sdk->RewardedVideoEarned.Add(this, &AdsManager::OnRewardedVideoEarned);
    _sdk->InterstitialLoadFailed.Add(this, &AdsManager::OnInterstitialLoadFailed);
    _sdk->InterstitialClosed.Add(this, &AdsManager::OnInterstitialClosed);
    _sdk->BannerLoadFailed.Add(this, &AdsManager::OnBannerLoadFailed);
    _subscribed = true;
}

void AdsManager::OnDisable() {
    if (!_subscribed) return;
    _sdk->RewardedVideoEarned.Remove(this, &AdsManager::OnRewardedVideoEarned);
    _sdk->InterstitialLoadFailed.Remove(this, &AdsManager::OnInterstitialLoadFailed);
    _sdk->InterstitialClosed.Remove(this, &AdsManager::OnInterstitialClosed);
    _sdk->BannerLoadFailed.Remove(this, &AdsManager::OnBannerLoadFailed);
    _subscribed = false;
}

void AdsManager::OnDestroy() {
    // The SDK is shared and may outlive this component, so it must not keep a handler that points
    // here.
    if (_claimed) _sdk->ImpressionDataReceived.Remove(this, &AdsManager::OnImpressionDataReceived);
}

void AdsManager::OnUpdate() {
    if (_claimed) _sdk->Step(qe::Time::RealStep());
}

// Not a pure question: a true answer also starts the next interval. With an interval of 15 and the
// last popup at 100, a call at 110 is refused, while one at 115 passes and moves the mark to 115.
bool AdsManager::CheckTimeShowPopup() {
    const double now = UtcSecondsNow();
    const int stored = Store::GetInt(UtilsLocal::TimeInterval);
    // A stored 0, whether set or simply absent, selects the default.
    const double interval = stored == 0 ? kDefaultInterval : stored;
    if (now - lastTimePopup < interval) return false;
    lastTimePopup = now;
    return true;
}

// The caller continues on one of two paths: callBack runs before this returns when it is too early
// or no ad is ready, otherwise onCompleteShowAd runs after the ad closes.
void AdsManager::ShowInterstitialAd(std::string_view placementKey, Action onCompleteShowAd, Action callBack) {
    if (!CheckTimeShowPopup()) {
        if (callBack) callBack();
        return;
    }
    // Stored before the ad is shown, so that it is in place whenever the closed event arrives.
    m_OnCompleteShowAd = std::move(onCompleteShowAd);
    if (_sdk->IsInterstitialReady()) {
        _sdk->ShowInterstitial(placementKey);
        return;
    }
    // The caller continues through callBack only, so the completion must not be left to run later.
    m_OnCompleteShowAd = nullptr;
    if (callBack) callBack();
    _sdk->LoadInterstitial();
}

void AdsManager::ShowInterstitialAdCheckPoint(std::string_view placementKey, Action onCompleteShowAd, Action callBack) {
    ShowInterstitialAd(placementKey, std::move(onCompleteShowAd), std::move(callBack));
}

void AdsManager::ShowRewardedAd(std::string_view placementName, Action onCompleteShowAd) {
    m_OnCompleteShowAd = std::move(onCompleteShowAd);
    if (_sdk->IsRewardedVideoAvailable()) {
        _sdk->ShowRewardedVideo(placementName);
    } else if (_sdk->IsInterstitialReady()) {
        // The player still gets the reward once the stand-in interstitial closes.
        _sdk->ShowInterstitial(std::nullopt);
    } else {
        _sdk->LoadInterstitial();
    }
}

bool AdsManager::IsRewardedAdReady() const { return _sdk->IsRewardedVideoAvailable(); }

void AdsManager::ShowBannerCondition() {
    // The banner needs the stored switch at 1, existing player data and a level that has reached
    // the stored threshold.
    if (Store::GetInt(UtilsLocal::Banner) != 1) return;
    const DataManager* data = DataManager::Instance();
    if (data && data->playerData.level >= Store::GetInt(UtilsLocal::LevelBanner)) ShowBanner();
}

void AdsManager::ShowBanner() {
    _sdk->LoadBanner();
    // Gives each new request a full allowance of load failures.
    countLoadBanner = maxCountLoadBanner;
}

void AdsManager::DestroyBanner() { _sdk->DestroyBanner(); }

void AdsManager::OnRewardedVideoEarned() { StartRoutine(CompleteAtEndOfFrame()); }

// Also serves the interstitial shown in place of a video, which is how its reward is paid out. A
// successful show clears the failure count before the next ad is loaded.
void AdsManager::OnInterstitialClosed() {
    m_LoadInterstitialCount = 0;
    _sdk->LoadInterstitial();
    StartRoutine(CompleteAtEndOfFrame());
}

qe::Routine AdsManager::CompleteAtEndOfFrame() {
    // Waits until the frame is over, so the caller's action does not run inside the SDK's event.
    co_await qe::EndOfFrame();
    // Cleared before it runs, so that an action that requests the next ad keeps that request's action.
    Action action = std::exchange(m_OnCompleteShowAd, nullptr);
    // The slot may already be empty, for instance when an earlier event has taken the action; it
    // therefore runs at most once.
    if (action) action();
}

void AdsManager::OnInterstitialLoadFailed() {
    // Compares the count before raising it: failures at 0, 1 and 2 each load again, and the fourth
    // in a row stops the retries and resets the count.
    if (m_LoadInterstitialCount++ <= 2) {
        _sdk->LoadInterstitial();
        return;
    }
    m_LoadInterstitialCount = 0;
}

void AdsManager::OnBannerLoadFailed() {
    // Counts down without asking for another load. From 3, two failures leave 2 and then 1, and
    // the third removes the banner and restores the allowance.
    if (countLoadBanner-- > 1) return;
    _sdk->DestroyBanner();
    countLoadBanner = maxCountLoadBanner;
}

void AdsManager::OnImpressionDataReceived(const std::optional<ImpressionData>& data) {
    // Revenue is dropped when the event carries no data or no attribution service was supplied.
    if (!data || !_attribution) return;
    _attribution->RecordAdRevenue(
        {std::string(_sdk->SourceName()), data->revenue, "USD", data->adNetwork, data->adUnit, data->placement});
}
