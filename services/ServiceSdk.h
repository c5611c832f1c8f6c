#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Event.h"

// The analytics, remote-configuration and push-messaging service. Its completions may arrive on any thread;
// whoever continues from them moves to the main thread first.
class ServiceSdk {
public:
    enum class DependencyStatus { Unavailable, Available };
    enum class FetchStatus { Success, Failure, Pending };
    using Done = std::function<void()>;

    virtual ~ServiceSdk() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // A cache expiration of zero always asks the service.
    virtual void FetchAsync(double cacheExpirationSeconds, Done done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    virtual void ActivateAsync(Done done) = 0;
    // The activated value; 0 for a key the service does not define, as no defaults are registered.
    virtual double GetNumber(std::string_view key) const = 0;
    virtual void LogEvent(std::string_view name) = 0;

    // Push messaging: a device token arrived, a message arrived.
    qe::AtomicEvent<const std::string&> TokenReceived;
    qe::AtomicEvent<const std::string&> MessageReceived;
};
