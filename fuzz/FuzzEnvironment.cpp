/*
 * Sets up the process once and turns broken promises into aborts, which the fuzzer records as
 * findings. libFuzzer calls the initializer at the bottom before the first input, so targets can
 * rely on the assets root and the registered types.
 */
#include "fuzz/FuzzEnvironment.h"

#include <cstdio>
#include <cstdlib>

#include "App/Registration.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/JsonFields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Runtime/Factory/RegisterStartupHook.h"

namespace grell::fuzz {

void PrepareEnvironment() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    engine::Log::SetStderrEnabled(false);
    engine::Resources::SetAssetsRoot(std::string(GRELL_SOURCE_DIR) + "/Assets");
    RegisterAppTypes();
    dorvane::VantorGames::FactoryModules::RegisterSdkTypes();
}

void UnexpectedException(std::string_view target, const char* what) {
    // The precision argument bounds the print, because a string_view need not end in a null
    // character.
    std::fprintf(stderr, "%.*s: unexpected exception: %s\n", static_cast<int>(target.size()), target.data(), what);
    std::abort();
}

void ReadDataAsset(std::string_view target, const std::string& text, const std::string& file) {
    try {
        engine::Resources::ReadDataAsset(text, file);
    } catch (const engine::DataFileError& error) {
        if (std::string(error.what()).find(file) == std::string::npos)
            UnexpectedException(target, (std::string("error without the file: ") + error.what()).c_str());
    }
    engine::Resources::ClearCache();
}

}  // namespace grell::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    grell::fuzz::PrepareEnvironment();
    return 0;
}
