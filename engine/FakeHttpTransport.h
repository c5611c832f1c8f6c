#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/HttpTransport.h"

namespace qe {

// Test double: answers from a script by URL (404 for anything unscripted) through the main-thread queue,
// at once or only when the test releases the held requests.
class FakeHttpTransport final : public HttpTransport {
public:
    void Send(HttpRequest request, Completion done) override;

    void Respond(const std::string& url, HttpResponse response) { _script[url] = std::move(response); }
    void RespondOk(const std::string& url, std::string body);
    void Fail(const std::string& url, HttpFailure failure, std::string error);
    // While held, requests wait until Release(); a test can then look at them in flight.
    void Hold(bool hold) { _hold = hold; }
    size_t Release();

    const std::vector<HttpRequest>& Requests() const { return _requests; }
    size_t Waiting() const { return _waiting.size(); }

private:
    struct Held {
        HttpResponse response;
        Completion done;
    };
    HttpResponse Answer(const std::string& url) const;

    std::map<std::string, HttpResponse> _script;
    std::vector<HttpRequest> _requests;
    std::deque<Held> _waiting;
    bool _hold = false;
};

}  // namespace qe
