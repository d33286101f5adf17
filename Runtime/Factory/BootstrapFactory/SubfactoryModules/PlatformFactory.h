/*
 * Returns a callable that makes the decoy platform module and registers it, which is what lets
 * LanguageFactory's callable find IPlatform.
 */
#pragma once
// Builds the platform service: DecoyPlatform, registered as IPlatform.

#include <functional>
#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Platform/PlatformProvider.h"
#include "Runtime/Modules/Decoy/DecoyPlatform.h"

namespace dorvane::VantorGames::FactoryModules {

struct PlatformFactory {
    static std::function<std::shared_ptr<Interfaces::IPlatform>()> Choose(
        const std::shared_ptr<CoreInterfaces::IDependencyContainer>& container,
        Interfaces::PlatformProvider /*one module serves every value*/) {
        return [container]() -> std::shared_ptr<Interfaces::IPlatform> {
            auto module = std::make_shared<DecoyModules::DecoyPlatform>();
            // Registered under the interface, not the concrete class, because LanguageFactory
            // resolves IPlatform. This callable has to run before the language one.
            container->Register<Interfaces::IPlatform>(module);
            return module;
        };
    }
};

}  // namespace dorvane::VantorGames::FactoryModules
