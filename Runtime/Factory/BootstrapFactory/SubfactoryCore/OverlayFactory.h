#pragma once
// Builds the SDK overlay: OverlayMinimal whatever the OverlayMode. Nothing is registered; the
// deferred constructor itself keeps the overlay, so it lives as long as the composition root.

#include <functional>
#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/CoreInterfaces/OverlayMode.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeAssets.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeSettings.h"
#include "Runtime/OverlayService/OverlayVariants/OverlayMinimal.h"

namespace dorvane::VantorGames::FactoryModules {

struct OverlayFactory {
    static std::function<void()> Choose(const std::shared_ptr<CoreInterfaces::IDependencyContainer>& container,
                                        CoreInterfaces::OverlayMode /*every mode builds the minimal overlay*/) {
        auto overlay = std::make_shared<std::shared_ptr<OverlayService::OverlayMinimal>>();
        return [container, overlay] {
            *overlay = std::make_shared<OverlayService::OverlayMinimal>(
                container->Resolve<CoreInterfaces::IEventAggregator>(),
                container->Resolve<CoreInterfaces::IEventDispatcher>(),
                container->Resolve<CoreModules::RuntimeAssets>(), container->Resolve<CoreModules::RuntimeSettings>());
        };
    }
};

}  // namespace dorvane::VantorGames::FactoryModules
