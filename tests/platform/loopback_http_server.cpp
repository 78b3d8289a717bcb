/*
 * Runs a server on one background thread, which the constructor starts and the destructor joins,
 * handling one connection at a time. serve() waits for a client and wraps its socket in a plain or
 * TLS connection; answer() then reads to the end of the request head, records it and sends the
 * fixed reply or holds the connection open. Waits for input are cut into 20 ms polls, so the
 * thread soon sees stop_. Only requests_ is shared under the mutex; the other members are set
 * before the thread starts.
 */
#include "loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "tls_identity.h"

namespace platform_test {

namespace {

// Binding to port 0 lets the kernel pick a free port, which getsockname() reads back into addr.
// The caller owns the returned socket, which is bound but not yet listening.
int bindLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        throw std::runtime_error("bind failed");
    }
    port = ntohs(addr.sin_port);
    return fd;
}

// A hang-up or socket error also makes poll() return more than 0, so the read that follows gets to
// report it. A timeout gives false.
bool ready(int fd, short events, int ms) {
    pollfd p{fd, events, 0};
    return ::poll(&p, 1, ms) > 0;
}

bool readable(int fd, int ms) { return ready(fd, POLLIN, ms); }

}  // namespace

// One accepted connection. read() returns the bytes read, 0 when the peer is
// gone or the connection failed, and -1 when nothing came within a short wait.
class LoopbackHttpServer::Connection {
public:
    // Takes over fd, which the destructor closes; a copy would close it a second time.
    explicit Connection(int fd) : fd_(fd) {}
    virtual ~Connection() { ::close(fd_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    virtual long read(char* buffer, std::size_t size) = 0;
    virtual bool send(const std::string& bytes) = 0;
    int fd() const { return fd_; }

private:
    int fd_;
};

class LoopbackHttpServer::PlainConnection : public Connection {
public:
    using Connection::Connection;
    long read(char* buffer, std::size_t size) override {
        if (!readable(fd(), 20)) return -1;
        ssize_t n = ::read(fd(), buffer, size);
        return n > 0 ? static_cast<long>(n) : 0;
    }
    bool send(const std::string& bytes) override {
        for (std::size_t sent = 0; sent < bytes.size();) {
            // send() may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write
            // to a closed peer into an error instead of a SIGPIPE that would end the test process.
            ssize_t n = ::send(fd(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }
};

// TLS on a socket that the server keeps blocking only in short polls, so a
// client that stops half-way through the handshake cannot hold it up.
class LoopbackHttpServer::TlsConnection : public Connection {
public:
    TlsConnection(int fd, SSL_CTX* context, const std::atomic<bool>& stop) : Connection(fd), stop_(stop) {
        ssl_ = SSL_new(context);
        if (ssl_) SSL_set_fd(ssl_, fd);
    }
    ~TlsConnection() override {
        // The closing alert may be sent only after a finished handshake. This body runs before the
        // base destructor, so the socket is still open here.
        if (ssl_ && established_) SSL_shutdown(ssl_);
        SSL_free(ssl_);
    }
    // Runs the server side of the handshake; false when it failed or the server stops.
    bool handshake() {
        if (!ssl_) return false;
        while (!stop_) {
            int r = SSL_accept(ssl_);
            if (r == 1) return established_ = true;
            if (!waitFor(SSL_get_error(ssl_, r))) return false;
        }
        return false;
    }
    long read(char* buffer, std::size_t size) override {
        int r = SSL_read(ssl_, buffer, static_cast<int>(size));
        if (r > 0) return r;
        // A clean TLS close is neither of the two wants, so waitFor() refuses it and the result is
        // 0, as for a failed connection.
        return waitFor(SSL_get_error(ssl_, r)) ? -1 : 0;
    }
    bool send(const std::string& bytes) override {
        for (std::size_t sent = 0; sent < bytes.size() && !stop_;) {
            // After a want, sent is unchanged, so the retry passes the same pointer and length, as
            // OpenSSL requires by default.
            int r = SSL_write(ssl_, bytes.data() + sent, static_cast<int>(bytes.size() - sent));
            if (r > 0) sent += static_cast<std::size_t>(r);
            else if (!waitFor(SSL_get_error(ssl_, r))) return false;
        }
        return !stop_;
    }

private:
    // Waits a moment for what the TLS layer asked for; false for a real error.
    bool waitFor(int sslError) {
        // The result of ready() is ignored on purpose: after a timeout the caller simply tries
        // again and checks stop_ in its loop.
        if (sslError == SSL_ERROR_WANT_READ) ready(fd(), POLLIN, 20);
        else if (sslError == SSL_ERROR_WANT_WRITE) ready(fd(), POLLOUT, 20);
        else return false;
        return true;
    }

    const std::atomic<bool>& stop_;
    SSL* ssl_ = nullptr;
    bool established_ = false;
};

LoopbackHttpServer::LoopbackHttpServer(std::string reply) : reply_(std::move(reply)) { listen(); }

LoopbackHttpServer::LoopbackHttpServer(std::string reply, const TlsIdentity& identity) : reply_(std::move(reply)) {
    tls_ = SSL_CTX_new(TLS_server_method());
    if (!tls_ || SSL_CTX_use_certificate(tls_, identity.certificate()) != 1 ||
        SSL_CTX_use_PrivateKey(tls_, identity.key()) != 1) {
        // The destructor does not run when a constructor throws, so the context is freed here;
        // SSL_CTX_free() accepts null.
        SSL_CTX_free(tls_);
        throw std::runtime_error("cannot set up the TLS context");
    }
    listen();
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The order matters: the thread uses the listener and the TLS context until it is joined, so
    // both are released after that.
    stop_ = true;
    thread_.join();
    ::close(listener_);
    SSL_CTX_free(tls_);
}

void LoopbackHttpServer::listen() {
    listener_ = bindLoopback(port_);
    ::listen(listener_, 8);
    // Started last, once the port is known and the socket listens. A client may connect at once:
    // the kernel queues it until serve() accepts.
    thread_ = std::thread([this] { serve(); });
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::string LoopbackHttpServer::reply(int status, const std::string& body, bool withLength) {
    // For example, reply(200, "hi") gives the status line "HTTP/1.1 200 Status", Connection:
    // close, Content-Length: 2, a blank line and "hi".
    std::string head = "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\n";
    if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return head + "\r\n" + body;
}

int LoopbackHttpServer::closedPort() {
    int port = 0;
    ::close(bindLoopback(port));
    return port;
}

void LoopbackHttpServer::serve() {
    while (!stop_) {
        if (!readable(listener_, 20)) continue;
        // Only TLS sockets are non-blocking, since their handshake, reads and writes wait through
        // waitFor(). Plain reads poll first instead.
        int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | (tls_ ? SOCK_NONBLOCK : 0));
        if (client < 0) continue;
        if (!tls_) {
            PlainConnection connection(client);
            answer(connection);
            continue;
        }
        TlsConnection connection(client, tls_, stop_);
        if (connection.handshake()) answer(connection);
    }
}

void LoopbackHttpServer::answer(Connection& connection) {
    std::string head;
    char buffer[4096];
    while (!stop_ && head.find("\r\n\r\n") == std::string::npos) {
        long n = connection.read(buffer, sizeof buffer);
        // A client that leaves before the blank line is not recorded.
        if (n == 0) return;
        if (n > 0) head.append(buffer, static_cast<std::size_t>(n));
    }
    {
        // Recorded before the reply goes out, so a client that has its reply finds its request in
        // requests(). The lock ends with this block and is not held while hanging.
        std::lock_guard lock(mutex_);
        requests_.push_back(head);
    }
    if (reply_.empty()) {
        // Hang until the server stops or the client gives up.
        while (!stop_ && connection.read(buffer, sizeof buffer) != 0) {}
        return;
    }
    connection.send(reply_);
}

}  // namespace platform_test
