#pragma once
// A prefs container asks its store to write: published by PrefsContainerWrapper; received by
// PrefsWrapper.
// A small value record: copied on publication, fields set only by the constructors.

#include <cstdint>

#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"

namespace dorvane::VantorGames::CoreModules {

struct PrefsScopeEvent {
    const CoreInterfaces::EventSource eventSource;
    const CoreInterfaces::EventType eventType;

    constexpr PrefsScopeEvent(CoreInterfaces::EventSource givenEventSource,
                              CoreInterfaces::EventType givenEventType) noexcept
        : eventSource(givenEventSource), eventType(givenEventType) {}

    // Ready-made instances.
    static const PrefsScopeEvent writePrefsRequest;

    friend constexpr bool operator==(const PrefsScopeEvent&, const PrefsScopeEvent&) noexcept = default;
};

inline constexpr PrefsScopeEvent PrefsScopeEvent::writePrefsRequest{CoreInterfaces::EventSource::WritePrefs,
                                                                    CoreInterfaces::EventType::Request};

}  // namespace dorvane::VantorGames::CoreModules
