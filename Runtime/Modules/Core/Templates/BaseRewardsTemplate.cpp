/*
 * Turns a reward tag into a call of the action stored under it in the map that the derived
 * template's Actions() supplies, with a log line published first. Initialize must come before the
 * first known tag.
 */
#include "Runtime/Modules/Core/Templates/BaseRewardsTemplate.h"

#include <functional>
#include <string>
#include <utility>

#include "Engine/Core/Exceptions.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"

namespace dorvane::VantorGames::CoreModules {

void BaseRewardsTemplate::Initialize(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator) {
    eventAggregator = std::move(aggregator);
}

void BaseRewardsTemplate::GiveReward(std::string_view rewardTag) {
    Interfaces::RewardActions& actions = Actions();
    const auto found = actions.find(rewardTag);
    if (found == actions.end())
        throw engine::ArgumentOutOfRangeException("There is no (" + std::string(rewardTag) + ") in rewards template.");
    // Comes after the lookup, so an unknown tag is reported as unknown even before Initialize.
    if (!eventAggregator) throw engine::NullReferenceException("The rewards template was used before Initialize.");
    eventAggregator->Publish(LoggerSharedEvent::CreateMessage(
        this, "Invoking reward (" + std::string(rewardTag) + ") in rewards template."));
    // A copy: the action may change the map (for example replace its own entry).
    const std::function<void()> action = found->second;
    // Calling an empty std::function would throw std::bad_function_call.
    if (action) action();
}

}  // namespace dorvane::VantorGames::CoreModules
