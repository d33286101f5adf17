#pragma once
// Chooses the focus and pause relay: HostPauseEvents when the mapping says Host, else the
// silent DecoyPauseEvents. The facade drops the result, so the deferred constructor keeps the
// relay itself: a relay that died would take its focus and pause handlers with it.

#include <functional>
#include <memory>
#include <vector>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/CoreInterfaces/PauseEventsProvider.h"
#include "Runtime/Interfaces/PauseEvents/IPauseEvents.h"
#include "Runtime/Modules/Decoy/DecoyPauseEvents.h"
#include "Runtime/Modules/Host/HostPauseEvents.h"

namespace dorvane::VantorGames::FactoryModules {

struct PauseEventsFactory {
    static std::function<std::shared_ptr<CoreInterfaces::IPauseEvents>()> Choose(
        const std::shared_ptr<CoreInterfaces::IDependencyContainer>& container,
        CoreInterfaces::PauseEventsProvider provider) {
        auto kept = std::make_shared<std::vector<std::shared_ptr<CoreInterfaces::IPauseEvents>>>();
        return [container, provider, kept]() -> std::shared_ptr<CoreInterfaces::IPauseEvents> {
            auto aggregator = container->Resolve<CoreInterfaces::IEventAggregator>();
            std::shared_ptr<CoreInterfaces::IPauseEvents> relay;
            if (provider == CoreInterfaces::PauseEventsProvider::Host)
                relay = std::make_shared<HostModules::HostPauseEvents>(
                    aggregator, container->Resolve<CoreInterfaces::IEventDispatcher>());
            else
                relay = std::make_shared<DecoyModules::DecoyPauseEvents>(aggregator);
            kept->push_back(relay);
            return relay;
        };
    }
};

}  // namespace dorvane::VantorGames::FactoryModules
