/*
 * Start-up runs as one straight sequence: add the SDK's resource folder, load the two settings
 * assets, pick a platform mapping, build the composition root and hand it to the facade. Each
 * check throws before anything is built, so the facade is reached only with both settings and the
 * runtime assets present.
 */
#include "Runtime/Factory/Bootstrap.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Resources.h"
#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"
#include "Runtime/Factory/RegisterStartupHook.h"
#include "Runtime/Master/VantorSDK.h"
#include "Runtime/Modules/Core/BuildPipeline/BootstrapSettings.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeSettings.h"

namespace dorvane::VantorGames::FactoryModules {

void Bootstrap::Initialize() {
    // Behind the game's own resources: a game's VantorSDK/ settings win over the SDK's.
    std::error_code ec;
    // With the error_code overload, a failing file system query counts as "no folder" instead of
    // throwing, and start-up goes on without it.
    if (const std::filesystem::path data = SdkDataFolder();
        !data.empty() && std::filesystem::is_directory(data / "Resources", ec))
        engine::Resources::AddResourceFolder(data / "Resources");
    auto bootstrapSettings = engine::Resources::Load<CoreModules::BootstrapSettings>("VantorSDK/BootstrapSettings");
    if (!bootstrapSettings)
        throw engine::InvalidOperationException("The settings asset VantorSDK/BootstrapSettings is missing.");
    auto runtimeSettings = engine::Resources::Load<CoreModules::RuntimeSettings>("VantorSDK/RuntimeSettings");
    if (!runtimeSettings)
        throw engine::InvalidOperationException("The settings asset VantorSDK/RuntimeSettings is missing.");
    // Checked here so the message names the settings asset; otherwise BootstrapFactory would throw
    // for its 'runtimeAssets' parameter.
    if (!bootstrapSettings->RuntimeAssets())
        throw engine::InvalidOperationException(
            "The settings asset VantorSDK/BootstrapSettings names no RuntimeAssets.");

    std::shared_ptr<CoreInterfaces::IPlatformMapping> mapping =
        bootstrapSettings->GetPlatformMapping(Interfaces::PlatformType::Unknown);
    auto factory = std::make_shared<BootstrapFactory>(mapping, bootstrapSettings->RuntimeAssets(), runtimeSettings);
    VantorSDK::Initialize(factory, mapping);
}

}  // namespace dorvane::VantorGames::FactoryModules
