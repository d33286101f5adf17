/*
 * Selection and construction are split in two: Choose fixes the provider at once, while the
 * container is consulted and the logger made when the returned callable runs.
 */
#pragma once
// Chooses the logger: the engine-backed HostLogger when the mapping says Host, else the silent
// DecoyLogger. Either is registered as ILogger when built.

#include <functional>
#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/LoggerProvider.h"
#include "Runtime/Interfaces/Logger/ILogger.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeSettings.h"
#include "Runtime/Modules/Decoy/DecoyLogger.h"
#include "Runtime/Modules/Host/HostLogger.h"

namespace dorvane::VantorGames::FactoryModules {

struct LoggerFactory {
    static std::function<std::shared_ptr<CoreInterfaces::ILogger>()> Choose(
        const std::shared_ptr<CoreInterfaces::IDependencyContainer>& container,
        CoreInterfaces::LoggerProvider provider) {
        return [container, provider]() -> std::shared_ptr<CoreInterfaces::ILogger> {
            // Resolved inside the callable, so the event aggregator has to be in the container by
            // the time the callable runs, not when Choose is called.
            auto aggregator = container->Resolve<CoreInterfaces::IEventAggregator>();
            std::shared_ptr<CoreInterfaces::ILogger> logger;
            // RuntimeSettings is resolved in the Host branch alone; any other provider value falls
            // to the decoy, which needs just the aggregator.
            if (provider == CoreInterfaces::LoggerProvider::Host)
                logger = std::make_shared<HostModules::HostLogger>(aggregator,
                                                                   container->Resolve<CoreModules::RuntimeSettings>());
            else
                logger = std::make_shared<DecoyModules::DecoyLogger>(aggregator);
            // Registration comes before the return, so code that runs after this call can resolve
            // ILogger from the container.
            container->Register<CoreInterfaces::ILogger>(logger);
            return logger;
        };
    }
};

}  // namespace dorvane::VantorGames::FactoryModules
