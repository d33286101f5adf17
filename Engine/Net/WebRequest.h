#pragma once
// A download by address that runs on its own worker thread and is polled from the main thread.
// Get() takes http:// and https:// addresses only (redirects too); GetFile() reads one regular
// local file. Every request ends by itself: a body over the size cap or a transfer longer than
// the timeout fails as a connection error, so a silent server or an endless file cannot keep
// it running or fill memory. libcurl is opened by the first request (on its worker thread);
// when it cannot be, that request fails as a connection error whose Error() says why.
// Usage: start it with Send(), wait until IsDone() (a routine's WaitUntil), then read the
// result. Nothing is handed over until the transfer ended, so reads on the main thread never
// race the worker. Destroying a request in flight cancels the transfer and waits for the
// worker to stop.
//
//   auto request = engine::WebRequest::Get(url);
//   request->Send();
//   auto done = [request] { return request->IsDone(); };   // named: see Routine.h
//   co_await engine::WaitUntil(std::move(done));
//   if (request->Result() == engine::WebRequestResult::Success) Use(request->Data());

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine {

enum class WebRequestResult {
    InProgress,  // not sent, or still running
    Success,
    ConnectionError,      // no answer: host not found, refused, a missing file, cancelled, a scheme
                          // not allowed, a body over the cap, the timeout, libcurl not loadable
    ProtocolError,        // the server answered with an HTTP status of 400 or more
    DataProcessingError,  // the bytes arrived but could not be turned into what was asked for
};

std::string_view WebRequestResultName(WebRequestResult result);

// What one request may take: at most `maxBodyBytes` of body and `timeout` from start to end
// (connecting included).
struct WebRequestLimits {
    std::size_t maxBodyBytes = std::size_t{32} << 20;
    std::chrono::milliseconds timeout{30'000};
};

class WebRequest {
public:
    // An http:// or https:// address; any other scheme fails at Send() as a connection error.
    static std::shared_ptr<WebRequest> Get(std::string url, WebRequestLimits limits = {});
    // One local file, which must be a regular file (a device, FIFO or folder fails).
    static std::shared_ptr<WebRequest> GetFile(const std::string& path, WebRequestLimits limits = {});
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Starts the transfer on a worker thread; a second call does nothing.
    void Send();
    bool IsDone() const noexcept { return done_.load(std::memory_order_acquire); }

    const std::string& Url() const noexcept { return url_; }
    // Valid once IsDone(): the outcome, the HTTP status (0 for file:// and failures), a
    // readable reason for a failure, and the body.
    WebRequestResult Result() const noexcept { return IsDone() ? result_ : WebRequestResult::InProgress; }
    long ResponseCode() const noexcept { return responseCode_; }
    const std::string& Error() const noexcept { return error_; }
    const std::vector<std::byte>& Data() const noexcept { return data_; }

    // Lets a caller that post-processes the body report that step's failure the same way.
    void MarkDataProcessingError(std::string reason);

    // A file:// address for a local path (what GetFile() sends).
    static std::string FileUrl(const std::string& path);

private:
    WebRequest(std::string url, std::string localPath, WebRequestLimits limits)
        : url_(std::move(url)), localPath_(std::move(localPath)), limits_(limits) {}
    void Run();
    void Fail(std::string reason);

    std::string url_;
    std::string localPath_;  // set for GetFile only
    WebRequestLimits limits_;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> done_{false};
    bool sent_ = false;
    // Written by the worker before done_ is set, read by the main thread after.
    WebRequestResult result_ = WebRequestResult::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::vector<std::byte> data_;
};

}  // namespace engine
