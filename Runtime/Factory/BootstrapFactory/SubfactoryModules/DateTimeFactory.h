#pragma once
// Builds the date part of the time service: HostDateTime, registered as IDateTimeState.

#include <functional>
#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Time/DateTimeProvider.h"
#include "Runtime/Modules/Host/HostDateTime.h"

namespace dorvane::VantorGames::FactoryModules {

struct DateTimeFactory {
    static std::function<std::shared_ptr<Interfaces::IDateTimeState>()> Choose(
        const std::shared_ptr<CoreInterfaces::IDependencyContainer>& container,
        Interfaces::DateTimeProvider /*one module serves every value*/) {
        return [container]() -> std::shared_ptr<Interfaces::IDateTimeState> {
            auto module = std::make_shared<HostModules::HostDateTime>();
            container->Register<Interfaces::IDateTimeState>(module);
            return module;
        };
    }
};

}  // namespace dorvane::VantorGames::FactoryModules
