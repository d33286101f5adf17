#include "App/Registration.h"

#include <filesystem>

#include "App/LoopProof.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/RegisterUITypes.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Render/RenderTypes.h"

void RegisterAppTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    engine::RegisterRenderTypes(registry);
    engine::RegisterPhysicsTypes(registry);
    engine::RegisterAudioTypes(registry);
    engine::RegisterUITypes(registry);
    registry.AddComponent<LoopProof>("LoopProof");
}

void RegisterStartupHooks() {}

std::string DefaultSceneName() {
    std::error_code ec;
    if (std::filesystem::is_regular_file(engine::Resources::AssetsRoot() / "Scenes" / "Menu.json", ec)) return "Menu";
    return "LoopProof";
}
