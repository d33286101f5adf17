#pragma once
// Reports when gameplay starts and stops.

namespace dorvane::VantorGames::Interfaces {

class IGameplayReporter {
public:
    virtual ~IGameplayReporter() = default;

    virtual void GameplayStart() = 0;
    virtual void GameplayStop() = 0;
};

}  // namespace dorvane::VantorGames::Interfaces
