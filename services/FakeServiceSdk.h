#pragma once
#include <map>
#include <string>
#include <vector>

#include "services/ServiceSdk.h"

// Test double of the service, scripted through its public fields.
class FakeServiceSdk final : public ServiceSdk {
public:
    DependencyStatus dependencies = DependencyStatus::Available;
    // How the next fetch ends; Pending never completes it.
    FetchStatus fetchOutcome = FetchStatus::Success;
    // What the service defines; a fetch copies it, an activation makes the copy readable.
    std::map<std::string, double, std::less<>> remoteValues;
    // Completions come from another thread, as a real service's do.
    bool completeOnWorkerThread = false;

    // What the game did.
    bool collectionEnabled = false;
    int fetchCount = 0;
    double lastCacheExpiration = -1;
    std::vector<std::string> events;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void FetchAsync(double cacheExpirationSeconds, Done done) override;
    FetchStatus LastFetchStatus() const override { return _status; }
    void ActivateAsync(Done done) override;
    double GetNumber(std::string_view key) const override;
    void LogEvent(std::string_view name) override { events.emplace_back(name); }

private:
    void Complete(const std::function<void()>& done) const;

    FetchStatus _status = FetchStatus::Pending;
    std::map<std::string, double, std::less<>> _fetched;
    std::map<std::string, double, std::less<>> _active;
};
