#pragma once
// A prefs state change; nobody publishes or receives it in this system.
// A small value record: copied on publication, fields set only by the constructors.

#include <cstdint>

#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"

namespace dorvane::VantorGames::CoreModules {

struct PrefsMasterEvent {
    const CoreInterfaces::EventSource eventSource;
    const CoreInterfaces::EventType eventType;

    constexpr PrefsMasterEvent(CoreInterfaces::EventSource givenEventSource,
                               CoreInterfaces::EventType givenEventType) noexcept
        : eventSource(givenEventSource), eventType(givenEventType) {}

    // Ready-made instances.
    static const PrefsMasterEvent writePrefsSuccess;

    friend constexpr bool operator==(const PrefsMasterEvent&, const PrefsMasterEvent&) noexcept = default;
};

inline constexpr PrefsMasterEvent PrefsMasterEvent::writePrefsSuccess{CoreInterfaces::EventSource::WritePrefs,
                                                                      CoreInterfaces::EventType::Success};

}  // namespace dorvane::VantorGames::CoreModules
