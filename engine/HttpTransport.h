#pragma once
#include <functional>

#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"

namespace qe {

// Sends requests off the game thread. The completion runs exactly once, on the main thread (through
// MainThreadQueue), unless the transport is destroyed first, in which case it never runs.
class HttpTransport {
public:
    using Completion = std::function<void(HttpResponse)>;
    virtual ~HttpTransport() = default;
    virtual void Send(HttpRequest request, Completion done) = 0;
};

}  // namespace qe
