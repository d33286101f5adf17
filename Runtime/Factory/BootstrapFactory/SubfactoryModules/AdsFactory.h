#pragma once
// Builds the ads service: the simulated DecoyAds, whatever ad network the mapping names.

#include <functional>
#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Ads/AdsProvider.h"
#include "Runtime/Modules/Decoy/DecoyAds.h"

namespace dorvane::VantorGames::FactoryModules {

struct AdsFactory {
    static std::function<std::shared_ptr<Interfaces::IAds>()> Choose(
        const std::shared_ptr<CoreInterfaces::IDependencyContainer>& container,
        Interfaces::AdsProvider /*one module serves every value*/) {
        return [container]() -> std::shared_ptr<Interfaces::IAds> {
            return std::make_shared<DecoyModules::DecoyAds>(container->Resolve<CoreInterfaces::IEventAggregator>());
        };
    }
};

}  // namespace dorvane::VantorGames::FactoryModules
