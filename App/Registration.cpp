#include "App/Registration.h"

#include <filesystem>

#include "App/LoopProof.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/TypeRegistry.h"

void RegisterAppTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.AddComponent<LoopProof>("LoopProof");
}

void RegisterStartupHooks() {}

std::string DefaultSceneName() {
    std::error_code ec;
    if (std::filesystem::is_regular_file(engine::Resources::AssetsRoot() / "Scenes" / "Menu.json", ec)) return "Menu";
    return "LoopProof";
}
