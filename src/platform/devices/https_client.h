// HttpsClient: an asynchronous HTTPS GET. The request runs off the main
// thread; the response arrives through the MainThreadQueue.
//
//   services.https->get("https://example.com/getconfig/pubvendors", {},
//       [](platform::HttpsClient::Response r) {
//           if (!r.ok()) log(r.error); else parse(r.body);
//       });
//
// Only https URLs are fetched, with the server's certificate checked; any
// other URL is answered with an error (through the queue as well).
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class HttpsClient {
public:
    struct Response {
        int status = 0;  // HTTP status; 0 when no response came back
        std::string body;
        std::string error;  // empty on success; connection and HTTP status (>= 400) errors
        bool ok() const { return error.empty(); }
    };
    using Headers = std::vector<std::pair<std::string, std::string>>;
    using Callback = std::function<void(Response)>;

    virtual ~HttpsClient() = default;

    virtual void get(std::string url, Headers headers, Callback done) = 0;
};

}  // namespace platform
