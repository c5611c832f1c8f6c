/*
 * Fetches remote numbers over HTTP and passes analytics events to the recorder. Values go through
 * two stages: a successful FetchAsync fills _fetched, and ActivateAsync copies that into _active,
 * the set GetNumber reads. A fetch therefore changes nothing for readers until it is activated.
 * The outcome is read from LastFetchStatus, since the done callback carries no result.
 */
#include "services/DesktopServiceSdk.h"

#include "services/RemoteConfigManager.h"

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace {

// Query strings may carry tokens; the log shows the address without them.
std::string Shown(const std::string& url) { return url.substr(0, url.find('?')); }

}  // namespace

DesktopServiceSdk::DesktopServiceSdk(Options options, std::shared_ptr<qe::HttpTransport> http,
                                     std::shared_ptr<AnalyticsRecorder> recorder)
    : _options(std::move(options)),
      _http(std::move(http)),
      _recorder(std::move(recorder)),
      _self(std::make_shared<DesktopServiceSdk*>(this)) {}

// Destroying _self makes the weak pointers of running fetches expire; a completion arriving later
// does nothing and does not call its done callback.
DesktopServiceSdk::~DesktopServiceSdk() = default;

void DesktopServiceSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // Nothing to install on a desktop; the answer still comes later, as a service's would.
    qe::MainThreadQueue::Post([done = std::move(done)] { done(DependencyStatus::Available); });
}

void DesktopServiceSdk::FetchAsync(double cacheExpirationSeconds, Done done) {
    const auto now = std::chrono::steady_clock::now();
    // With an expiration of 3600, a success 600 seconds ago is reused; zero or less always fetches
    // again. A later failure also ends the reuse, because the last status must be Success.
    const bool cached = _status == FetchStatus::Success && _fetchedAt && cacheExpirationSeconds > 0 &&
                        now - *_fetchedAt < std::chrono::duration<double>(cacheExpirationSeconds);
    if (cached || _options.remoteConfigUrl.empty() || !_http) {
        if (!cached) NoAddress();
        // Queued and not called directly, so the caller's code after FetchAsync runs before the
        // callback.
        qe::MainThreadQueue::Post(std::move(done));
        return;
    }
    _status = FetchStatus::Pending;
    qe::HttpRequest request;
    request.url = _options.remoteConfigUrl;
    request.allowFileUrl = true;  // a document on disk while developing
    // Connecting may not take longer than the whole request is allowed.
    request.connectTimeout = std::min(_options.timeout, request.connectTimeout);
    request.totalTimeout = _options.timeout;
    request.maxBodyBytes = _options.maxDocumentBytes;
    std::weak_ptr<DesktopServiceSdk*> self = _self;
    // Fetched runs before done, so the callback already sees the final status.
    _http->Send(std::move(request), [self, done = std::move(done)](qe::HttpResponse response) {
        auto alive = self.lock();
        if (!alive) return;
        (*alive)->Fetched(response);
        done();
    });
}

void DesktopServiceSdk::Fetched(const qe::HttpResponse& response) {
    if (!response.Ok()) {
        Failed("cannot fetch " + Shown(_options.remoteConfigUrl) + ": " + response.error);
        return;
    }
    std::string error;
    // Only the keys the game reads decide whether the document is usable.
    auto values = RemoteConfigDocument::Parse(response.body, error, RemoteConfigManager::FetchedKeys);
    if (!values) {
        Failed("malformed document at " + Shown(_options.remoteConfigUrl) + ": " + error);
        return;
    }
    // Replaces the whole set, so a key missing from the new values does not keep its old number.
    // The failure paths above leave the earlier values and their time untouched.
    _fetched = std::move(*values);
    _fetchedAt = std::chrono::steady_clock::now();
    _status = FetchStatus::Success;
}

void DesktopServiceSdk::NoAddress() {
    // Running without a configuration server is the normal desktop case, not a fault: say so once.
    _status = FetchStatus::Failure;
    if (_toldNoAddress) return;
    _toldNoAddress = true;
    qe::Log::Message("remote configuration: no address set, using the stored values");
}

void DesktopServiceSdk::Failed(const std::string& why) {
    _status = FetchStatus::Failure;
    qe::Log::Warning("remote configuration: " + why + "; keeping the stored values");
}

void DesktopServiceSdk::ActivateAsync(Done done) {
    // A copy, so activating again without a new fetch gives the same values. Before any successful
    // fetch the set is empty.
    _active = _fetched;
    qe::MainThreadQueue::Post(std::move(done));
}

double DesktopServiceSdk::GetNumber(std::string_view key) const {
    auto it = _active.find(key);
    // An absent key and a stored 0 look the same to the caller.
    return it == _active.end() ? 0.0 : it->second;
}

void DesktopServiceSdk::LogEvent(std::string_view name) {
    // Events logged while collection is off are dropped, not held for later.
    if (_collecting && _recorder) _recorder->Record(name);
}
