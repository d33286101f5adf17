#pragma once
// The time scale the game asked for: published by HostTimeScale; received by the pause control.
// A small value record: copied on publication, fields set only by the constructors.

#include <cstdint>

namespace dorvane::VantorGames::CoreModules {

struct TimeMasterEvent {
    const float scale;

    constexpr explicit TimeMasterEvent(float givenScale) noexcept : scale(givenScale) {}

    friend constexpr bool operator==(const TimeMasterEvent&, const TimeMasterEvent&) noexcept = default;
};

}  // namespace dorvane::VantorGames::CoreModules
