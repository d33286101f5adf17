#pragma once
// Traffic among overlay modules: published by the countdown routine; received by OverlayMinimal.
// A small value record: copied on publication, fields set only by the constructors.

#include <cstdint>

#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"

namespace dorvane::VantorGames::CoreModules {

struct OverlayScopeEvent {
    const CoreInterfaces::EventSource eventSource;
    const CoreInterfaces::EventType eventType;

    constexpr OverlayScopeEvent(CoreInterfaces::EventSource givenEventSource,
                                CoreInterfaces::EventType givenEventType) noexcept
        : eventSource(givenEventSource), eventType(givenEventType) {}

    // Ready-made instances.
    static const OverlayScopeEvent invokeInterstitial;
    static const OverlayScopeEvent countdownBeforePause;

    friend constexpr bool operator==(const OverlayScopeEvent&, const OverlayScopeEvent&) noexcept = default;
};

inline constexpr OverlayScopeEvent OverlayScopeEvent::invokeInterstitial{CoreInterfaces::EventSource::Interstitial,
                                                                         CoreInterfaces::EventType::Invoke};
inline constexpr OverlayScopeEvent OverlayScopeEvent::countdownBeforePause{CoreInterfaces::EventSource::Countdown,
                                                                           CoreInterfaces::EventType::BeforePause};

}  // namespace dorvane::VantorGames::CoreModules
