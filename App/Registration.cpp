/*
 * Hands the shared type registry to the engine's registration functions, adds the app's own
 * component and then calls the game's functions, which take no registry.
 */
#include "App/Registration.h"

#include "App/LoopProof.h"
#include "Assets/Scripts/GameRegistration.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/UI/RegisterUITypes.h"
#include "Runtime/Factory/RegisterStartupHook.h"

void RegisterAppTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    engine::RegisterRenderTypes(registry);
    engine::RegisterPhysicsTypes(registry);
    engine::RegisterAudioTypes(registry);
    engine::RegisterUITypes(registry);
    registry.AddComponent<LoopProof>("LoopProof");
    RegisterMenuAndPlayerTypes();
    RegisterLevelTypes();
    RegisterAdTypes();
}

// Forwards to the SDK, so that callers need not include its headers.
void RegisterStartupHooks() { dorvane::VantorGames::FactoryModules::RegisterStartupHook(); }

// The start scene unless --scene names another.
std::string DefaultSceneName() { return "Menu"; }
