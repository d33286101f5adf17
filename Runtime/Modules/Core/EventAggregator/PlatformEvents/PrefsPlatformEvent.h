/*
 * Reports the outcome of a remote save operation as a source and type pair. The source separates
 * resolving from writing and the type separates success from error, which gives the four named
 * constants. The event carries no saved data and no error details.
 */
#pragma once
// A remote save answer (write routine, web page) to PrefsWrapper.
// A small value record: copied on publication, fields set only by the constructors.

#include <cstdint>

#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"

namespace dorvane::VantorGames::CoreModules {

// Being made of const fields, a record can be copied but not assigned to.
struct PrefsPlatformEvent {
    const CoreInterfaces::EventSource eventSource;
    const CoreInterfaces::EventType eventType;

    constexpr PrefsPlatformEvent(CoreInterfaces::EventSource givenEventSource,
                                 CoreInterfaces::EventType givenEventType) noexcept
        : eventSource(givenEventSource), eventType(givenEventType) {}

    // Ready-made instances.
    static const PrefsPlatformEvent resolvePrefsSuccess;
    static const PrefsPlatformEvent resolvePrefsError;
    // PrefsMasterEvent has a constant with the same name, source and type, but the structs are
    // unrelated and their records cannot be compared with each other.
    static const PrefsPlatformEvent writePrefsSuccess;
    static const PrefsPlatformEvent writePrefsError;

    // A write error and a resolve error are unequal, since the source counts as well as the type.
    friend constexpr bool operator==(const PrefsPlatformEvent&, const PrefsPlatformEvent&) noexcept = default;
};

// The constexpr definitions need the complete struct, hence their place after it; inline keeps
// them single across source files.
inline constexpr PrefsPlatformEvent PrefsPlatformEvent::resolvePrefsSuccess{CoreInterfaces::EventSource::ResolvePrefs,
                                                                            CoreInterfaces::EventType::Success};
inline constexpr PrefsPlatformEvent PrefsPlatformEvent::resolvePrefsError{CoreInterfaces::EventSource::ResolvePrefs,
                                                                          CoreInterfaces::EventType::Error};
inline constexpr PrefsPlatformEvent PrefsPlatformEvent::writePrefsSuccess{CoreInterfaces::EventSource::WritePrefs,
                                                                          CoreInterfaces::EventType::Success};
inline constexpr PrefsPlatformEvent PrefsPlatformEvent::writePrefsError{CoreInterfaces::EventSource::WritePrefs,
                                                                        CoreInterfaces::EventType::Error};

}  // namespace dorvane::VantorGames::CoreModules
