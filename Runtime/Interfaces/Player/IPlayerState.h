#pragma once
// The signed-in player as the platform knows it.

#include <string>

namespace dorvane::VantorGames::Interfaces {

class IPlayerState {
public:
    virtual ~IPlayerState() = default;

    virtual bool IsAuthorized() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string Username() const = 0;
    virtual std::string PlatformId() const = 0;
    virtual std::string PlatformToken() const = 0;
};

}  // namespace dorvane::VantorGames::Interfaces
