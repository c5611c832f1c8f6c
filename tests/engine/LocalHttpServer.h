#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/MainThreadQueue.h"

namespace qe::test {

// A small HTTP server on 127.0.0.1 for the real-network tests. Pages are scripted by path; every reply is
// bounded (small payloads, short socket timeouts, stalls that end when the server stops).
class LocalHttpServer final {
public:
    struct Page {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        double stallSeconds = 0;  // wait this long before answering (or until the server stops)
        size_t streamBytes = 0;   // instead of body: this many bytes, chunked, with no length announced
    };

    LocalHttpServer() {
        _server.set_payload_max_length(64 * 1024);
        _server.set_read_timeout(2, 0);
        _server.set_write_timeout(2, 0);
        _server.set_keep_alive_max_count(8);
        // A client that keeps its connection open must not hold up the server's stop for long.
        _server.set_keep_alive_timeout(1);
        _server.new_task_queue = [] { return new httplib::ThreadPool(4); };
        auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response);
        };
        _server.Get(".*", handler);
        _server.Post(".*", handler);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // stop() before the accept loop runs would be lost and the destructor would wait for ever.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (_port > 0 && !_server.is_running() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalHttpServer() {
        _stopping = true;
        _server.stop();
        _thread.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void Set(const std::string& path, Page page) {
        std::lock_guard lock(_mutex);
        _pages[path] = std::move(page);
    }
    void SetJson(const std::string& path, std::string body) { Set(path, Page{200, std::move(body)}); }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    bool Listening() const { return _port > 0; }

    int Hits(const std::string& path) const {
        std::lock_guard lock(_mutex);
        auto it = _hits.find(path);
        return it == _hits.end() ? 0 : it->second;
    }
    std::string LastBody(const std::string& path) const {
        std::lock_guard lock(_mutex);
        auto it = _lastBodies.find(path);
        return it == _lastBodies.end() ? std::string() : it->second;
    }
    std::string LastHeader(const std::string& path, const std::string& name) const {
        std::lock_guard lock(_mutex);
        auto it = _lastHeaders.find(path + "\n" + name);
        return it == _lastHeaders.end() ? std::string() : it->second;
    }

private:
    void Answer(const httplib::Request& request, httplib::Response& response) {
        Page page{404, "not found", "text/plain"};
        {
            std::lock_guard lock(_mutex);
            ++_hits[request.path];
            _lastBodies[request.path] = request.body;
            for (const auto& [name, value] : request.headers) _lastHeaders[request.path + "\n" + name] = value;
            if (auto it = _pages.find(request.path); it != _pages.end()) page = it->second;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(page.stallSeconds);
        while (!_stopping && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        response.status = page.status;
        if (page.streamBytes == 0) {
            response.set_content(page.body, page.contentType.c_str());
            return;
        }
        const size_t total = page.streamBytes;
        response.set_chunked_content_provider(
            page.contentType.c_str(), [this, total](size_t offset, httplib::DataSink& sink) {
                static const std::string chunk(16 * 1024, 'x');
                if (_stopping || offset >= total) {
                    sink.done();
                    return true;
                }
                return sink.write(chunk.data(), std::min(chunk.size(), total - offset));
            });
    }

    httplib::Server _server;
    std::atomic<bool> _stopping{false};
    int _port = -1;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::map<std::string, Page> _pages;
    std::map<std::string, int> _hits;
    std::map<std::string, std::string> _lastBodies;
    std::map<std::string, std::string> _lastHeaders;
};

// Drains the main-thread queue until done() holds; false if it still does not after ten seconds.
template <class Done>
bool DrainUntil(Done done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        MainThreadQueue::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace qe::test
