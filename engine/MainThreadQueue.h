#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace qe {

// Work posted from worker threads (HTTP, platform services) runs on the game thread,
// drained once per frame before the updates.
class MainThreadQueue final {
public:
    static void Post(std::function<void()> work);
    // Runs everything posted so far; work posted while draining waits for the next drain.
    static size_t Drain();
    static size_t Pending();
};

}  // namespace qe
