#pragma once
// Tells the platform that the game has loaded and can be played.

namespace dorvane::VantorGames::Interfaces {

class IGameReady {
public:
    virtual ~IGameReady() = default;

    virtual void GameIsReady() = 0;
};

}  // namespace dorvane::VantorGames::Interfaces
