/*
 * Answers HTTP requests on a loopback port with one accepting thread and one further thread per
 * connection. The constructor has the socket listening before the accepting thread starts, so a
 * client can connect as soon as the object exists. Each connection thread reads up to the blank
 * line ending the headers, passes the path to the handler and sends its reply. The threads' loops
 * watch a shared stop flag, which the destructor sets before joining them.
 */
#include "tests/Support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace grell::testing {
namespace {

bool SendAll(int fd, const char* bytes, std::size_t length) {
    while (length > 0) {
        // A client that hangs up early makes this fail instead of raising SIGPIPE, which would by
        // default end the test process.
        const ssize_t sent = ::send(fd, bytes, length, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes += sent;
        length -= static_cast<std::size_t>(sent);
    }
    return true;
}

}  // namespace

LocalHttpServer::LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one, for use in
    // Url.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(listener_);
        throw std::runtime_error("no loopback listener");
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
}

LocalHttpServer::~LocalHttpServer() {
    stop_.store(true);
    // The acceptor is joined first because it adds to connections_; after that the list can no
    // longer change and is walked without the lock.
    acceptor_.join();
    for (std::thread& connection : connections_) connection.join();
    ::close(listener_);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::Accept() {
    while (!stop_.load()) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 20 ms limit lets the loop look at stop_ again even when no client connects.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, connection] { Serve(connection); });
    }
}

void LocalHttpServer::Serve(int connection) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && !stop_.load()) {
        pollfd waiting{connection, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t start = request.find(' ');
    const std::size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, giving "/a"; without two spaces the path is
    // "/".
    const std::string path = end == std::string::npos ? "/" : request.substr(start + 1, end - start - 1);
    const Reply reply = handler_(path);
    if (reply.silent) {
        while (!stop_.load()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } else {
        // The length covers all repeats: a 1000-byte body sent 3 times announces 3000.
        std::string head = "HTTP/1.1 " + std::to_string(reply.status) +
                           " Status\r\nContent-Length: " + std::to_string(reply.body.size() * reply.repeat) +
                           "\r\nConnection: close\r\n";
        if (!reply.location.empty()) head += "Location: " + reply.location + "\r\n";
        head += "\r\n";
        bool open = SendAll(connection, head.data(), head.size());
        for (std::size_t i = 0; open && i < reply.repeat && !stop_.load(); ++i)
            open = SendAll(connection, reply.body.data(), reply.body.size());
    }
    ::close(connection);
}

}  // namespace grell::testing
