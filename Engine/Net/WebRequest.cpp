/*
 * Fetches a web address or a local file on a worker thread and keeps the body, status and error
 * for the owner. Send starts the thread, which runs Run once; Run checks the address, opens
 * libcurl, performs the transfer and classifies the outcome. The worker writes the result fields
 * first and sets done_ last, so they are meant to be read only once done_ is seen. In the other
 * direction, cancel_ is how the destructor tells a running transfer to stop.
 */
#include "Engine/Net/WebRequest.h"

#include <filesystem>
#include <system_error>

#include <cctype>

#include "Engine/Net/Internal/LibcurlEntryPoints.h"

namespace engine {
namespace {

struct Sink {
    std::vector<std::byte>* data;
    std::size_t maxBytes;
    bool overCap = false;
};

// libcurl's write callback; returning anything but the chunk's length makes it abort. With a cap
// of 1,000 bytes and 900 stored, a chunk of 200 is refused whole, and overCap tells Run why the
// transfer ended.
std::size_t Append(char* bytes, std::size_t size, std::size_t count, void* target) {
    auto& sink = *static_cast<Sink*>(target);
    const std::size_t length = size * count;
    // A server that sends no length (or lies about it) is stopped here; returning short ends
    // the transfer.
    if (length > sink.maxBytes - sink.data->size()) {
        sink.overCap = true;
        return 0;
    }
    const auto* begin = reinterpret_cast<const std::byte*>(bytes);
    sink.data->insert(sink.data->end(), begin, begin + length);
    return length;
}

bool IsWebAddress(std::string_view url) {
    const auto starts = [url](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        // Only the address is lowered, so the prefixes must be given in lower case. The cast
        // matters because tolower is undefined for negative char values.
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

// libcurl calls this repeatedly during a transfer and aborts when it returns non-zero. Relaxed
// order is enough, as the flag guards no other data.
int Progress(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(cancel)->load(std::memory_order_relaxed) ? 1 : 0;
}

}  // namespace

std::string_view WebRequestResultName(WebRequestResult result) {
    switch (result) {
    case WebRequestResult::InProgress: return "InProgress";
    case WebRequestResult::Success: return "Success";
    case WebRequestResult::ConnectionError: return "ConnectionError";
    case WebRequestResult::ProtocolError: return "ProtocolError";
    case WebRequestResult::DataProcessingError: return "DataProcessingError";
    }
    return "Unknown";
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, WebRequestLimits limits) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), {}, limits));
}

std::shared_ptr<WebRequest> WebRequest::GetFile(const std::string& path, WebRequestLimits limits) {
    return std::shared_ptr<WebRequest>(new WebRequest(FileUrl(path), path, limits));
}

// Drops any partial body, so a failed request has no data. The release store comes last: a thread
// that sees done_ through an acquire load also sees the fields written before it.
void WebRequest::Fail(std::string reason) {
    result_ = WebRequestResult::ConnectionError;
    error_ = std::move(reason);
    data_.clear();
    done_.store(true, std::memory_order_release);
}

// The worker uses this object, so it must end before the members go. Setting the flag first lets
// Progress cut the transfer short, and the join waits for that.
WebRequest::~WebRequest() {
    cancel_.store(true, std::memory_order_relaxed);
    if (worker_.joinable()) worker_.join();
}

void WebRequest::Send() {
    // A request runs once. A second call must not reach the assignment below, because assigning to
    // a joinable std::thread terminates the program.
    if (sent_) return;
    sent_ = true;
    // Captures a plain pointer: a shared one could make the worker the last owner, and the
    // destructor would then join its own thread.
    worker_ = std::thread([this] { Run(); });
}

void WebRequest::Run() {
    const bool local = !localPath_.empty();
    if (local) {
        // A device or FIFO would be read for ever or block; only a regular file is a file here.
        std::error_code error;
        // The error_code overloads report trouble without throwing; an exception leaving the
        // thread function would end the program.
        if (!std::filesystem::is_regular_file(localPath_, error)) {
            Fail(std::filesystem::exists(localPath_, error) ? "Not a regular file: " + localPath_ + "."
                                                            : "No such file: " + localPath_ + ".");
            return;
        }
    } else if (!IsWebAddress(url_)) {
        Fail("Only http:// and https:// addresses are fetched.");
        return;
    }
    // Opened here, on the worker, so the first request does not stall the frame that sends it.
    std::string notLoaded;
    const std::shared_ptr<const libcurl::EntryPoints> lib = libcurl::Open(notLoaded);
    if (!lib) {
        Fail(std::move(notLoaded));
        return;
    }
    CURL* curl = lib->easyInit();
    if (curl == nullptr) {
        Fail("The transfer could not be set up.");
        return;
    }
    // Starts empty, so an empty buffer after the transfer means libcurl left no text and
    // easyStrerror supplies it.
    char reason[CURL_ERROR_SIZE] = {};
    Sink sink{&data_, limits_.maxBodyBytes};
    const char* protocols = local ? "file" : "http,https";
    lib->easySetopt(curl, CURLOPT_URL, url_.c_str());
    lib->easySetopt(curl, CURLOPT_PROTOCOLS_STR, protocols);
    lib->easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib->easySetopt(curl, CURLOPT_FOLLOWLOCATION, local ? 0L : 1L);
    lib->easySetopt(curl, CURLOPT_MAXREDIRS, 10L);
    // Keeps libcurl from using signals for timeouts, which is unsuitable off the main thread.
    lib->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    // easySetopt is variadic and converts nothing, so numeric options must be passed as exactly
    // long, hence also the L suffixes.
    lib->easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.timeout.count()));
    lib->easySetopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.timeout.count()));
    // Refuses a body whose announced length is too large before it is read; Append catches the
    // rest.
    lib->easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBodyBytes));
    lib->easySetopt(curl, CURLOPT_WRITEFUNCTION, &Append);
    lib->easySetopt(curl, CURLOPT_WRITEDATA, &sink);
    // Progress callbacks are off by default; without this, cancel_ would go unnoticed.
    lib->easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib->easySetopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    lib->easySetopt(curl, CURLOPT_XFERINFODATA, &cancel_);
    lib->easySetopt(curl, CURLOPT_ERRORBUFFER, reason);
    const CURLcode code = lib->easyPerform(curl);
    // Must come before easyCleanup, which frees the handle. A local file has no HTTP status, so
    // the code is 0 and passes the test for 400 below.
    lib->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &responseCode_);
    lib->easyCleanup(curl);

    // Tested before the general error, since a stop by Append would otherwise show up as a mere
    // write error.
    if (sink.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        Fail("The body is larger than " + std::to_string(limits_.maxBodyBytes) + " bytes.");
        return;
    }
    if (code != CURLE_OK) {
        Fail(reason[0] != '\0' ? reason : lib->easyStrerror(code));
        return;
    }
    // The server answered, so unlike in Fail the body is kept and can be read along with the
    // status.
    if (responseCode_ >= 400) {
        result_ = WebRequestResult::ProtocolError;
        error_ = "HTTP status " + std::to_string(responseCode_) + ".";
    } else {
        result_ = WebRequestResult::Success;
    }
    done_.store(true, std::memory_order_release);
}

// Changes only the verdict and its message; the body and done_ stay as they are.
void WebRequest::MarkDataProcessingError(std::string reason) {
    result_ = WebRequestResult::DataProcessingError;
    error_ = std::move(reason);
}

std::string WebRequest::FileUrl(const std::string& path) {
    // Escape what a URL cannot carry literally; '/' stays a separator.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

}  // namespace engine
