/*
 * Runs a chain of asynchronous steps: OnCreate starts the dependency check, which leads to the
 * fetch, the activation and finally the copy into the store. Each completion is posted to the main
 * thread before the next step runs. A step that does not succeed ends the chain, and the stored
 * values stay as they were.
 */
#include "services/RemoteConfigManager.h"

#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Ref.h"
#include "engine/Store.h"
#include "services/NullServiceSdk.h"

namespace {

// The service may complete on any thread; each step continues on the main thread, and only while the manager
// still exists.
std::function<void()> OnMainThread(RemoteConfigManager* manager, void (RemoteConfigManager::*step)()) {
    // The reference is resolved inside the posted function, not when the service completes,
    // because the manager can be destroyed while the step waits in the queue.
    qe::Ref<RemoteConfigManager> self(manager);
    return [self, step] {
        qe::MainThreadQueue::Post([self, step] {
            if (RemoteConfigManager* m = self.Get()) (m->*step)();
        });
    };
}

}  // namespace

RemoteConfigManager::RemoteConfigManager() : RemoteConfigManager(std::make_shared<NullServiceSdk>()) {}

RemoteConfigManager::RemoteConfigManager(std::shared_ptr<ServiceSdk> sdk) : _sdk(std::move(sdk)) {}

void RemoteConfigManager::OnCreate() {
    // An instance refused here neither subscribes nor starts the chain, and _subscribed stays
    // false so that OnDestroy has nothing to undo.
    if (!Claim(this)) return;
    _sdk->TokenReceived.Add(this, &RemoteConfigManager::OnTokenReceived);
    _sdk->MessageReceived.Add(this, &RemoteConfigManager::OnMessageReceived);
    _subscribed = true;
    qe::Ref<RemoteConfigManager> self(this);
    // Posts by hand because OnMainThread takes only steps without an argument, and this one
    // carries the status.
    _sdk->CheckAndFixDependencies([self](ServiceSdk::DependencyStatus status) {
        qe::MainThreadQueue::Post([self, status] {
            if (RemoteConfigManager* m = self.Get()) m->OnDependencyChecked(status);
        });
    });
}

void RemoteConfigManager::OnDestroy() {
    if (!_subscribed) return;
    _sdk->TokenReceived.Remove(this, &RemoteConfigManager::OnTokenReceived);
    _sdk->MessageReceived.Remove(this, &RemoteConfigManager::OnMessageReceived);
}

void RemoteConfigManager::OnDependencyChecked(ServiceSdk::DependencyStatus status) {
    dependencyStatus = status;
    if (status != ServiceSdk::DependencyStatus::Available) {
        qe::Log::Message("remote configuration: service unavailable, keeping the stored values");
        return;
    }
    _sdk->SetAnalyticsCollectionEnabled(true);
    FetchDataAsync();
}

void RemoteConfigManager::FetchDataAsync() {
    // Every launch asks the service: nothing is served from a cache.
    _sdk->FetchAsync(0.0, OnMainThread(this, &RemoteConfigManager::FetchComplete));
}

void RemoteConfigManager::FetchComplete() {
    // Failure and Pending both stop here, before anything is activated or written.
    if (_sdk->LastFetchStatus() != ServiceSdk::FetchStatus::Success) return;
    _sdk->ActivateAsync(OnMainThread(this, &RemoteConfigManager::ActivateComplete));
}

void RemoteConfigManager::ActivateComplete() {
    // Writes all the keys, so one the service does not define is stored as 0.
    for (std::string_view key : FetchedKeys) qe::Store::SetInt(key, TruncateRemote(_sdk->GetNumber(key)));
    qe::Log::Message("remote configuration: values stored");
}

void RemoteConfigManager::LogEvent(std::string_view name) { _sdk->LogEvent(name); }

int RemoteConfigManager::TruncateRemote(double value) {
    // NaN would pass both range tests below and reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    const double whole = std::trunc(value);
    // Limited before the cast, as converting a double outside the int range is undefined: 3e9
    // gives 2147483647, while -7.9 gives -7.
    if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}
