/*
 * Turns the loaded settings into the two service components of a world. Start gathers the
 * settings, the save path and the command-line address into a Launch, and Install builds the
 * objects from it. One HTTP client and one analytics recorder are shared: the recorder goes to
 * both the service behind RemoteConfigManager and the attribution given to AdsManager, so it must
 * be built before either.
 */
#include "services/ServicesStartup.h"

#include <algorithm>

#include "engine/HttpClient.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "services/AdsManager.h"
#include "services/AnalyticsRecorder.h"
#include "services/DesktopAttribution.h"
#include "services/DesktopServiceSdk.h"
#include "services/HouseAdsProvider.h"
#include "services/NoAdsSdk.h"
#include "services/RemoteConfigManager.h"

namespace {

std::shared_ptr<AdsSdk> MakeAds(const ServiceSettings& s, std::shared_ptr<AdOverlayView> view) {
    // Any name other than "none" selects the house provider, a misspelt one included.
    if (s.adsProvider == "none") return std::make_shared<NoAdsSdk>();
    // retrySeconds and fillSeed have no setting and keep their defaults.
    HouseAdsProvider::Options options;
    options.fill = s.adsFill;
    options.loadSeconds = s.adsLoadSeconds;
    options.interstitialCountdownSeconds = s.adsInterstitialCountdownSeconds;
    options.rewardedSeconds = s.adsRewardedSeconds;
    return std::make_shared<HouseAdsProvider>(options, std::move(view));
}

}  // namespace

void ServicesStartup::Install(qe::World& world, const Launch& launch) {
    const ServiceSettings& s = launch.settings;
    auto http = std::make_shared<qe::HttpClient>();

    AnalyticsRecorder::Options recording;
    recording.database = launch.saveFile;
    recording.collectorUrl = s.analyticsCollectorUrl;
    // Raised to 1 before the cast, since a negative int would turn into a huge size_t.
    recording.batchSize = static_cast<size_t>(std::max(1, s.analyticsBatchSize));
    auto recorder = std::make_shared<AnalyticsRecorder>(recording, http);

    DesktopServiceSdk::Options remote;
    // An address given at launch replaces the one from the settings, even when it is empty.
    remote.remoteConfigUrl = launch.remoteConfigUrl.value_or(s.remoteConfigUrl);
    // At least 100 ms: a setting of 0 or 50 becomes 100, and the default 8000 is kept.
    remote.timeout = std::chrono::milliseconds(std::max(100, s.remoteConfigTimeoutMs));
    auto service = std::make_shared<DesktopServiceSdk>(remote, http, recorder);
    world.CreateObject("RemoteConfigManager").Add<RemoteConfigManager>(service);

    auto attribution = std::make_shared<DesktopAttribution>(recorder);
    world.CreateObject("AdsManager").Add<AdsManager>(MakeAds(s, launch.adView), attribution, s.adsAppKey);
}

void ServicesStartup::Start(qe::World& world, const std::filesystem::path& dataDirectory,
                            std::optional<std::string> remoteConfigUrl, std::shared_ptr<AdOverlayView> adView) {
    Launch launch;
    launch.settings = ServiceSettings::Load(dataDirectory);
    launch.saveFile = dataDirectory / "quorrel.db";
    launch.remoteConfigUrl = std::move(remoteConfigUrl);
    launch.adView = std::move(adView);
    Install(world, launch);
}

// Works from the file path alone, so it needs neither a world nor a prior Install.
std::string ServicesStartup::AnalyticsDump(const std::filesystem::path& saveFile) {
    return AnalyticsRecorder::Dump(saveFile);
}
