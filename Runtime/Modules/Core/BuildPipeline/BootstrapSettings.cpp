/*
 * Turns a platform type into its profile by delegating the search to the runtime assets, using the
 * configured platform when the caller names none.
 */
#include "Runtime/Modules/Core/BuildPipeline/BootstrapSettings.h"

#include "Engine/Core/Exceptions.h"

namespace dorvane::VantorGames::CoreModules {

std::shared_ptr<CoreInterfaces::IPlatformMapping> BootstrapSettings::GetActiveMapping() const {
    return GetPlatformMapping(runtimePlatform);
}

std::shared_ptr<CoreInterfaces::IPlatformMapping> BootstrapSettings::GetPlatformMapping(
    Interfaces::PlatformType platformType) const {
    // The pointer is empty in a default-constructed asset, so this check must come before the
    // dereference below.
    if (!runtimeAssets) throw engine::NullReferenceException("BootstrapSettings has no RuntimeAssets.");
    return runtimeAssets->GetPlatformMapping(platformType);
}

}  // namespace dorvane::VantorGames::CoreModules
