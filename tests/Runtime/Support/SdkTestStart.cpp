/*
 * Registers the engine and SDK types a test needs, then initializes the SDK unless it is already
 * running. The types go first, so they are known by the time Bootstrap runs.
 */
#include "tests/Runtime/Support/SdkTestStart.h"

#include "Engine/Audio/AudioTypes.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/UI/RegisterUITypes.h"
#include "Runtime/Factory/Bootstrap.h"
#include "Runtime/Factory/RegisterStartupHook.h"
#include "Runtime/Master/VantorSDK.h"

namespace grell::testing {

void RegisterEngineTypesForTests() {
    // The SDK's settings name textures, sprites and sounds.
    static const bool engineTypes = [] {
        // The initializer of a function-local static runs once per process, so repeated calls
        // leave the registry alone.
        engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
        engine::RegisterRenderTypes(registry);
        engine::RegisterUITypes(registry);
        engine::RegisterAudioTypes(registry);
        return true;
    }();
    (void)engineTypes;
}

void StartSdkForTests() {
    RegisterEngineTypesForTests();
    dorvane::VantorGames::FactoryModules::RegisterSdkTypes();
    if (dorvane::VantorGames::VantorSDK::IsInitialized()) return;
    dorvane::VantorGames::FactoryModules::Bootstrap::Initialize();
}

}  // namespace grell::testing
