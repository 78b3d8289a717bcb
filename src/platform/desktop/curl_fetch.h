// curlFetch: one blocking GET with libcurl under the client's rules: only the
// allowed scheme (https; plain http only to the loopback when a test asks for
// it), certificates checked, redirects to https only, time limits, and a cap
// on the response size. Runs on a worker thread; never throws for a failed
// transfer, it reports it in Response::error.
#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/devices/https_client.h"

namespace platform {

struct CurlHttpsClientOptions {
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds timeout{30'000};  // the whole transfer
    std::size_t maxResponseBytes = 4 * 1024 * 1024;
    int maxWorkers = 4;  // threads of a client that has a pool of its own
    // For tests only: also fetch plain http from 127.0.0.1, ::1 or localhost.
    bool allowLoopbackHttp = false;
    // PEM file of the certificates to trust instead of the system's (tests
    // with a server of their own); empty: the system's. Always verified.
    std::string caBundle;
};

// Why this request may not be sent, or nothing when it may.
std::optional<std::string> refuseRequest(std::string_view url, const HttpsClient::Headers& headers,
                                         const CurlHttpsClientOptions& options);

// Performs a request that refuseRequest() accepted. Setting cancel aborts it.
HttpsClient::Response curlFetch(const std::string& url, const HttpsClient::Headers& headers,
                                const CurlHttpsClientOptions& options, const std::atomic<bool>& cancel);

}  // namespace platform
