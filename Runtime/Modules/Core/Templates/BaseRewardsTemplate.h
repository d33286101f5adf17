#pragma once
// The rewards template's shared behaviour: a settings asset mapping reward tags to
// actions. The composition root loads it (a custom one from the resources, else the default of
// the runtime assets) and calls Initialize once before anything asks for a reward. An engine
// data asset, so Resources::LoadAll<BaseRewardsTemplate>("VantorSDK") finds custom ones.

#include <memory>
#include <string_view>

#include "Engine/Core/DataAsset.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Ads/IRewardsTemplate.h"

namespace dorvane::VantorGames::CoreModules {

class BaseRewardsTemplate : public engine::DataAsset, public Interfaces::IRewardsTemplate {
public:
    void Initialize(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

    Interfaces::RewardActions& Actions() override = 0;

    // Unknown tag: engine::ArgumentOutOfRangeException "There is no (<tag>) in rewards
    // template." and nothing runs or is logged. Known tag: logs "Invoking reward (<tag>) in
    // rewards template." with the template as source, then runs the tag's action (an empty
    // action runs nothing).
    void GiveReward(std::string_view rewardTag) override;

protected:
    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;  // set by Initialize
};

}  // namespace dorvane::VantorGames::CoreModules
