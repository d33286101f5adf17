/*
 * Returns a callable that makes the decoy player module when run and gives it the event
 * aggregator.
 */
#pragma once
// Builds the player service: DecoyPlayer.

#include <functional>
#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Player/PlayerProvider.h"
#include "Runtime/Modules/Decoy/DecoyPlayer.h"

namespace dorvane::VantorGames::FactoryModules {

struct PlayerFactory {
    static std::function<std::shared_ptr<Interfaces::IPlayer>()> Choose(
        const std::shared_ptr<CoreInterfaces::IDependencyContainer>& container,
        Interfaces::PlayerProvider /*one module serves every value*/) {
        return [container]() -> std::shared_ptr<Interfaces::IPlayer> {
            // No IPlayer is registered here, so the returned pointer is how the module reaches its
            // users, and each run makes a fresh one.
            return std::make_shared<DecoyModules::DecoyPlayer>(container->Resolve<CoreInterfaces::IEventAggregator>());
        };
    }
};

}  // namespace dorvane::VantorGames::FactoryModules
