/*
 * Returns a callable that makes the browser module on demand and hands it the event aggregator
 * from the container.
 */
#pragma once
// Builds the browser opener: HostDeviceBrowser.

#include <functional>
#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Device/DeviceBrowserProvider.h"
#include "Runtime/Modules/Host/HostDeviceBrowser.h"

namespace dorvane::VantorGames::FactoryModules {

struct DeviceBrowserFactory {
    static std::function<std::shared_ptr<Interfaces::IDeviceBrowser>()> Choose(
        const std::shared_ptr<CoreInterfaces::IDependencyContainer>& container,
        Interfaces::DeviceBrowserProvider /*one module serves every value*/) {
        return [container]() -> std::shared_ptr<Interfaces::IDeviceBrowser> {
            // Each run makes a new module and does not register it, so the caller has to hold the
            // returned pointer; resolving IDeviceBrowser does not become possible through this
            // factory.
            return std::make_shared<HostModules::HostDeviceBrowser>(
                container->Resolve<CoreInterfaces::IEventAggregator>());
        };
    }
};

}  // namespace dorvane::VantorGames::FactoryModules
