#pragma once
// The audio state the game asks for. Setting a value publishes it to the pause
// control, which applies it to the engine's listener unless a pause is active.

namespace dorvane::VantorGames::Interfaces {

class IAudioState {
public:
    virtual ~IAudioState() = default;

    virtual float Volume() const = 0;  // listener volume, 1 = full; not clamped
    virtual void SetVolume(float value) = 0;
    virtual bool Pause() const = 0;  // listener pause
    virtual void SetPause(bool value) = 0;
};

}  // namespace dorvane::VantorGames::Interfaces
