/*
 * Runs HTTP, HTTPS and opted-in file transfers on one worker thread through a single libcurl multi
 * handle. Send checks the scheme and queues a Transfer in _incoming; the worker moves it to
 * _running, drives it and turns its end into an HttpResponse. Completions and progress reports go
 * back through MainThreadQueue, so the caller's callbacks do not run on the worker. _mutex guards
 * _incoming and _stopping, while _running belongs to the worker until the destructor has joined
 * it.
 */
#include "engine/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/MainThreadQueue.h"

namespace qe {
namespace {

using ProgressFn = std::function<void(uint64_t, uint64_t)>;

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

std::string SchemeOf(const std::string& url) {
    const size_t colon = url.find("://");
    if (colon == std::string::npos) return {};
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

bool SchemeAllowed(const std::string& scheme, bool allowFile) {
    return scheme == "http" || scheme == "https" || (allowFile && scheme == "file");
}

void PostCompletion(HttpTransport::Completion done, HttpResponse response) {
    MainThreadQueue::Post([done = std::move(done), response = std::move(response)] { done(response); });
}

HttpFailure FailureOf(CURLcode code, bool tooLarge) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return HttpFailure::Timeout;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpFailure::TooLarge;
        // libcurl reports this code when OnBody returns 0, so tooLarge tells the size limit apart
        // from other write failures.
        case CURLE_WRITE_ERROR:
            return tooLarge ? HttpFailure::TooLarge : HttpFailure::Network;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpFailure::BadUrl;
        default:
            return HttpFailure::Network;
    }
}

}  // namespace

// One request with its libcurl state. libcurl keeps raw pointers to the Transfer, errorText and
// headers, so the object must stay at its address while the transfer runs; moving the owning
// unique_ptr is fine.
struct HttpClient::Transfer {
    HttpRequest request;
    Completion done;
    bool isFile = false;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool tooLarge = false;
    uint64_t reported = 0;
    std::shared_ptr<const ProgressFn> progress;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        // Counts the bytes that really arrive, since a server may announce no size. With a limit
        // of 10 and 8 bytes stored, a chunk of 2 is kept and a chunk of 3 ends the transfer.
        if (t.body.size() + bytes > t.request.maxBodyBytes) {
            t.tooLarge = true;
            return 0;  // aborts the transfer
        }
        t.body.append(data, bytes);
        return bytes;
    }

    static int OnProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        auto& t = *static_cast<Transfer*>(self);
        const auto received = static_cast<uint64_t>(std::max<curl_off_t>(now, 0));
        // libcurl also calls this when nothing new has come, so only a changed byte count is
        // posted.
        if (received != t.reported) {
            t.reported = received;
            const auto expected = static_cast<uint64_t>(std::max<curl_off_t>(total, 0));
            // The queued work shares ownership of the callback, because it may run after the
            // Transfer is gone.
            MainThreadQueue::Post([fn = t.progress, received, expected] { (*fn)(received, expected); });
        }
        return 0;
    }

    void SetMethod() {
        if (request.method == "GET") {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            return;
        }
        if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        if (request.method == "POST" || !request.body.empty()) {
            // The size must be set before COPYPOSTFIELDS, which copies the body at once; without
            // it the copy would stop at the first zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
    }

    bool Configure() {
        easy = curl_easy_init();
        if (!easy) return false;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, request.allowFileUrl ? "http,https,file" : "http,https");
        // A redirect may not lead to a file, even when the request itself opted in to file URLs.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
        // Keeps libcurl from using signals for timeouts, which do not work reliably off the main
        // thread.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "quorrel/" QUORREL_VERSION);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, static_cast<void*>(this));
        if (request.onProgress) {
            progress = std::make_shared<const ProgressFn>(std::move(request.onProgress));
            // libcurl leaves progress reports off by default, so the callback needs this switch
            // too.
            curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
            curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
        }
        for (const auto& [name, value] : request.headers)
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        // libcurl does not copy this list, so it is freed only in the destructor.
        if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        SetMethod();
        return true;
    }

    // Call it once, while the easy handle still exists: the status is read from the handle and the
    // body is moved out.
    HttpResponse Result(CURLcode code) {
        HttpResponse response;
        if (code != CURLE_OK) {
            response.failure = FailureOf(code, tooLarge);
            response.error = errorText[0] ? errorText : curl_easy_strerror(code);
            if (response.failure == HttpFailure::TooLarge)
                response.error = "body larger than " + std::to_string(request.maxBodyBytes) + " bytes";
            return response;
        }
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        // A file transfer has no HTTP status; the 0 it leaves would fail Ok() although the read
        // succeeded.
        if (isFile && response.status == 0) response.status = 200;
        // Only a 2xx answer passes its body on. A 404 gives an empty body and the error "HTTP
        // 404", with failure still None.
        if (response.Ok())
            response.body = std::move(body);
        else
            response.error = "HTTP " + std::to_string(response.status);
        return response;
    }
};

