/*
 * Returns a callable that makes the device information module from the runtime settings, which it
 * takes from the container when run.
 */
#pragma once
// Builds the device information: HostDeviceInfo.

#include <functional>
#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Device/DeviceInfoProvider.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeSettings.h"
#include "Runtime/Modules/Host/HostDeviceInfo.h"

namespace dorvane::VantorGames::FactoryModules {

struct DeviceInfoFactory {
    static std::function<std::shared_ptr<Interfaces::IDeviceInfoState>()> Choose(
        const std::shared_ptr<CoreInterfaces::IDependencyContainer>& container,
        Interfaces::DeviceInfoProvider /*one module serves every value*/) {
        return [container]() -> std::shared_ptr<Interfaces::IDeviceInfoState> {
            // RuntimeSettings has to be resolvable when the callable runs. Unlike most of the
            // sibling modules, this one is given no event aggregator, so its constructor receives
            // nothing to publish through.
            return std::make_shared<HostModules::HostDeviceInfo>(container->Resolve<CoreModules::RuntimeSettings>());
        };
    }
};

}  // namespace dorvane::VantorGames::FactoryModules
