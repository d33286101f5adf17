#pragma once
// The libcurl functions WebRequest calls, found in the library opened at the first request
// (Libcurl.h). Only the net module's sources include this header.

#include <memory>
#include <string>

#include <curl/curl.h>

namespace engine::libcurl {

struct EntryPoints {
    CURL* (*easyInit)();
    CURLcode (*easySetopt)(CURL*, CURLoption, ...);
    CURLcode (*easyPerform)(CURL*);
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...);
    void (*easyCleanup)(CURL*);
    const char* (*easyStrerror)(CURLcode);
};

// Opens libcurl and runs its global set-up on the first call (thread-safe; later calls return
// the same table until SetFileNames). Null when it cannot be opened, with `error` saying why.
std::shared_ptr<const EntryPoints> Open(std::string& error);

}  // namespace engine::libcurl
