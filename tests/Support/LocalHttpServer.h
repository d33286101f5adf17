#pragma once
// A tiny HTTP/1.1 server on the loopback address for tests of web requests: each request's path
// is handed to a handler on the server's threads, and its reply can be a body (sent a number
// of times, to make large bodies without holding them), a redirect, or silence until the server
// stops. One connection per request; the server stops and joins its threads when destroyed.

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace grell::testing {

class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::size_t repeat = 1;  // the body is sent this many times
        std::string location;    // a Location header (for 3xx)
        bool silent = false;     // accept, then never answer

        static Reply Body(std::string body, std::size_t repeat = 1) {
            Reply reply;
            reply.body = std::move(body);
            reply.repeat = repeat;
            return reply;
        }
        static Reply Status(int status) {
            Reply reply;
            reply.status = status;
            return reply;
        }
        static Reply Redirect(std::string location) {
            Reply reply = Status(302);
            reply.location = std::move(location);
            return reply;
        }
        static Reply Silent() {
            Reply reply;
            reply.silent = true;
            return reply;
        }
    };
    using Handler = std::function<Reply(const std::string& path)>;

    explicit LocalHttpServer(Handler handler);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // "http://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path) const;

private:
    void Accept();
    void Serve(int connection);

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> connections_;
};

}  // namespace grell::testing
