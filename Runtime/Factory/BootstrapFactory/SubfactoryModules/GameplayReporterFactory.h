/*
 * Returns a callable that makes the decoy gameplay reporter when run, whichever provider value is
 * passed to Choose.
 */
#pragma once
// Builds the gameplay reporter: DecoyGameplayReporter.

#include <functional>
#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Analytics/GameplayReporterProvider.h"
#include "Runtime/Modules/Decoy/DecoyGameplayReporter.h"

namespace dorvane::VantorGames::FactoryModules {

struct GameplayReporterFactory {
    static std::function<std::shared_ptr<Interfaces::IGameplayReporter>()> Choose(
        const std::shared_ptr<CoreInterfaces::IDependencyContainer>& container,
        Interfaces::GameplayReporterProvider /*one module serves every value*/) {
        return [container]() -> std::shared_ptr<Interfaces::IGameplayReporter> {
            // The aggregator is the module's one dependency. The new reporter is returned without
            // being registered, so code that needs it must get it from the caller of this callable
            // and not from the container.
            return std::make_shared<DecoyModules::DecoyGameplayReporter>(
                container->Resolve<CoreInterfaces::IEventAggregator>());
        };
    }
};

}  // namespace dorvane::VantorGames::FactoryModules
