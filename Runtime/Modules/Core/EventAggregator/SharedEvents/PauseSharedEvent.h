#pragma once
// A pause request (true) or its withdrawal (false) by one source; any module may publish it, the
// pause control receives it.
// A small value record: copied on publication, fields set only by the constructors.

#include <cstdint>

#include "Runtime/CoreInterfaces/EventSource.h"

namespace dorvane::VantorGames::CoreModules {

struct PauseSharedEvent {
    const CoreInterfaces::EventSource eventSource;
    const bool pauseValue;

    constexpr PauseSharedEvent(CoreInterfaces::EventSource givenEventSource, bool givenPauseValue) noexcept
        : eventSource(givenEventSource), pauseValue(givenPauseValue) {}

    static constexpr PauseSharedEvent CreatePauseValue(CoreInterfaces::EventSource eventSource,
                                                       bool pauseValue) noexcept {
        return PauseSharedEvent(eventSource, pauseValue);
    }

    friend constexpr bool operator==(const PauseSharedEvent&, const PauseSharedEvent&) noexcept = default;
};

}  // namespace dorvane::VantorGames::CoreModules
