// LoopbackHttpServer: a one-thread HTTP server on 127.0.0.1 for client tests,
// plain or (given a TlsIdentity) over TLS. Each connection's request head is
// recorded and answered with the fixed reply bytes, or (hanging) never
// answered until the server stops.
#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef struct ssl_ctx_st SSL_CTX;

namespace platform_test {

class TlsIdentity;

class LoopbackHttpServer {
public:
    // reply: the raw bytes sent back; empty means hang.
    explicit LoopbackHttpServer(std::string reply);
    // The same over TLS with the identity's key and certificate (copied in).
    LoopbackHttpServer(std::string reply, const TlsIdentity& identity);
    ~LoopbackHttpServer();

    int port() const { return port_; }
    // http://127.0.0.1:PORT/path, https:// for a TLS server.
    std::string url(const std::string& path) const;
    std::vector<std::string> requests() const;

    // A complete HTTP/1.1 reply; without a length the body ends at the close.
    static std::string reply(int status, const std::string& body, bool withLength = true);
    // A loopback port with nothing listening on it.
    static int closedPort();

private:
    class Connection;
    class PlainConnection;
    class TlsConnection;

    void listen();
    void serve();
    void answer(Connection& connection);

    std::string reply_;
    SSL_CTX* tls_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace platform_test
