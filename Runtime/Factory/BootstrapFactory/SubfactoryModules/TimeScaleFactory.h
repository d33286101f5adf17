#pragma once
// Builds the time-scale part of the time service: HostTimeScale, registered as ITimeScaleState.

#include <functional>
#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Time/TimeScaleProvider.h"
#include "Runtime/Modules/Host/HostTimeScale.h"

namespace dorvane::VantorGames::FactoryModules {

struct TimeScaleFactory {
    static std::function<std::shared_ptr<Interfaces::ITimeScaleState>()> Choose(
        const std::shared_ptr<CoreInterfaces::IDependencyContainer>& container,
        Interfaces::TimeScaleProvider /*one module serves every value*/) {
        return [container]() -> std::shared_ptr<Interfaces::ITimeScaleState> {
            auto module =
                std::make_shared<HostModules::HostTimeScale>(container->Resolve<CoreInterfaces::IEventAggregator>());
            container->Register<Interfaces::ITimeScaleState>(module);
            return module;
        };
    }
};

}  // namespace dorvane::VantorGames::FactoryModules
