/*
 * Ties the SDK to engine startup and settles where its data folder is. The folder is worked out
 * anew on each request, while the startup hook is added once under a fixed name.
 */
#include "Runtime/Factory/RegisterStartupHook.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "Engine/Core/StartupHooks.h"
#include "Runtime/Factory/Bootstrap.h"
#include "Runtime/Modules/Core/CoreModulesTypes.h"

namespace dorvane::VantorGames::FactoryModules {

namespace {

// A function-local static is constructed on first use, so the folder can be set even from another
// file's static initialiser.
std::filesystem::path& NamedDataFolder() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

std::filesystem::path SdkDataFolder() {
    // The environment variable outranks a folder set in code; one that is set but empty is
    // skipped. The full order is environment, SetSdkDataFolder, install-time macro, then an empty
    // path.
    if (const char* fromEnvironment = std::getenv("VANTOR_SDK_DATA_DIR"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    if (!NamedDataFolder().empty()) return NamedDataFolder();
#ifdef VANTOR_SDK_INSTALL_DATA_DIR
    return VANTOR_SDK_INSTALL_DATA_DIR;
#else
    return {};
#endif
}

// Passing an empty path withdraws an earlier choice, since SdkDataFolder skips an empty value.
void SetSdkDataFolder(std::filesystem::path folder) { NamedDataFolder() = std::move(folder); }

void RegisterSdkTypes() { CoreModules::RegisterCoreModulesTypes(); }

void RegisterStartupHook() {
    // Runs on each call, before the duplicate check, so types are registered even when the hook is
    // already present.
    RegisterSdkTypes();
    const std::vector<std::string> names = engine::StartupHooks::Names();
    // Looks the hook up by name, so a repeated call does not add Bootstrap::Initialize a second
    // time.
    if (std::find(names.begin(), names.end(), kStartupHookName) != names.end()) return;
    engine::StartupHooks::Register(std::string(kStartupHookName), &Bootstrap::Initialize);
}

}  // namespace dorvane::VantorGames::FactoryModules
