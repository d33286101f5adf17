#include "Runtime/Factory/RegisterStartupHook.h"

#include <algorithm>
#include <string>

#include "Engine/Core/StartupHooks.h"
#include "Runtime/Factory/Bootstrap.h"
#include "Runtime/Modules/Core/CoreModulesTypes.h"

namespace dorvane::VantorGames::FactoryModules {

void RegisterSdkTypes() { CoreModules::RegisterCoreModulesTypes(); }

void RegisterStartupHook() {
    RegisterSdkTypes();
    const std::vector<std::string> names = engine::StartupHooks::Names();
    if (std::find(names.begin(), names.end(), kStartupHookName) != names.end()) return;
    engine::StartupHooks::Register(std::string(kStartupHookName), &Bootstrap::Initialize);
}

}  // namespace dorvane::VantorGames::FactoryModules
