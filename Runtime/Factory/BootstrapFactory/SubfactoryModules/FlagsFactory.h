/*
 * Returns a callable that makes the decoy flags module when run, with no lookup in the container.
 */
#pragma once
// Builds the feature flags: DecoyFlags.

#include <functional>
#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Flags/FlagsProvider.h"
#include "Runtime/Modules/Decoy/DecoyFlags.h"

namespace dorvane::VantorGames::FactoryModules {

struct FlagsFactory {
    static std::function<std::shared_ptr<Interfaces::IFlags>()> Choose(
        const std::shared_ptr<CoreInterfaces::IDependencyContainer>& container,
        Interfaces::FlagsProvider /*one module serves every value*/) {
        return [container]() -> std::shared_ptr<Interfaces::IFlags> {
            (void)container;
            // DecoyFlags takes no constructor arguments, so this step does not depend on what has
            // been registered before. The container is captured all the same, as in the other
            // factories.
            return std::make_shared<DecoyModules::DecoyFlags>();
        };
    }
};

}  // namespace dorvane::VantorGames::FactoryModules
