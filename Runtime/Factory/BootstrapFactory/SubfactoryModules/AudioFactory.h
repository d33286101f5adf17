/*
 * Defers the making of the audio module to a callable, so that the event aggregator is looked up
 * at build time and not while the factories are being chosen.
 */
#pragma once
// Builds the audio service: HostAudio.

#include <functional>
#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Audio/AudioProvider.h"
#include "Runtime/Modules/Host/HostAudio.h"

namespace dorvane::VantorGames::FactoryModules {

struct AudioFactory {
    static std::function<std::shared_ptr<Interfaces::IAudio>()> Choose(
        const std::shared_ptr<CoreInterfaces::IDependencyContainer>& container,
        Interfaces::AudioProvider /*one module serves every value*/) {
        // The callable holds its own shared pointer to the container, which keeps the container
        // alive until the callable is destroyed.
        return [container]() -> std::shared_ptr<Interfaces::IAudio> {
            return std::make_shared<HostModules::HostAudio>(container->Resolve<CoreInterfaces::IEventAggregator>());
        };
    }
};

}  // namespace dorvane::VantorGames::FactoryModules
