/*
 * Fills the engine's type registry in one pass, tying each class listed here to the string it is
 * registered under. The calls go through one shared registry object, except the last, where
 * JSCallbacks registers itself through its own static function.
 */
#include "Runtime/Modules/Core/CoreModulesTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Runtime/Modules/Core/BuildPipeline/BootstrapSettings.h"
#include "Runtime/Modules/Core/BuildPipeline/PlatformMapping.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeAssets.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeSettings.h"
#include "Runtime/Modules/Core/EventDispatcher/LifecycleProxy.h"
#include "Runtime/Modules/Core/JSCallbacks.h"
#include "Runtime/Modules/Core/Localization/ElementStyle.h"
#include "Runtime/Modules/Core/Localization/Localization.h"
#include "Runtime/Modules/Core/Localization/LocalizationText.h"
#include "Runtime/Modules/Core/Templates/DefaultPauseTemplate.h"
#include "Runtime/Modules/Core/Templates/DefaultRewardsTemplate.h"

namespace dorvane::VantorGames::CoreModules {

void RegisterCoreModulesTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    // The name string is separate from the template argument and the compiler does not compare
    // them, so renaming a class leaves its registered name unchanged until the string is edited
    // too.
    registry.AddAsset<BootstrapSettings>("BootstrapSettings");
    registry.AddAsset<RuntimeSettings>("RuntimeSettings");
    registry.AddAsset<RuntimeAssets>("RuntimeAssets");
    registry.AddAsset<PlatformMapping>("PlatformMapping");
    registry.AddAsset<DefaultPauseTemplate>("DefaultPauseTemplate");
    registry.AddAsset<DefaultRewardsTemplate>("DefaultRewardsTemplate");
    registry.AddAsset<Localization>("Localization");
    registry.AddAsset<LocalizationText>("LocalizationText");
    registry.AddAsset<ElementStyle>("ElementStyle");
    // Registered through AddComponent, unlike the asset entries above.
    registry.AddComponent<LifecycleProxy>("LifecycleProxy");
    JSCallbacks::RegisterType();
}

}  // namespace dorvane::VantorGames::CoreModules
