/*
 * Holds work from any thread in one mutex-guarded list until Drain runs it in posting order.
 */
#include "engine/MainThreadQueue.h"

namespace qe {
namespace {

struct QueueState {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};

QueueState& State() {
    static QueueState state;
    return state;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.work.push_back(std::move(work));
}

size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        // Swapping first lets the work run unlocked, so it can call Post without a deadlock.
        batch.swap(s.work);
    }
    for (auto& w : batch) w();
    return batch.size();
}

size_t MainThreadQueue::Pending() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.work.size();
}

}  // namespace qe
