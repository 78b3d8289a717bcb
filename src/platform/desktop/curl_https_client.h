// CurlHttpsClient: the desktop HttpsClient, on libcurl. Each request is a job
// of the JobPool it is given (the device services' pool), or of a small pool
// of its own (options.maxWorkers threads) when it is made with just a queue;
// each response arrives through the MainThreadQueue. Destroying the client
// aborts the requests still running and drops the waiting ones; their
// callbacks are not called.
#pragma once
#include <atomic>
#include <memory>

#include "platform/desktop/curl_fetch.h"
#include "platform/devices/https_client.h"
#include "platform/support/job_pool.h"
#include "platform/support/main_thread_queue.h"

namespace platform {

class CurlHttpsClient : public HttpsClient {
public:
    // On a pool of its own.
    CurlHttpsClient(MainThreadQueue& queue, CurlHttpsClientOptions options = {});
    // On a shared pool, which must outlive the client.
    CurlHttpsClient(JobPool& pool, CurlHttpsClientOptions options = {});
    ~CurlHttpsClient() override;
    CurlHttpsClient(const CurlHttpsClient&) = delete;
    CurlHttpsClient& operator=(const CurlHttpsClient&) = delete;

    void get(std::string url, Headers headers, Callback done) override;

private:
    const CurlHttpsClientOptions options_;
    // Set when the client goes; the jobs hold it, not the client.
    std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<JobPool> ownPool_;
    JobPool& pool_;
};

}  // namespace platform
