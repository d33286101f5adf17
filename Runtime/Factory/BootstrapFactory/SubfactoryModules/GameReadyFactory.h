/*
 * Returns a callable that makes the decoy game-ready module when run and gives it the event
 * aggregator.
 */
#pragma once
// Builds the game-ready report: DecoyGameReady.

#include <functional>
#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Analytics/GameReadyProvider.h"
#include "Runtime/Modules/Decoy/DecoyGameReady.h"

namespace dorvane::VantorGames::FactoryModules {

struct GameReadyFactory {
    static std::function<std::shared_ptr<Interfaces::IGameReady>()> Choose(
        const std::shared_ptr<CoreInterfaces::IDependencyContainer>& container,
        Interfaces::GameReadyProvider /*one module serves every value*/) {
        return [container]() -> std::shared_ptr<Interfaces::IGameReady> {
            // Nothing is built until the callable runs, so Choose may be called before the
            // aggregator is registered, as long as the aggregator is there by the time of this
            // lookup.
            return std::make_shared<DecoyModules::DecoyGameReady>(
                container->Resolve<CoreInterfaces::IEventAggregator>());
        };
    }
};

}  // namespace dorvane::VantorGames::FactoryModules
