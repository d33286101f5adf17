/*
 * Picks the pause and rewards templates with the same steps for both: search the resources for a
 * project's own asset, fall back to the one held by RuntimeAssets, initialise the winner and
 * register it under its interface. The outcome of the search is published as a logger event
 * through the aggregator. The aggregator and RuntimeAssets must therefore be in the container
 * before either method is called.
 */
#include "Runtime/Factory/BootstrapFactory/SubfactoryCore/TemplateFactory.h"

#include <string>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Resources.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeAssets.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Modules/Core/Templates/BasePauseTemplate.h"
#include "Runtime/Modules/Core/Templates/BaseRewardsTemplate.h"

namespace dorvane::VantorGames::FactoryModules {
namespace {

using CoreModules::LoggerSharedEvent;

constexpr const char* kSource = "BootstrapFactory";

// The first template under "VantorSDK" other than the shipped default: the default is found
// there too (it is one of the SDK's assets), but it is not a custom template.
template <class TBase, class TDefault>
std::shared_ptr<TBase> FindCustom(const std::shared_ptr<TDefault>& shippedDefault) {
    // Compares object identity, not content, so a copy of the default counts as custom. With the
    // assets {default, A, B} the result is A, and with {default} alone it is null. If the shipped
    // default is null, the first non-null asset wins.
    for (auto& found : engine::Resources::LoadAll<TBase>("VantorSDK"))
        if (found != shippedDefault) return found;
    return nullptr;
}

}  // namespace

std::shared_ptr<CoreInterfaces::IPauseTemplate> TemplateFactory::ResolvePauseTemplate(
    CoreInterfaces::IDependencyContainer& container) {
    auto aggregator = container.Resolve<CoreInterfaces::IEventAggregator>();
    auto runtimeAssets = container.Resolve<CoreModules::RuntimeAssets>();
    std::shared_ptr<CoreModules::BasePauseTemplate> pauseTemplate =
        FindCustom<CoreModules::BasePauseTemplate>(runtimeAssets->DefaultPauseTemplate());
    // A null result from FindCustom is the normal case of a project without its own template,
    // hence a warning and not an error.
    if (pauseTemplate) {
        aggregator->Publish(LoggerSharedEvent::CreateMessage(kSource, "Custom pause template load success."));
    } else {
        aggregator->Publish(LoggerSharedEvent::CreateWarning(kSource, "Custom pause template not found."));
        pauseTemplate = runtimeAssets->DefaultPauseTemplate();
        // Thrown before Initialize and Register, so a failed call leaves no pause template
        // registered by this method, though the warning has already been published.
        if (!pauseTemplate) throw engine::NullReferenceException("RuntimeAssets has no DefaultPauseTemplate.");
    }
    // Initialised before it is registered, so whoever resolves IPauseTemplate gets a template that
    // already has its aggregator.
    pauseTemplate->Initialize(aggregator);
    std::shared_ptr<CoreInterfaces::IPauseTemplate> registered = pauseTemplate;
    container.Register<CoreInterfaces::IPauseTemplate>(registered);
    return registered;
}

std::shared_ptr<Interfaces::IRewardsTemplate> TemplateFactory::ResolveRewardsTemplate(
    CoreInterfaces::IDependencyContainer& container) {
    auto aggregator = container.Resolve<CoreInterfaces::IEventAggregator>();
    auto runtimeAssets = container.Resolve<CoreModules::RuntimeAssets>();
    std::shared_ptr<CoreModules::BaseRewardsTemplate> rewardsTemplate =
        FindCustom<CoreModules::BaseRewardsTemplate>(runtimeAssets->DefaultRewardsTemplate());
    if (rewardsTemplate) {
        aggregator->Publish(LoggerSharedEvent::CreateMessage(kSource, "Custom rewards template load success."));
        // The count is read before Initialize and is reported for a custom template alone; three
        // actions give "contains 3 products."
        aggregator->Publish(LoggerSharedEvent::CreateMessage(
            kSource,
            "Custom rewards template contains " + std::to_string(rewardsTemplate->Actions().size()) + " products."));
    } else {
        aggregator->Publish(LoggerSharedEvent::CreateWarning(kSource, "Custom rewards template not found."));
        rewardsTemplate = runtimeAssets->DefaultRewardsTemplate();
        // Same guard as for the pause template: without a custom asset or a default there is
        // nothing to initialise, and the method leaves by exception.
        if (!rewardsTemplate) throw engine::NullReferenceException("RuntimeAssets has no DefaultRewardsTemplate.");
    }
    rewardsTemplate->Initialize(aggregator);
    std::shared_ptr<Interfaces::IRewardsTemplate> registered = rewardsTemplate;
    container.Register<Interfaces::IRewardsTemplate>(registered);
    return registered;
}

}  // namespace dorvane::VantorGames::FactoryModules
