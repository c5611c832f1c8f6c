#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qe {

// One HTTP request. The limits are always on: a download never hangs or fills memory.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds totalTimeout{15000};
    size_t maxBodyBytes = 4 * 1024 * 1024;
    // file:// is refused unless the caller opts in (development documents on disk).
    bool allowFileUrl = false;
    // Runs on the main thread as the body arrives: bytes so far and the announced total (0 when unknown).
    std::function<void(uint64_t received, uint64_t total)> onProgress;
};

}  // namespace qe
