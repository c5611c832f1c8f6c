#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "services/AdFill.h"

// Where the services connect and how the desktop providers behave. Read from the shipped
// "Settings/Services.json" and then from "services.json" in the save's folder, each member overriding the
// defaults below; the command line has the last word on the remote-configuration address.
struct ServiceSettings {
    std::string adsProvider = "house";  // "house" or "none"
    std::string adsAppKey;              // the ad network's key for this game
    AdFill adsFill = AdFill::Always();
    float adsLoadSeconds = 1.5f;
    float adsInterstitialCountdownSeconds = 5;
    float adsRewardedSeconds = 15;
    std::string remoteConfigUrl;  // https://..., or file://... while developing; empty: nothing is fetched
    int remoteConfigTimeoutMs = 8000;
    std::string analyticsCollectorUrl;  // empty: events stay in the save
    int analyticsBatchSize = 50;

    // services.json is a few lines; a larger file is not one.
    static constexpr size_t kMaxFileBytes = 64u << 10;

    // Applies the members of a JSON object; a member of the wrong type keeps its value and is named in
    // `problems`, unknown members are ignored.
    void Apply(std::string_view json, std::vector<std::string>& problems);
    // The shipped settings, then the ones beside the save (either may be missing). Problems are logged.
    static ServiceSettings Load(const std::filesystem::path& dataDirectory);
};
