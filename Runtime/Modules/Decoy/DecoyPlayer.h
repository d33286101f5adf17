#pragma once
// The player service of this system: never signed in, fixed texts; every
// authorization attempt fails through `onError` after logging "InvokeAuthorization is called.".

#include <functional>
#include <memory>
#include <string>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Player/IPlayer.h"

namespace dorvane::VantorGames::DecoyModules {

class DecoyPlayer final : public Interfaces::IPlayer {
public:
    explicit DecoyPlayer(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

    bool IsAuthorized() const override { return false; }
    std::string Name() const override { return "Decoy Player"; }
    std::string Username() const override { return "username"; }
    std::string PlatformId() const override { return "decoy-id"; }
    // A fixed placeholder of 11 characters: "decoy", a hyphen and a five-letter word.
    std::string PlatformToken() const override { return "decoy-token"; }

    void InvokeAuthorization(std::function<void()> onSuccess, std::function<void()> onError) override;

private:
    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

}  // namespace dorvane::VantorGames::DecoyModules
