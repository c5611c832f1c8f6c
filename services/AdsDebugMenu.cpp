/*
 * Runs one debug request against the AdsManager instance, passing completions that just write to
 * the log, so the log shows which of the caller's paths ran.
 */
#include "services/AdsDebugMenu.h"

#include "engine/Log.h"
#include "services/AdsManager.h"

void AdsDebugMenu::Show(Entry entry) {
    AdsManager* ads = AdsManager::Instance();
    // Without a manager the request is silently dropped.
    if (!ads) return;
    switch (entry) {
        case Entry::Interstitial:
            // A developer asking for an ad should see one, whatever the interval says.
            ads->lastTimePopup = -1000000000.0;
            // Just one of the two actions continues the flow: the first after the ad closes, the
            // second at once when none is ready.
            ads->ShowInterstitialAd(
                "debug_interstitial", [] { qe::Log::Message("ads debug: interstitial closed, completion ran"); },
                [] { qe::Log::Message("ads debug: no interstitial ready, callBack ran"); });
            break;
        case Entry::Rewarded:
            if (!ads->IsRewardedAdReady() && !ads->Sdk().IsInterstitialReady())
                qe::Log::Message("ads debug: neither a video nor an interstitial is ready, nothing is granted");
            ads->ShowRewardedAd("debug_rewarded", [] { qe::Log::Message("ads debug: reward earned, completion ran"); });
            break;
        case Entry::ShowBanner:
            ads->ShowBanner();
            break;
        case Entry::HideBanner:
            ads->DestroyBanner();
            break;
    }
}
