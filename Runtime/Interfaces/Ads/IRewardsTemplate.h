#pragma once
// Maps reward tags to actions. The composition root loads one template and
// initialises it; only a provider-backed ads module calls GiveReward.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace dorvane::VantorGames::Interfaces {

// From reward tag to the parameterless action that grants it.
using RewardActions = std::map<std::string, std::function<void()>, std::less<>>;

class IRewardsTemplate {
public:
    virtual ~IRewardsTemplate() = default;

    // The template's own map; callers may add actions to it.
    virtual RewardActions& Actions() = 0;
    // Runs the action of `rewardTag`; engine::ArgumentOutOfRangeException when there is none.
    virtual void GiveReward(std::string_view rewardTag) = 0;
};

}  // namespace dorvane::VantorGames::Interfaces
