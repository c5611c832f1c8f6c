#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/HttpTransport.h"
#include "services/AnalyticsRecorder.h"
#include "services/RemoteConfigDocument.h"
#include "services/ServiceSdk.h"

// The desktop service: remote values from a JSON document fetched over HTTPS (or a file:// URL while
// developing), events into the save database through the recorder.
class DesktopServiceSdk final : public ServiceSdk {
public:
    struct Options {
        std::string remoteConfigUrl;  // empty: every fetch fails
        std::chrono::milliseconds timeout{8000};
        size_t maxDocumentBytes = 64 * 1024;
    };

    // Without a recorder, events are dropped.
    DesktopServiceSdk(Options options, std::shared_ptr<qe::HttpTransport> http,
                      std::shared_ptr<AnalyticsRecorder> recorder);
    ~DesktopServiceSdk() override;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void FetchAsync(double cacheExpirationSeconds, Done done) override;
    FetchStatus LastFetchStatus() const override { return _status; }
    void ActivateAsync(Done done) override;
    double GetNumber(std::string_view key) const override;
    void LogEvent(std::string_view name) override;

private:
    void Fetched(const qe::HttpResponse& response);
    void Failed(const std::string& why);
    void NoAddress();

    Options _options;
    std::shared_ptr<qe::HttpTransport> _http;
    std::shared_ptr<AnalyticsRecorder> _recorder;
    std::shared_ptr<DesktopServiceSdk*> _self;  // in-flight fetches hold it weakly
    bool _collecting = true;
    bool _toldNoAddress = false;
    FetchStatus _status = FetchStatus::Pending;
    std::optional<std::chrono::steady_clock::time_point> _fetchedAt;
    RemoteConfigDocument::Values _fetched;
    RemoteConfigDocument::Values _active;
};