HttpClient::HttpClient() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _multi = curl_multi_init();
    // Started last, because Run uses _multi at once.
    _worker = std::thread([this] { Run(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    curl_multi_wakeup(Multi(_multi));
    // After the join no other thread touches _running, and the handles can be taken out of the
    // multi handle before the Transfers clean them up. Unfinished transfers end without a
    // completion.
    _worker.join();
    for (auto& t : _running) curl_multi_remove_handle(Multi(_multi), t->easy);
    _running.clear();
    _incoming.clear();
    curl_multi_cleanup(Multi(_multi));
}

void HttpClient::Send(HttpRequest request, Completion done) {
    auto transfer = std::make_unique<Transfer>();
    const std::string scheme = SchemeOf(request.url);
    if (!SchemeAllowed(scheme, request.allowFileUrl)) {
        HttpResponse refused;
        refused.failure = HttpFailure::BadUrl;
        refused.error = scheme.empty() ? "not a URL" : "scheme '" + scheme + "' not allowed here";
        // A refusal is posted as well, so `done` does not run inside Send.
        PostCompletion(std::move(done), std::move(refused));
        return;
    }
    transfer->isFile = scheme == "file";
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    {
        std::lock_guard lock(_mutex);
        _incoming.push_back(std::move(transfer));
    }
    curl_multi_wakeup(Multi(_multi));
}

// Each round adopts new transfers, advances them and reports the finished ones before it sleeps.
// Stopping does not wait for transfers still running.
void HttpClient::Run() {
    for (;;) {
        {
            std::lock_guard lock(_mutex);
            if (_stopping) return;
        }
        AdoptIncoming();
        int active = 0;
        curl_multi_perform(Multi(_multi), &active);
        FinishDone();
        // Sleeps for at most a second, or until a socket is ready or curl_multi_wakeup is called.
        // A wakeup sent before the poll starts still ends it, so a Send in between is not delayed.
        curl_multi_poll(Multi(_multi), nullptr, 0, 1000, nullptr);
    }
}

void HttpClient::AdoptIncoming() {
    std::vector<std::unique_ptr<Transfer>> batch;
    {
        std::lock_guard lock(_mutex);
        // Taking the whole list under the lock lets Configure and the libcurl calls run without
        // blocking Send.
        batch.swap(_incoming);
    }
    for (auto& t : batch) {
        if (!t->Configure()) {
            HttpResponse failed;
            failed.failure = HttpFailure::Network;
            failed.error = "cannot start a transfer";
            PostCompletion(std::move(t->done), std::move(failed));
            continue;
        }
        curl_multi_add_handle(Multi(_multi), t->easy);
        _running.push_back(std::move(t));
    }
}

void HttpClient::FinishDone() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(_multi), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* priv = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &priv);
        auto* raw = reinterpret_cast<Transfer*>(priv);
        // Read now, because removing the handle makes `message` invalid.
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(Multi(_multi), message->easy_handle);
        auto it = std::find_if(_running.begin(), _running.end(), [raw](const auto& t) { return t.get() == raw; });
        if (it == _running.end()) continue;
        // Takes ownership out of _running, so the Transfer and its easy handle are freed at the
        // end of this round, after Result has used them.
        std::unique_ptr<Transfer> transfer = std::move(*it);
        _running.erase(it);
        PostCompletion(std::move(transfer->done), transfer->Result(code));
    }
}

}  // namespace qe
