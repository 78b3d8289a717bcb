#include "platform/desktop/curl_https_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>

namespace platform {

CurlHttpsClient::CurlHttpsClient(MainThreadQueue& queue, CurlHttpsClientOptions options)
    : queue_(queue), options_(options) {
    // Must run before any transfer starts on a worker.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlHttpsClient::~CurlHttpsClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (auto& worker : workers_) worker.join();
}

void CurlHttpsClient::get(std::string url, Headers headers, Callback done) {
    if (auto refusal = refuseRequest(url, headers, options_)) {
        // Refusals arrive like any other answer, never inside the call.
        queue_.post([done = std::move(done), error = std::move(*refusal)] {
            if (done) done(Response{.status = 0, .body = {}, .error = error});
        });
        return;
    }
    std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(url), std::move(headers), std::move(done)});
    if (jobs_.size() > idle_ && workers_.size() < static_cast<std::size_t>(std::max(1, options_.maxWorkers))) {
        workers_.emplace_back([this] { work(); });
    }
    wake_.notify_one();
}

void CurlHttpsClient::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        --idle_;
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();

        Response response;
        try {
            response = curlFetch(job.url, job.headers, options_, stopping_);
        } catch (const std::exception& e) {
            response.error = e.what();
        }
        if (!stopping_ && job.done) {
            queue_.post([done = std::move(job.done), response = std::move(response)]() mutable { done(std::move(response)); });
        }
        lock.lock();
    }
}

}  // namespace platform
