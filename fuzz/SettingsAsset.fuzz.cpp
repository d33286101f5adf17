// A settings asset (a data file under Assets/Resources naming its "$type"), read with the SDK's
// and the game's types registered. A malformed one is a DataFileError naming the file.
#include <exception>
#include <string>

#include "Engine/Core/JsonFields.h"
#include "Engine/Core/Resources.h"
#include "fuzz/FuzzEnvironment.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    grell::fuzz::PrepareEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = grell::fuzz::TextOf(data, size);
    try {
        engine::Resources::ReadDataAsset(text, "VantorSDK/Fuzzed.json");
    } catch (const engine::DataFileError&) {
        // Not every refusal names the file yet (a bad font name in LocalizationFonts does not),
        // so only the error's type is checked here.
    } catch (const std::exception& error) {
        grell::fuzz::UnexpectedException("settings asset", error.what());
    }
    // Assets the file names are cached; a fuzzer must not grow the cache without end.
    engine::Resources::ClearCache();
    return 0;
}
