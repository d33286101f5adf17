/*
 * Returns a callable that makes the decoy reporter on demand; the provider argument is unnamed and
 * has no influence on which class is built.
 */
#pragma once
// Builds the events reporter: DecoyEventsReporter.

#include <functional>
#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Analytics/EventsReporterProvider.h"
#include "Runtime/Modules/Decoy/DecoyEventsReporter.h"

namespace dorvane::VantorGames::FactoryModules {

struct EventsReporterFactory {
    static std::function<std::shared_ptr<Interfaces::IEventsReporter>()> Choose(
        const std::shared_ptr<CoreInterfaces::IDependencyContainer>& container,
        Interfaces::EventsReporterProvider /*one module serves every value*/) {
        return [container]() -> std::shared_ptr<Interfaces::IEventsReporter> {
            // The concrete pointer converts to IEventsReporter on return, so callers depend on the
            // interface alone and a different module could be returned here without changing them.
            return std::make_shared<DecoyModules::DecoyEventsReporter>(
                container->Resolve<CoreInterfaces::IEventAggregator>());
        };
    }
};

}  // namespace dorvane::VantorGames::FactoryModules
