#pragma once
// The facade finished construction: published by VantorSDK; received by the language module.
// A small value record: copied on publication, fields set only by the constructors.

#include <cstdint>

#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"

namespace dorvane::VantorGames::CoreModules {

struct RootMasterEvent {
    const CoreInterfaces::EventSource eventSource;
    const CoreInterfaces::EventType eventType;

    constexpr RootMasterEvent(CoreInterfaces::EventSource givenEventSource,
                              CoreInterfaces::EventType givenEventType) noexcept
        : eventSource(givenEventSource), eventType(givenEventType) {}

    // Ready-made instances.
    static const RootMasterEvent constructorSuccess;

    friend constexpr bool operator==(const RootMasterEvent&, const RootMasterEvent&) noexcept = default;
};

inline constexpr RootMasterEvent RootMasterEvent::constructorSuccess{CoreInterfaces::EventSource::Constructor,
                                                                     CoreInterfaces::EventType::Success};

}  // namespace dorvane::VantorGames::CoreModules
