// A game other than Grell using the SDK as an outside user would: one include, one target.
// Before start-up the facade must refuse with its message; the program says whether it did.

#include <cstdio>
#include <cstring>
#include <exception>

#include "Runtime/VantorSDK.h"

int main() {
    using dorvane::VantorGames::VantorSDK;
    if (VantorSDK::IsInitialized() || VantorSDK::Version != "3.19.12+merge4") return 1;
    try {
        VantorSDK::Prefs()->GetBool("sound", true);
    } catch (const std::exception& error) {
        if (std::strcmp(error.what(), "VantorSDK must be initialized before use.") == 0) return 0;
        std::fprintf(stderr, "unexpected error: %s\n", error.what());
        return 1;
    }
    return 1;
}
