#pragma once
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/HttpTransport.h"

namespace qe {

// libcurl on one worker thread that runs every transfer at once. TLS peers and host names are always verified;
// redirects stay on http and https.
class HttpClient final : public HttpTransport {
public:
    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void Send(HttpRequest request, Completion done) override;

private:
    struct Transfer;

    void Run();
    void AdoptIncoming();
    void FinishDone();

    void* _multi = nullptr;
    std::mutex _mutex;
    std::vector<std::unique_ptr<Transfer>> _incoming;
    std::vector<std::unique_ptr<Transfer>> _running;
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace qe
