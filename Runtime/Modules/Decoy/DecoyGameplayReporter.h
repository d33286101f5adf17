#pragma once
// The gameplay reporter of this system: logs "GameplayStart called." and
// "GameplayStop called.".

#include <memory>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Analytics/IGameplayReporter.h"

namespace dorvane::VantorGames::DecoyModules {

class DecoyGameplayReporter final : public Interfaces::IGameplayReporter {
public:
    explicit DecoyGameplayReporter(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

    void GameplayStart() override;
    void GameplayStop() override;

private:
    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

}  // namespace dorvane::VantorGames::DecoyModules
