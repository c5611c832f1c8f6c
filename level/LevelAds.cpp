/*
 * Passes ad requests and analytics events from the level flows to their managers when those exist.
 * The caller hands over a continuation, and the methods differ in what happens to it without an
 * ads manager.
 */
#include "level/LevelAds.h"

#include "core/DataManager.h"
#include "core/UtilsLocal.h"
#include "engine/Store.h"
#include "services/AdsManager.h"
#include "services/RemoteConfigManager.h"

void LevelAds::Interstitial(std::string_view placement, Action then) {
    if (!AdsManager::HasInstance()) {
        if (then) then();
        return;
    }
    // The same continuation serves both outcomes, so the flow goes on whether or not the ad was
    // shown.
    AdsManager::Instance()->ShowInterstitialAd(placement, then, then);
}

void LevelAds::Rewarded(std::string_view placement, Action earned) {
    // Without an ads manager `earned` is dropped, so no reward is given.
    if (AdsManager::HasInstance()) AdsManager::Instance()->ShowRewardedAd(placement, std::move(earned));
}

void LevelAds::Log(std::string_view event) {
    if (RemoteConfigManager::HasInstance()) RemoteConfigManager::Instance()->LogEvent(event);
}

bool LevelAds::InterstitialsDue() {
    const int level = DataManager::HasInstance() ? DataManager::Instance()->playerData.level : 1;
    return level >= qe::Store::GetInt(UtilsLocal::LevelPopup);
}
