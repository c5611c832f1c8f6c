/*
 * Sends real requests to a scripted server on the local machine and checks how each outcome is
 * reported: body, status, failure kind and error text. Completions arrive through the main-thread
 * queue, so a test has to drain that queue before it can see an answer; the fixture's Fetch does
 * this and hands the response back as a plain return value. The last test puts the scripted fake
 * transport through the same queue without any network.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <thread>

#include "engine/FakeHttpTransport.h"
#include "engine/HttpClient.h"
#include "tests/engine/LocalHttpServer.h"
#include "tests/engine/ScratchDir.h"

using namespace qe;
using qe::test::DrainUntil;
using qe::test::LocalHttpServer;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Listening()); }

    // Sends and waits for the answer on this (the main) thread.
    HttpResponse Fetch(HttpRequest request) {
        // The callback writes to these locals by reference, so Fetch has to stay in its wait until
        // the callback has run.
        std::optional<HttpResponse> result;
        bool onMainThread = false;
        const auto mainThread = std::this_thread::get_id();
        client.Send(std::move(request), [&](HttpResponse r) {
            onMainThread = std::this_thread::get_id() == mainThread;
            result = std::move(r);
        });
        // The completion runs inside this drain, which is why the thread recorded in the callback
        // must be the one that called Fetch.
        EXPECT_TRUE(DrainUntil([&] { return result.has_value(); }));
        EXPECT_TRUE(onMainThread);
        // An empty response stands in if nothing arrived, so a failed wait is reported by the
        // expectation above and the caller can still read the result.
        return result.value_or(HttpResponse{});
    }
    HttpResponse Get(const std::string& url, size_t maxBody = 4096) {
        HttpRequest request;
        request.url = url;
        request.maxBodyBytes = maxBody;
        // Shorter than the ten seconds DrainUntil waits, so a stuck transfer comes back as a
        // failure the test can print.
        request.totalTimeout = std::chrono::milliseconds(3000);
        return Fetch(std::move(request));
    }

    // Declared before the client, so it is destroyed after it: the client is gone by the time the
    // server stops and joins its thread.
    LocalHttpServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, ReturnsTheBodyOfASuccessfulGetAndReportsProgressOnTheMainThread) {
    // Bytes that do not compress, so that the bytes on the wire are the body's.
    std::string body(3000, '\0');
    // The remainder keeps values within 0 to 250, and the i / 13 term stops the sequence from
    // repeating every 251 bytes.
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>((i * 7919 + i / 13) % 251);
    server.Set("/doc", {200, body, "application/octet-stream"});
    HttpRequest request;
    request.url = server.Url("/doc");
    uint64_t lastReceived = 0;
    bool progressOnMain = true;
    const auto mainThread = std::this_thread::get_id();
    request.onProgress = [&](uint64_t received, uint64_t) {
        progressOnMain = progressOnMain && std::this_thread::get_id() == mainThread;
        lastReceived = received;
    };
    const HttpResponse response = Fetch(std::move(request));
    EXPECT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, body);
    // The last progress report has to cover all 3000 bytes and be delivered before the completion
    // ends the wait in Fetch.
    EXPECT_EQ(lastReceived, body.size());
    EXPECT_TRUE(progressOnMain);
}

TEST_F(HttpClientTest, AnHttpErrorStatusIsNotOkAndCarriesNoBody) {
    // No page is set for this path, so the server answers 404 with the text "not found". The
    // exchange itself worked, hence failure None, yet the client must drop that text from the
    // body.
    const HttpResponse missing = Get(server.Url("/nothing-here"));
    EXPECT_EQ(missing.failure, HttpFailure::None);
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.Ok());
    EXPECT_TRUE(missing.body.empty());
    EXPECT_EQ(missing.error, "HTTP 404");

    server.Set("/broken", {500, "oops", "text/plain"});
    EXPECT_EQ(Get(server.Url("/broken")).status, 500);
}

TEST_F(HttpClientTest, AStalledServerEndsInATimeout) {
    // The five-second stall is far beyond the 200 ms limit. The server's destructor cuts the stall
    // short, so the test does not sit it out.
    server.Set("/slow", {200, "{}", "application/json", 5.0});
    HttpRequest request;
    request.url = server.Url("/slow");
    request.totalTimeout = std::chrono::milliseconds(200);
    const HttpResponse response = Fetch(std::move(request));
    EXPECT_EQ(response.failure, HttpFailure::Timeout);
    EXPECT_FALSE(response.Ok());
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, ABodyPastTheLimitIsRefusedWhetherAnnouncedOrStreamed) {
    // This page announces its length of 5000, so it can be refused from the headers alone. The
    // streamed one sends 4 MiB in chunks with no length, so the client has to count bytes as they
    // come in.
    server.Set("/announced", {200, std::string(5000, 'a'), "text/plain"});
    LocalHttpServer::Page streamed;
    streamed.streamBytes = 4 * 1024 * 1024;
    server.Set("/streamed", streamed);
    for (const char* path : {"/announced", "/streamed"}) {
        const HttpResponse response = Get(server.Url(path), 1000);
        EXPECT_EQ(response.failure, HttpFailure::TooLarge) << path << ": " << response.error;
        EXPECT_TRUE(response.body.empty()) << path;
    }
    // Exactly at the limit still passes.
    server.Set("/exact", {200, std::string(1000, 'a'), "text/plain"});
    EXPECT_TRUE(Get(server.Url("/exact"), 1000).Ok());
}

TEST_F(HttpClientTest, MalformedAddressesAndForeignSchemesAreRefusedWithoutANetworkAttempt) {
    // The cases are text with no scheme, a foreign scheme, a file address in capitals without
    // permission to read files, and a scheme with no host.
    const struct {
        const char* url;
        HttpFailure failure;
    } cases[] = {
        {"not a url", HttpFailure::BadUrl},
        {"ftp://127.0.0.1/file", HttpFailure::BadUrl},
        {"FILE:///etc/hostname", HttpFailure::BadUrl},
        {"http://", HttpFailure::BadUrl},
    };
    for (const auto& c : cases) {
        const HttpResponse response = Get(c.url);
        EXPECT_EQ(response.failure, c.failure) << c.url << ": " << response.error;
        EXPECT_FALSE(response.Ok()) << c.url;
    }
}

TEST_F(HttpClientTest, AClosedPortIsANetworkFailure) {
    // The server's own port is closed once it stops.
    std::string url;
    {
        // Leaving the block stops the server and joins its thread, so the address stays well
        // formed but nobody listens on its port.
        LocalHttpServer gone;
        url = gone.Url("/x");
    }
    EXPECT_EQ(Get(url).failure, HttpFailure::Network);
}

TEST_F(HttpClientTest, FileUrlsAreReadOnlyWhenTheRequestAllowsThem) {
    test::ScratchDir dir;
    const auto file = dir / "remote.json";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the request reads it.
    std::ofstream(file) << R"({"LevelPopup": 5})";
    HttpRequest request;
    request.url = "file://" + file.string();
    // The request is passed as a copy here, so the same object can be sent again with only the
    // permission changed.
    EXPECT_EQ(Fetch(request).failure, HttpFailure::BadUrl);

    request.allowFileUrl = true;
    const HttpResponse read = Fetch(request);
    EXPECT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.body, R"({"LevelPopup": 5})");

    request.url = "file://" + (dir / "missing.json").string();
    const HttpResponse missing = Fetch(request);
    EXPECT_FALSE(missing.Ok());
    // A missing file counts as a failed transfer, since the address itself was allowed; BadUrl is
    // kept for addresses that are refused.
    EXPECT_EQ(missing.failure, HttpFailure::Network);
}

TEST_F(HttpClientTest, PostSendsItsBodyAndHeaders) {
    server.SetJson("/collect", R"({"stored": 2})");
    HttpRequest request;
    request.method = "POST";
    request.url = server.Url("/collect");
    request.body = R"({"events": []})";
    request.headers = {{"Content-Type", "application/json"}};
    const HttpResponse response = Fetch(std::move(request));
    EXPECT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(server.LastBody("/collect"), R"({"events": []})");
    // The server stores headers under path and name in a case-sensitive map, so the name must be
    // spelled as it was sent.
    EXPECT_EQ(server.LastHeader("/collect", "Content-Type"), "application/json");
}

TEST_F(HttpClientTest, TransfersRunSideBySideAndADestroyedClientNeverCompletes) {
    // Thirty seconds is longer than DrainUntil waits, so the fast request could not finish in time
    // if it had to queue behind this one.
    server.Set("/slow", {200, "late", "text/plain", 30.0});
    server.SetJson("/fast", "{}");
    bool slowDone = false;
    {
        HttpClient shortLived;
        HttpRequest slow;
        slow.url = server.Url("/slow");
        shortLived.Send(slow, [&](HttpResponse) { slowDone = true; });
        // A stalled transfer does not hold up the next one.
        std::optional<HttpResponse> fast;
        HttpRequest quick;
        quick.url = server.Url("/fast");
        shortLived.Send(quick, [&](HttpResponse r) { fast = std::move(r); });
        // Must be an assertion that ends the test: the next line dereferences the optional.
        ASSERT_TRUE(DrainUntil([&] { return fast.has_value(); }));
        EXPECT_TRUE(fast->Ok());
    }
    // The client was destroyed with the slow transfer still open. This drain would run a
    // completion left in the queue, and slowDone lives outside the block so that such a call would
    // be seen.
    MainThreadQueue::Drain();
    EXPECT_FALSE(slowDone);
}

TEST(FakeHttpTransportTest, AnswersFromItsScriptAndHoldsRequestsWhenAsked) {
    FakeHttpTransport fake;
    fake.RespondOk("https://example.test/a", "A");
    // While held, requests pile up and draining yields no answers. Release lets both go, and after
    // another drain they appear in sending order: "A" from the script, then 404 for the address
    // with no scripted answer.
    fake.Hold(true);
    std::vector<std::string> answers;
    HttpRequest request;
    request.url = "https://example.test/a";
    fake.Send(request, [&](HttpResponse r) { answers.push_back(r.body); });
    request.url = "https://example.test/b";
    fake.Send(request, [&](HttpResponse r) { answers.push_back(std::to_string(r.status)); });
    MainThreadQueue::Drain();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(fake.Waiting(), 2u);
    EXPECT_EQ(fake.Release(), 2u);
    MainThreadQueue::Drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"A", "404"}));
    ASSERT_EQ(fake.Requests().size(), 2u);
    EXPECT_EQ(fake.Requests()[1].url, "https://example.test/b");
}

}  // namespace
