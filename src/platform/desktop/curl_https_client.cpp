#include "platform/desktop/curl_https_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace platform {
CurlHttpsClient::CurlHttpsClient(MainThreadQueue& queue, CurlHttpsClientOptions options)
    : options_(options),
      ownPool_(std::make_unique<JobPool>(queue, static_cast<std::size_t>(std::max(1, options.maxWorkers)))),
      pool_(*ownPool_) {}

CurlHttpsClient::CurlHttpsClient(JobPool& pool, CurlHttpsClientOptions options) : options_(options), pool_(pool) {}

CurlHttpsClient::~CurlHttpsClient() {
    // Running transfers see the flag in their progress callback; waiting jobs
    // return at once; no callback of ours runs from here on. A pool of our
    // own is then shut down (member order) and waits for the aborted ones.
    *cancelled_ = true;
}

void CurlHttpsClient::get(std::string url, Headers headers, Callback done) {
    auto cancelled = cancelled_;
    auto deliver = [cancelled, done = std::move(done)](JobResult<Response> result) {
        if (*cancelled || !done) return;
        if (!result.value) result.value = Response{.status = 0, .body = {}, .error = result.error};
        done(std::move(*result.value));
    };
    if (auto refusal = refuseRequest(url, headers, options_)) {
        // Refusals arrive like any other answer, never inside the call.
        pool_.postToMainThread([deliver = std::move(deliver), error = std::move(*refusal)]() mutable {
            JobResult<Response> result;
            result.value = Response{.status = 0, .body = {}, .error = error};
            deliver(std::move(result));
        });
        return;
    }
    // A network answer comes when it comes: no fixed-step frame waits for it.
    pool_.submitOffClock(
        [cancelled, options = options_, url = std::move(url), headers = std::move(headers)] {
            if (*cancelled) return Response{.status = 0, .body = {}, .error = "cancelled"};
            return curlFetch(url, headers, options, *cancelled);
        },
        std::move(deliver));
}

}  // namespace platform
