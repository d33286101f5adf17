#include "Runtime/Factory/Bootstrap.h"

#include <memory>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Resources.h"
#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"
#include "Runtime/Master/VantorSDK.h"
#include "Runtime/Modules/Core/BuildPipeline/BootstrapSettings.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeSettings.h"

namespace dorvane::VantorGames::FactoryModules {

void Bootstrap::Initialize() {
    auto bootstrapSettings = engine::Resources::Load<CoreModules::BootstrapSettings>("VantorSDK/BootstrapSettings");
    if (!bootstrapSettings)
        throw engine::InvalidOperationException("The settings asset VantorSDK/BootstrapSettings is missing.");
    auto runtimeSettings = engine::Resources::Load<CoreModules::RuntimeSettings>("VantorSDK/RuntimeSettings");
    if (!runtimeSettings) throw engine::InvalidOperationException("The settings asset VantorSDK/RuntimeSettings is missing.");
    if (!bootstrapSettings->RuntimeAssets())
        throw engine::InvalidOperationException("The settings asset VantorSDK/BootstrapSettings names no RuntimeAssets.");

    std::shared_ptr<CoreInterfaces::IPlatformMapping> mapping =
        bootstrapSettings->GetPlatformMapping(Interfaces::PlatformType::Unknown);
    auto factory = std::make_shared<BootstrapFactory>(mapping, bootstrapSettings->RuntimeAssets(), runtimeSettings);
    VantorSDK::Initialize(factory, mapping);
}

}  // namespace dorvane::VantorGames::FactoryModules
