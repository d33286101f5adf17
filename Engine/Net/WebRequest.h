#pragma once
// A download by address (http://, https://, file://) that runs on its own worker thread and is
// polled from the main thread: start it with Send(), wait until IsDone() (a routine's
// WaitUntil), then read the result. Nothing is handed over until the transfer ended, so reads
// on the main thread never race the worker. Destroying a request in flight cancels the
// transfer and waits for the worker to stop.
//
//   auto request = engine::WebRequest::Get(url);
//   request->Send();
//   auto done = [request] { return request->IsDone(); };   // named: see Routine.h
//   co_await engine::WaitUntil(std::move(done));
//   if (request->Result() == engine::WebRequestResult::Success) Use(request->Data());

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine {

enum class WebRequestResult {
    InProgress,           // not sent, or still running
    Success,
    ConnectionError,      // no answer: host not found, refused, a missing file, cancelled
    ProtocolError,        // the server answered with an HTTP status of 400 or more
    DataProcessingError,  // the bytes arrived but could not be turned into what was asked for
};

std::string_view WebRequestResultName(WebRequestResult result);

class WebRequest {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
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

    // A file:// address for a local path.
    static std::string FileUrl(const std::string& path);

private:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}
    void Run();

    std::string url_;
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
