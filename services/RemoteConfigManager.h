#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/UtilsLocal.h"
#include "engine/Component.h"
#include "engine/Singleton.h"
#include "services/ServiceSdk.h"

// Fetches the tuning values at start-up and copies them into the store, where the game reads them (so they
// also hold on later launches that start offline), and is the one way the game logs analytics events.
class RemoteConfigManager final : public qe::Component, public qe::ProcessSingleton<RemoteConfigManager> {
public:
    // The keys copied after a successful fetch, in the order they are written.
    static constexpr std::array<std::string_view, 7> FetchedKeys = {
        UtilsLocal::TimeInterval,  UtilsLocal::Banner,       UtilsLocal::LevelBanner, UtilsLocal::LevelPopup,
        UtilsLocal::CheckPointAds, UtilsLocal::PlayerHPBase, UtilsLocal::PlayerHPUp};

    // Without a service nothing is ever fetched and events go nowhere.
    RemoteConfigManager();
    explicit RemoteConfigManager(std::shared_ptr<ServiceSdk> sdk);

    // Unavailable until the service's dependency check has completed.
    ServiceSdk::DependencyStatus dependencyStatus = ServiceSdk::DependencyStatus::Unavailable;

    void LogEvent(std::string_view name);

    // A remote number as the store keeps it: truncated toward zero (7.9 gives 7), limited to the int range.
    static int TruncateRemote(double value);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnDependencyChecked(ServiceSdk::DependencyStatus status);
    void FetchDataAsync();
    void FetchComplete();
    void ActivateComplete();
    void OnTokenReceived(const std::string&) {}
    void OnMessageReceived(const std::string&) {}

    std::shared_ptr<ServiceSdk> _sdk;
    bool _subscribed = false;
};
