/*
 * Provides the table of libcurl functions that web requests call, taken either from the linked
 * library or from one opened at run time, depending on the build. Open runs Load at most once and
 * remembers its outcome, good or bad, in a state guarded by one mutex. SetFileNames clears that
 * outcome, so the next Open tries again. Requests share ownership of the table they got, so
 * replacing it doesn't disturb them.
 */
#include "Engine/Net/Libcurl.h"

#include <bit>
#include <mutex>

#include "Engine/Net/Internal/LibcurlEntryPoints.h"

#if !defined(GRELL_LIBCURL_LINKED)
#include <dlfcn.h>
#endif

namespace engine::libcurl {
namespace {

// tried separates "not attempted yet" from "attempted and failed", as open is null in both cases.
// Everything else here is read and written with the mutex held.
struct State {
    std::mutex mutex;
    std::vector<std::string> fileNames = DefaultFileNames();
    bool tried = false;
    std::shared_ptr<const EntryPoints> open;
    std::string error;  // why the last try failed
};

// A function-local static is built on first use, and C++ makes that construction thread-safe.
State& Shared() {
    static State state;
    return state;
}

#if defined(GRELL_LIBCURL_LINKED)

// Where libcurl is linked into the game (Android packages it with the app), the table points at
// the linked functions.
std::shared_ptr<const EntryPoints> Load(const std::vector<std::string>&, std::string& error) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error = "libcurl could not be set up.";
        return nullptr;
    }
    return std::make_shared<const EntryPoints>(EntryPoints{&curl_easy_init, &curl_easy_setopt, &curl_easy_perform,
                                                           &curl_easy_getinfo, &curl_easy_cleanup,
                                                           &curl_easy_strerror});
}

#else

// Records only the first name that is missing, so Load can look up the whole list and test once at
// the end. bit_cast compiles only if function and object pointers have the same size.
template <class Function>
bool Find(void* library, const char* name, Function& out, std::string& missing) {
    void* symbol = dlsym(library, name);
    out = std::bit_cast<Function>(symbol);
    if (symbol == nullptr && missing.empty()) missing = name;
    return symbol != nullptr;
}

std::shared_ptr<const EntryPoints> Load(const std::vector<std::string>& fileNames, std::string& error) {
    void* library = nullptr;
    std::string opened;
    std::string tried;
    std::string reason = "no file name to try";
    for (const std::string& name : fileNames) {
        // RTLD_NOW resolves all symbols here, so an unusable library fails now and not in
        // mid-request. RTLD_LOCAL keeps its symbols out of the lookups of libraries loaded later.
        // The first name that opens wins.
        library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library != nullptr) {
            opened = name;
            break;
        }
        // Each failure overwrites the reason, so the message lists all the names tried but
        // explains only the last.
        if (const char* why = dlerror()) reason = why;
        tried += (tried.empty() ? "" : ", ") + name;
    }
    if (library == nullptr) {
        error = "libcurl could not be loaded (tried " + (tried.empty() ? std::string("nothing") : tried) + ": " +
                reason + "); web requests need libcurl 4 installed.";
        return nullptr;
    }
    // The library stays open for the rest of the process: its TLS stack registers exit handlers.
    EntryPoints entry{};
    // Needed just once, so it stays out of the table handed to requests.
    CURLcode (*globalInit)(long) = nullptr;
    std::string missing;
    Find(library, "curl_global_init", globalInit, missing);
    Find(library, "curl_easy_init", entry.easyInit, missing);
    Find(library, "curl_easy_setopt", entry.easySetopt, missing);
    Find(library, "curl_easy_perform", entry.easyPerform, missing);
    Find(library, "curl_easy_getinfo", entry.easyGetinfo, missing);
    Find(library, "curl_easy_cleanup", entry.easyCleanup, missing);
    Find(library, "curl_easy_strerror", entry.easyStrerror, missing);
    if (!missing.empty()) {
        error = opened + " has no " + missing + ": it is not the libcurl web requests need.";
        return nullptr;
    }
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error = "libcurl could not be set up.";
        return nullptr;
    }
    return std::make_shared<const EntryPoints>(entry);
}

#endif

}  // namespace

std::vector<std::string> DefaultFileNames() { return {"libcurl.so.4", "libcurl-gnutls.so.4"}; }

void SetFileNames(std::vector<std::string> fileNames) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.fileNames = std::move(fileNames);
    state.tried = false;
    // Drops only this reference to the table. The library itself is never closed, so function
    // pointers held by running requests remain valid.
    state.open.reset();
    state.error.clear();
}

bool IsOpen() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.open != nullptr;
}

std::shared_ptr<const EntryPoints> Open(std::string& error) {
    State& state = Shared();
    // Held while loading, so two first requests open and set it up once.
    std::lock_guard lock(state.mutex);
    // A failure is kept too: later requests get the stored error without searching for the library
    // again, until SetFileNames resets it.
    if (!state.tried) {
        state.tried = true;
        state.open = Load(state.fileNames, state.error);
    }
    if (!state.open) error = state.error;
    return state.open;
}

}  // namespace engine::libcurl
