#pragma once
// The game-ready report of this system: logs "GameIsReady called." per call.

#include <memory>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Analytics/IGameReady.h"

namespace dorvane::VantorGames::DecoyModules {

class DecoyGameReady final : public Interfaces::IGameReady {
public:
    explicit DecoyGameReady(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

    void GameIsReady() override;

private:
    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

}  // namespace dorvane::VantorGames::DecoyModules
