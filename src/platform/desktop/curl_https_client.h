// CurlHttpsClient: the desktop HttpsClient, on libcurl. Requests run on a
// small pool of worker threads (started as needed, at most
// options.maxWorkers); each response is posted to the MainThreadQueue.
// Destroying the client aborts the requests still running; their callbacks
// are not called.
#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/desktop/curl_fetch.h"
#include "platform/https_client.h"
#include "platform/main_thread_queue.h"

namespace platform {

class CurlHttpsClient : public HttpsClient {
public:
    CurlHttpsClient(MainThreadQueue& queue, CurlHttpsClientOptions options = {});
    ~CurlHttpsClient() override;
    CurlHttpsClient(const CurlHttpsClient&) = delete;
    CurlHttpsClient& operator=(const CurlHttpsClient&) = delete;

    void get(std::string url, Headers headers, Callback done) override;

private:
    struct Job {
        std::string url;
        Headers headers;
        Callback done;
    };
    void work();

    MainThreadQueue& queue_;
    const CurlHttpsClientOptions options_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<std::thread> workers_;
    std::size_t idle_ = 0;
    std::atomic<bool> stopping_{false};
};

}  // namespace platform
