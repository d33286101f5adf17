#pragma once
// The audio state the game asked for: published by HostAudio; received by the pause control.
// A small value record: copied on publication, fields set only by the constructors.

#include <cstdint>

namespace dorvane::VantorGames::CoreModules {

struct AudioMasterEvent {
    const float volume;
    const bool pause;

    constexpr AudioMasterEvent(float givenVolume, bool givenPause) noexcept : volume(givenVolume), pause(givenPause) {}

    friend constexpr bool operator==(const AudioMasterEvent&, const AudioMasterEvent&) noexcept = default;
};

}  // namespace dorvane::VantorGames::CoreModules
