/*
 * Runs the curl client against a small server on the loopback address, over plain http and over
 * TLS, and checks what comes back and on which thread. A request works on a background thread and
 * puts its response in a MainThreadQueue; the callback runs when the test drains that queue. Tests
 * that cannot know when the transfer ends drain repeatedly until the response arrives. Failures
 * come back as ordinary responses with an error text, and with status 0 when no HTTP answer was
 * received.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/desktop/curl_https_client.h"
#include "platform/loopback_http_server.h"
#include "platform/temp_dir.h"
#include "platform/tls_identity.h"
#include "platform/wait_for.h"

namespace {

using platform::CurlHttpsClient;
using platform::CurlHttpsClientOptions;
using platform::HttpsClient;
using platform_test::drainUntil;
using platform_test::LoopbackHttpServer;
using platform_test::TempDir;
using platform_test::TlsIdentity;
using namespace std::chrono_literals;

// Tests talk plain http to a server on 127.0.0.1; production options never allow it.
CurlHttpsClientOptions loopbackOptions() {
    CurlHttpsClientOptions o;
    o.allowLoopbackHttp = true;
    // Short limits, so that a broken transfer fails a test in seconds; tests about time replace
    // them.
    o.connectTimeout = 2s;
    o.timeout = 5s;
    return o;
}

// What a callback left behind. The optional tells "no answer yet" from an answer that is an error,
// and the thread id shows where the callback ran.
struct Result {
    std::optional<HttpsClient::Response> response;
    std::thread::id thread;
};

// The callback keeps a reference, so the Result has to stay alive for as long as the queue may
// still be drained.
HttpsClient::Callback capture(Result& result) {
    return [&result](HttpsClient::Response r) {
        result.response = std::move(r);
        result.thread = std::this_thread::get_id();
    };
}

TEST(CurlHttpsClient, DeliversTheResponseOnTheDrainingThreadOnly) {
    LoopbackHttpServer server(LoopbackHttpServer::reply(200, R"({"is_request_in_eea_or_unknown":false})"));
    platform::MainThreadQueue queue;
    CurlHttpsClient client(queue, loopbackOptions());
    Result result;
    client.get(server.url("/getconfig/pubvendors"), {{"X-Probe", "yes"}}, capture(result));

    // The transfer finishes on a worker, but nothing reaches us without a drain.
    auto end = std::chrono::steady_clock::now() + 10s;
    while (queue.pending() == 0 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(2ms);
    // The wait above ends once an entry is pending, so the response is ready by now and is still
    // held back until the drain.
    EXPECT_FALSE(result.response);
    queue.drain();

    ASSERT_TRUE(result.response);
    EXPECT_TRUE(result.response->ok()) << result.response->error;
    EXPECT_EQ(result.response->status, 200);
    EXPECT_EQ(result.response->body, R"({"is_request_in_eea_or_unknown":false})");
    // The drain was called from this thread, so a callback run by the worker would leave a
    // different id.
    EXPECT_EQ(result.thread, std::this_thread::get_id());
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(server.requests()[0].starts_with("GET /getconfig/pubvendors HTTP/1.1\r\n"));
    EXPECT_NE(server.requests()[0].find("X-Probe: yes\r\n"), std::string::npos);
}

// The transfer itself succeeds here. The status alone makes ok() false, while the body stays
// readable for callers that want the server's explanation.
TEST(CurlHttpsClient, HttpErrorStatusIsAnErrorThatKeepsStatusAndBody) {
    LoopbackHttpServer server(LoopbackHttpServer::reply(404, "not here"));
    platform::MainThreadQueue queue;
    CurlHttpsClient client(queue, loopbackOptions());
    Result result;
    client.get(server.url("/x"), {}, capture(result));
    ASSERT_TRUE(drainUntil(queue, [&] { return result.response.has_value(); }));
    EXPECT_FALSE(result.response->ok());
    EXPECT_EQ(result.response->error, "HTTP 404");
    EXPECT_EQ(result.response->status, 404);
    EXPECT_EQ(result.response->body, "not here");
}

TEST(CurlHttpsClient, ResponsesOverTheSizeLimitAreRejected) {
    // With a length header the excess can be seen before the body arrives; without one it shows
    // only as the bytes are counted. Both ways must end in the same error.
    for (bool withLength : {true, false}) {
        LoopbackHttpServer server(LoopbackHttpServer::reply(200, std::string(5000, 'x'), withLength));
        platform::MainThreadQueue queue;
        auto options = loopbackOptions();
        options.maxResponseBytes = 1000;
        CurlHttpsClient client(queue, options);
        Result result;
        client.get(server.url("/big"), {}, capture(result));
        ASSERT_TRUE(drainUntil(queue, [&] { return result.response.has_value(); }));
        EXPECT_EQ(result.response->error, "response larger than 1000 bytes") << "length header: " << withLength;
        // The part received before the limit is thrown away, so a caller cannot mistake it for a
        // whole answer.
        EXPECT_TRUE(result.response->body.empty());
    }
}

// One server is shared by all the cases, so a request that slipped out in any of them would be
// found by the check at the end.
TEST(CurlHttpsClient, RefusesAnythingButHttpsWithoutSendingIt) {
    LoopbackHttpServer server(LoopbackHttpServer::reply(200, "should not be fetched"));
    struct Case {
        const char* what;
        std::string url;
        HttpsClient::Headers headers;
        bool loopbackOption;
    };
    // The header rows use an address that the test option allows, so the refusal must come from
    // the header: a line break in a value would add a header line of its own, and a colon in a
    // name would shift where the value begins.
    const Case cases[] = {
        {"plain http to loopback in production", server.url("/"), {}, false},
        {"plain http elsewhere, even with the test option", "http://example.com/", {}, true},
        {"ftp", "ftp://127.0.0.1/file", {}, true},
        {"file", "file:///etc/passwd", {}, true},
        {"not a URL", "::nonsense::", {}, true},
        {"header value with a line break", server.url("/"), {{"X-A", "1\r\nX-Injected: 2"}}, true},
        {"header name with a colon", server.url("/"), {{"X:B", "1"}}, true},
    };
    for (const auto& c : cases) {
        platform::MainThreadQueue queue;
        auto options = c.loopbackOption ? loopbackOptions() : CurlHttpsClientOptions{};
        CurlHttpsClient client(queue, options);
        Result result;
        client.get(c.url, c.headers, capture(result));
        EXPECT_FALSE(result.response) << c.what << ": answered inside the call";
        // One drain without waiting is enough, because a refusal is queued before get() returns;
        // no transfer has to finish first.
        queue.drain();
        ASSERT_TRUE(result.response) << c.what;
        EXPECT_FALSE(result.response->ok()) << c.what;
        EXPECT_EQ(result.response->status, 0) << c.what;
    }
    // Leaves time for a request sent by mistake to reach the server before its list is checked.
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(server.requests().empty());
}

TEST(CurlHttpsClient, UnreachableServerIsAConnectionError) {
    platform::MainThreadQueue queue;
    CurlHttpsClient client(queue);  // production options
    Result result;
    // Nothing listens on this port, so the https address passes the checks and the failure comes
    // from connecting.
    client.get("https://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()) + "/", {}, capture(result));
    ASSERT_TRUE(drainUntil(queue, [&] { return result.response.has_value(); }));
    EXPECT_FALSE(result.response->ok());
    EXPECT_EQ(result.response->status, 0);
    EXPECT_FALSE(result.response->error.empty());
}

TEST(CurlHttpsClient, SilentServerTimesOut) {
    LoopbackHttpServer server("");  // accepts, never answers
    platform::MainThreadQueue queue;
    auto options = loopbackOptions();
    // The server does accept the connection, so it is this limit on the whole transfer that ends
    // the request, not the one on connecting.
    options.timeout = 300ms;
    CurlHttpsClient client(queue, options);
    Result result;
    auto start = std::chrono::steady_clock::now();
    client.get(server.url("/slow"), {}, capture(result));
    ASSERT_TRUE(drainUntil(queue, [&] { return result.response.has_value(); }));
    // Far above 300 ms to tolerate a slow machine, yet enough to notice if the limit were ignored.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_FALSE(result.response->ok());
    // The first letter is left out so that both "Timed out" and "timed out" match.
    EXPECT_NE(result.response->error.find("imed out"), std::string::npos) << result.response->error;
}

TEST(CurlHttpsClient, TrustsTheGivenCertificatesAndStillVerifiesTheServer) {
    TempDir dir;
    TlsIdentity identity(dir / "ca.pem");
    TlsIdentity stranger(dir / "other.pem");
    LoopbackHttpServer server(LoopbackHttpServer::reply(200, "over tls"), identity);
    struct Case {
        const char* what;
        std::string caBundle;
        bool ok;
    };
    // The server is the same in all rows and only the trusted certificates change. The last row
    // matters most: giving a bundle must replace what is trusted, not switch the check off.
    const Case cases[] = {
        {"the server's certificate given", identity.certificateFile().string(), true},
        {"the system's certificates", "", false},
        {"another certificate given", stranger.certificateFile().string(), false},
    };
    for (const auto& c : cases) {
        platform::MainThreadQueue queue;
        CurlHttpsClientOptions options;  // https only, as in production
        options.connectTimeout = 5s;
        options.timeout = 10s;
        // An empty name leaves the system's certificates in use, and they do not include the one
        // made for this test.
        options.caBundle = c.caBundle;
        CurlHttpsClient client(queue, options);
        Result result;
        client.get(server.url("/getconfig/pubvendors"), {}, capture(result));
        ASSERT_TRUE(drainUntil(queue, [&] { return result.response.has_value(); })) << c.what;
        EXPECT_EQ(result.response->ok(), c.ok) << c.what << ": " << result.response->error;
        EXPECT_EQ(result.response->body, c.ok ? "over tls" : "") << c.what;
    }
    // Only the trusted connection got as far as sending its request.
    EXPECT_EQ(server.requests().size(), 1u);
}

// The client is destroyed at the end of the inner block while its requests still hang. The queue
// and the flag are declared outside it, so they outlive the client and can show a late callback.
TEST(CurlHttpsClient, DestroyingTheClientAbortsRunningRequestsWithoutCallingBack) {
    LoopbackHttpServer server("");
    platform::MainThreadQueue queue;
    bool called = false;
    auto start = std::chrono::steady_clock::now();
    {
        auto options = loopbackOptions();
        // Much longer than the 10 s allowed below, so finishing in time has to come from the abort
        // and not from a timeout.
        options.timeout = 60s;
        CurlHttpsClient client(queue, options);
        // Several requests at once, so the destructor has more than one to end. The wait that
        // follows makes sure at least one has reached the server.
        for (int i = 0; i < 6; ++i) client.get(server.url("/hang"), {}, [&](HttpsClient::Response) { called = true; });
        auto end = std::chrono::steady_clock::now() + 10s;
        while (server.requests().empty() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(2ms);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    // A response queued during the shutdown would be delivered here, so the drain has to come
    // before the flag is checked.
    queue.drain();
    EXPECT_FALSE(called);
}

}  // namespace
