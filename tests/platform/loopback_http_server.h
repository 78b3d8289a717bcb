// LoopbackHttpServer: a one-thread HTTP server on 127.0.0.1 for client tests.
// Each connection's request head is recorded and answered with the fixed
// reply bytes, or (hanging) never answered until the server stops.
#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform_test {

class LoopbackHttpServer {
public:
    // reply: the raw bytes sent back; empty means hang.
    explicit LoopbackHttpServer(std::string reply);
    ~LoopbackHttpServer();

    int port() const { return port_; }
    std::string url(const std::string& path) const;  // http://127.0.0.1:PORT/path
    std::vector<std::string> requests() const;

    // A complete HTTP/1.1 reply; without a length the body ends at the close.
    static std::string reply(int status, const std::string& body, bool withLength = true);
    // A loopback port with nothing listening on it.
    static int closedPort();

private:
    void serve();
    void answer(int client);

    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace platform_test
