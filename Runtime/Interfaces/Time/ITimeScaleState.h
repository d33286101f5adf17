#pragma once
// The time scale the game asks for. Setting it publishes TimeMasterEvent; the pause
// control applies it to the engine unless a pause is active.

namespace dorvane::VantorGames::Interfaces {

class ITimeScaleState {
public:
    virtual ~ITimeScaleState() = default;

    virtual float Scale() const = 0;  // 1 = real time, 0 = game time stopped; not validated
    virtual void SetScale(float value) = 0;
};

}  // namespace dorvane::VantorGames::Interfaces
