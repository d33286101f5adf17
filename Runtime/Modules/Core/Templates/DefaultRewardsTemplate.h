#pragma once
// The rewards template the runtime assets ship: its actions start empty; the game
// adds what it rewards.

#include "Runtime/Interfaces/Ads/IRewardsTemplate.h"
#include "Runtime/Modules/Core/Templates/BaseRewardsTemplate.h"

namespace dorvane::VantorGames::CoreModules {

class DefaultRewardsTemplate final : public BaseRewardsTemplate {
public:
    Interfaces::RewardActions& Actions() override { return actions; }

private:
    Interfaces::RewardActions actions;
};

}  // namespace dorvane::VantorGames::CoreModules
