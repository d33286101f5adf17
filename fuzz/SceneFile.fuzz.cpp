// A scene file, built into a fresh engine with every game type registered. A malformed scene
// is a DataFileError naming the file; anything else escaping the build is a finding.
#include <exception>
#include <string>

#include "Engine/Core/Engine.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/JsonFields.h"
#include "Engine/Core/SceneFile.h"
#include "fuzz/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = grell::fuzz::TextOf(data, size);
    try {
        engine::Engine engine;
        try {
            engine::SceneFile::BuildFromText(engine, text, "Assets/Scenes/Fuzzed.json");
        } catch (const engine::DataFileError& error) {
            if (std::string(error.what()).find("Fuzzed.json") == std::string::npos)
                grell::fuzz::UnexpectedException("scene file",
                                                 (std::string("error without the file: ") + error.what()).c_str());
        }
    } catch (const engine::InvalidOperationException& error) {
        // The game's scenes run with the SDK started; this target does not start it, so the
        // components that use it at Awake stop there. Any other misuse is a finding.
        if (std::string(error.what()) != "VantorSDK must be initialized before use.")
            grell::fuzz::UnexpectedException("scene file", error.what());
    } catch (const std::exception& error) {
        grell::fuzz::UnexpectedException("scene file", error.what());
    }
    return 0;
}
