/*
 * Answers HTTP requests from a table without any network. Send records the request, queues its
 * answer and, unless held, releases the queue at once; Release posts the completions in the order
 * the requests were sent.
 */
#include "engine/FakeHttpTransport.h"

#include "engine/MainThreadQueue.h"

namespace qe {

void FakeHttpTransport::Send(HttpRequest request, Completion done) {
    // The answer is fixed here, so scripting the URL later does not alter a held request. It must
    // also be looked up before the request is moved away.
    HttpResponse response = Answer(request.url);
    _requests.push_back(std::move(request));
    _waiting.push_back({std::move(response), std::move(done)});
    if (!_hold) Release();
}

void FakeHttpTransport::RespondOk(const std::string& url, std::string body) {
    HttpResponse response;
    response.status = 200;
    response.body = std::move(body);
    Respond(url, std::move(response));
}

void FakeHttpTransport::Fail(const std::string& url, HttpFailure failure, std::string error) {
    HttpResponse response;
    response.failure = failure;
    response.error = std::move(error);
    Respond(url, std::move(response));
}

size_t FakeHttpTransport::Release() {
    const size_t count = _waiting.size();
    while (!_waiting.empty()) {
        // Taken out before posting, so that the posted lambda owns both the response and the
        // completion.
        Held w = std::move(_waiting.front());
        _waiting.pop_front();
        MainThreadQueue::Post([done = std::move(w.done), response = std::move(w.response)] { done(response); });
    }
    return count;
}

HttpResponse FakeHttpTransport::Answer(const std::string& url) const {
    if (auto it = _script.find(url); it != _script.end()) return it->second;
    HttpResponse missing;
    missing.status = 404;
    missing.error = "HTTP 404";
    return missing;
}

}  // namespace qe
