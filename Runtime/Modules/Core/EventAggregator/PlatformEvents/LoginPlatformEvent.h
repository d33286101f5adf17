#pragma once
// A login answer from the web page; nobody receives it in this system.
// A small value record with a read-only property.

#include "Runtime/CoreInterfaces/EventType.h"

namespace dorvane::VantorGames::CoreModules {

class LoginPlatformEvent {
public:
    constexpr explicit LoginPlatformEvent(CoreInterfaces::EventType givenEventType) noexcept
        : eventType(givenEventType) {}

    constexpr CoreInterfaces::EventType EventType() const noexcept { return eventType; }

    friend constexpr bool operator==(const LoginPlatformEvent&, const LoginPlatformEvent&) noexcept = default;

private:
    CoreInterfaces::EventType eventType;
};

}  // namespace dorvane::VantorGames::CoreModules
