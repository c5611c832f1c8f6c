/*
 * Answers each service call from the scripted public fields: a successful fetch copies
 * remoteValues to _fetched, and activation copies that to _active, which GetNumber reads.
 */
#include "services/FakeServiceSdk.h"

#include <thread>

void FakeServiceSdk::Complete(const std::function<void()>& done) const {
    if (!completeOnWorkerThread) {
        done();
        return;
    }
    // Joining at once makes the call return only after `done` has run on the other thread.
    std::thread(done).join();
}

void FakeServiceSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    const DependencyStatus status = dependencies;
    Complete([done, status] { done(status); });
}

void FakeServiceSdk::FetchAsync(double cacheExpirationSeconds, Done done) {
    ++fetchCount;
    lastCacheExpiration = cacheExpirationSeconds;
    // Set before completing, because `done` may read LastFetchStatus.
    _status = fetchOutcome;
    if (fetchOutcome == FetchStatus::Pending) return;
    if (fetchOutcome == FetchStatus::Success) _fetched = remoteValues;
    Complete(done);
}

void FakeServiceSdk::ActivateAsync(Done done) {
    _active = _fetched;
    Complete(done);
}

double FakeServiceSdk::GetNumber(std::string_view key) const {
    auto it = _active.find(key);
    return it == _active.end() ? 0.0 : it->second;
}
