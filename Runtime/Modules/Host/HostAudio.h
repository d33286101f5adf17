#pragma once
// The audio service on the engine's audio listener. It never touches the listener itself: it
// records what the game asks for, logs it and publishes AudioMasterEvent (volume, pause), which
// the pause control applies unless a pause is active. Every set logs and publishes, changed or
// not. The constructor captures the listener's volume and pause once; later engine changes by
// other code are not seen by the getters.

#include <memory>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Audio/IAudio.h"

namespace dorvane::VantorGames::HostModules {

class HostAudio final : public Interfaces::IAudio {
public:
    explicit HostAudio(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

    float Volume() const override { return volume; }
    void SetVolume(float value) override;  // logs "Audio volume set to {0}."
    bool Pause() const override { return pause; }
    void SetPause(bool value) override;  // logs "Audio pause set to {0}."

private:
    float volume = 1.0f;
    bool pause = false;
    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

}  // namespace dorvane::VantorGames::HostModules
