// TestHttpsClient: answers each GET with the response set for its URL (an
// error response for a URL with none), through the queue; records requests.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/devices/https_client.h"
#include "platform/support/main_thread_queue.h"

namespace platform {

class TestHttpsClient : public HttpsClient {
public:
    struct Request {
        std::string url;
        Headers headers;
    };

    explicit TestHttpsClient(MainThreadQueue& queue) : queue_(queue) {}

    void get(std::string url, Headers headers, Callback done) override {
        auto it = responses_.find(url);
        Response response = it != responses_.end() ? it->second : Response{0, {}, "no response set for " + url};
        requests_.push_back({std::move(url), std::move(headers)});
        if (done) queue_.post([done = std::move(done), response = std::move(response)] { done(response); });
    }

    void setResponse(const std::string& url, Response response) { responses_[url] = std::move(response); }
    const std::vector<Request>& requests() const { return requests_; }

private:
    MainThreadQueue& queue_;
    std::map<std::string, Response> responses_;
    std::vector<Request> requests_;
};

}  // namespace platform
