#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "services/AdOverlayView.h"
#include "services/ServiceSettings.h"

namespace qe {
class World;
}

// Puts the service gateways into a new run: AdsManager and RemoteConfigManager with the desktop providers
// the settings choose, kept across scene loads.
class ServicesStartup final {
public:
    struct Launch {
        ServiceSettings settings;
        std::filesystem::path saveFile;  // the store's SQLite file, opened by the store first
        // The remote-configuration address from the command line, over the settings'.
        std::optional<std::string> remoteConfigUrl;
        // Draws the house ads; without one (headless) every ad is watched to its end and closed.
        std::shared_ptr<AdOverlayView> adView;
    };

    static void Install(qe::World& world, const Launch& launch);
    // The game's run: settings from the save's folder, the save "quorrel.db" in it.
    static void Start(qe::World& world, const std::filesystem::path& dataDirectory,
                      std::optional<std::string> remoteConfigUrl, std::shared_ptr<AdOverlayView> adView = nullptr);
    // What --analytics-dump prints: every recorded event, then every ad revenue item, one per line.
    static std::string AnalyticsDump(const std::filesystem::path& saveFile);
};
