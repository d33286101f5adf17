/*
 * Returns a callable that makes the cursor module when run, with the event aggregator taken from
 * the container at that moment.
 */
#pragma once
// Builds the cursor state: HostDeviceCursor.

#include <functional>
#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Device/DeviceCursorProvider.h"
#include "Runtime/Modules/Host/HostDeviceCursor.h"

namespace dorvane::VantorGames::FactoryModules {

struct DeviceCursorFactory {
    static std::function<std::shared_ptr<Interfaces::IDeviceCursorState>()> Choose(
        const std::shared_ptr<CoreInterfaces::IDependencyContainer>& container,
        Interfaces::DeviceCursorProvider /*one module serves every value*/) {
        return [container]() -> std::shared_ptr<Interfaces::IDeviceCursorState> {
            // The module is handed back without being registered here, so its lifetime rests with
            // whoever holds the returned pointer, and a second run would give a second, separate
            // instance.
            return std::make_shared<HostModules::HostDeviceCursor>(
                container->Resolve<CoreInterfaces::IEventAggregator>());
        };
    }
};

}  // namespace dorvane::VantorGames::FactoryModules
