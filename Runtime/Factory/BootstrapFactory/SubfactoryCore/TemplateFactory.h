#pragma once
// Resolves the pause control and the rewards template: the first asset of the template's base
// type under the resource folder "VantorSDK" that is not the runtime assets' own default
// ("Custom ... template load success."), else that default ("Custom ... template not found.",
// a warning). The chosen template is initialised with the aggregator and registered.

#include <memory>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IPauseTemplate.h"
#include "Runtime/Interfaces/Ads/IRewardsTemplate.h"

namespace dorvane::VantorGames::FactoryModules {

struct TemplateFactory {
    static std::shared_ptr<CoreInterfaces::IPauseTemplate> ResolvePauseTemplate(
        CoreInterfaces::IDependencyContainer& container);
    static std::shared_ptr<Interfaces::IRewardsTemplate> ResolveRewardsTemplate(
        CoreInterfaces::IDependencyContainer& container);
};

}  // namespace dorvane::VantorGames::FactoryModules
