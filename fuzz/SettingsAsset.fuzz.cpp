// A settings asset (a data file under Assets/Resources naming its "$type"), read with the SDK's
// and the game's types registered. A malformed one is a DataFileError naming the file.
#include <exception>
#include <string>

#include "fuzz/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        grell::fuzz::ReadDataAsset("settings asset", grell::fuzz::TextOf(data, size), "VantorSDK/Fuzzed.json");
    } catch (const std::exception& error) {
        grell::fuzz::UnexpectedException("settings asset", error.what());
    }
    return 0;
}
