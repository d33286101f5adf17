/*
 * Returns a callable that assembles the remote service from three separately built parts and hands
 * them to one facade, so callers deal with a single IRemote.
 */
#pragma once
// Builds the remote-content service: RemoteFacade over HostRemoteBundles, HostRemoteStreaming and
// DecoyRemoteAddressables.

#include <functional>
#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/Interfaces/Remote/AddressablesProvider.h"
#include "Runtime/Modules/Common/RemoteFacade.h"
#include "Runtime/Modules/Decoy/DecoyRemoteAddressables.h"
#include "Runtime/Modules/Host/HostRemoteBundles.h"
#include "Runtime/Modules/Host/HostRemoteStreaming.h"

namespace dorvane::VantorGames::FactoryModules {

struct RemoteFactory {
    static std::function<std::shared_ptr<Interfaces::IRemote>()> Choose(
        const std::shared_ptr<CoreInterfaces::IDependencyContainer>& container,
        Interfaces::AddressablesProvider /*one module serves every value*/) {
        return [container]() -> std::shared_ptr<Interfaces::IRemote> {
            // Resolved once into locals so that the bundle and streaming parts share the same
            // aggregator and dispatcher.
            auto aggregator = container->Resolve<CoreInterfaces::IEventAggregator>();
            auto dispatcher = container->Resolve<CoreInterfaces::IEventDispatcher>();
            // The three parts are built as arguments, in an order C++ leaves open, so no part's
            // constructor may count on another part existing already. The addressables decoy gets
            // no dispatcher.
            return std::make_shared<CommonModules::RemoteFacade>(
                std::make_shared<HostModules::HostRemoteBundles>(aggregator, dispatcher),
                std::make_shared<HostModules::HostRemoteStreaming>(aggregator, dispatcher),
                std::make_shared<DecoyModules::DecoyRemoteAddressables>(aggregator));
        };
    }
};

}  // namespace dorvane::VantorGames::FactoryModules
