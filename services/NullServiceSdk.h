#pragma once
#include "services/ServiceSdk.h"

// No service at all: the dependency check says unavailable, so nothing is fetched, and events are dropped.
class NullServiceSdk final : public ServiceSdk {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        done(DependencyStatus::Unavailable);
    }
    void SetAnalyticsCollectionEnabled(bool) override {}
    void FetchAsync(double, Done done) override { done(); }
    FetchStatus LastFetchStatus() const override { return FetchStatus::Failure; }
    void ActivateAsync(Done done) override { done(); }
    double GetNumber(std::string_view) const override { return 0; }
    void LogEvent(std::string_view) override {}
};
