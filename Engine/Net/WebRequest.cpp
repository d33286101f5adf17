#include "Engine/Net/WebRequest.h"

#include <mutex>

#include <curl/curl.h>

namespace engine {
namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t Append(char* bytes, std::size_t size, std::size_t count, void* target) {
    auto& data = *static_cast<std::vector<std::byte>*>(target);
    const auto* begin = reinterpret_cast<const std::byte*>(bytes);
    data.insert(data.end(), begin, begin + size * count);
    return size * count;
}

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

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url)));
}

WebRequest::~WebRequest() {
    cancel_.store(true, std::memory_order_relaxed);
    if (worker_.joinable()) worker_.join();
}

void WebRequest::Send() {
    if (sent_) return;
    sent_ = true;
    GlobalInit();
    worker_ = std::thread([this] { Run(); });
}

void WebRequest::Run() {
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        result_ = WebRequestResult::ConnectionError;
        error_ = "The transfer could not be set up.";
        done_.store(true, std::memory_order_release);
        return;
    }
    char reason[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &data_);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancel_);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, reason);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &responseCode_);
    curl_easy_cleanup(curl);

    if (code != CURLE_OK) {
        result_ = WebRequestResult::ConnectionError;
        error_ = reason[0] != '\0' ? reason : curl_easy_strerror(code);
        data_.clear();
    } else if (responseCode_ >= 400) {
        result_ = WebRequestResult::ProtocolError;
        error_ = "HTTP status " + std::to_string(responseCode_) + ".";
    } else {
        result_ = WebRequestResult::Success;
    }
    done_.store(true, std::memory_order_release);
}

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
