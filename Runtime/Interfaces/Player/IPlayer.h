#pragma once
// The player service handed out as VantorSDK::Player.

#include <functional>

#include "Runtime/Interfaces/Player/IPlayerState.h"

namespace dorvane::VantorGames::Interfaces {

class IPlayer : public IPlayerState {
public:
    // Exactly one callback is answered; either may be empty.
    virtual void InvokeAuthorization(std::function<void()> onSuccess, std::function<void()> onError) = 0;
};

}  // namespace dorvane::VantorGames::Interfaces
