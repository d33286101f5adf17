/*
 * Describes an ads message as a source, a type and two durations, all fixed at construction. Both
 * constructors end in the four-argument one, so the fields are filled in a single place.
 * InvokeCountdown builds the countdown request that carries durations, while the named constants
 * cover messages that need none. A receiver can compare a whole record with a constant or look at
 * the source and type fields separately.
 */
#pragma once
// An ads request or state change: published by AdsWrapper; received by the pause control, the
// countdown and the overlay.
// A small value record: copied on publication, fields set only by the constructors.

#include <cstdint>

#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"

namespace dorvane::VantorGames::CoreModules {

// The const members allow copy construction but rule out assignment, so a variable of this type
// cannot be overwritten with a later event; construct a new record instead.
struct AdsMasterEvent {
    const CoreInterfaces::EventSource eventSource;
    const CoreInterfaces::EventType eventType;
    // Stored exactly as given: the constructors neither clamp nor check the range.
    const std::int32_t warningSeconds;
    const std::int32_t pauseSeconds;

    // Both durations 0.
    constexpr AdsMasterEvent(CoreInterfaces::EventSource givenEventSource,
                             CoreInterfaces::EventType givenEventType) noexcept
        : AdsMasterEvent(givenEventSource, givenEventType, 0, 0) {}
    // The two durations are neighbouring parameters of the same type, so swapping them compiles
    // without complaint; the warning comes first, the pause second.
    constexpr AdsMasterEvent(CoreInterfaces::EventSource givenEventSource, CoreInterfaces::EventType givenEventType,
                             std::int32_t givenWarningSeconds, std::int32_t givenPauseSeconds) noexcept
        : eventSource(givenEventSource),
          eventType(givenEventType),
          warningSeconds(givenWarningSeconds),
          pauseSeconds(givenPauseSeconds) {}

    // (Countdown, Invoke) with the two durations in whole seconds.
    static constexpr AdsMasterEvent InvokeCountdown(std::int32_t warningSeconds, std::int32_t pauseSeconds) noexcept {
        // For example, InvokeCountdown(3, 60) gives Countdown, Invoke, 3 and 60. The short
        // constructor with the same source and type gives 0 and 0, so the two records are not
        // equal.
        return AdsMasterEvent(CoreInterfaces::EventSource::Countdown, CoreInterfaces::EventType::Invoke, warningSeconds,
                              pauseSeconds);
    }

    // Ready-made instances (both durations 0).
    static const AdsMasterEvent invokeInterstitial;
    static const AdsMasterEvent interstitialBegin;
    static const AdsMasterEvent interstitialClose;
    static const AdsMasterEvent interstitialError;
    // Shares the source Countdown with countdownBegin and countdownClose, so only eventType tells
    // an interrupted countdown from a closed one.
    static const AdsMasterEvent interruptCountdown;
    static const AdsMasterEvent countdownBegin;
    static const AdsMasterEvent countdownClose;
    static const AdsMasterEvent invokeRewarded;
    static const AdsMasterEvent rewardedBegin;
    static const AdsMasterEvent rewardedClose;
    static const AdsMasterEvent rewardedError;

    // Compares all four fields, durations included: two countdown requests with 3, 60 and 5, 60
    // differ. To recognise a countdown request whatever its durations, test eventSource and
    // eventType instead.
    friend constexpr bool operator==(const AdsMasterEvent&, const AdsMasterEvent&) noexcept = default;
};

// The struct is still incomplete inside its own body, so the constants are only declared there and
// get their constexpr definitions here. The inline keyword lets several source files include this
// header without duplicate definitions, and constexpr makes the values ready before any run-time
// initialiser runs. A new constant needs both parts.
inline constexpr AdsMasterEvent AdsMasterEvent::invokeInterstitial{CoreInterfaces::EventSource::Interstitial,
                                                                   CoreInterfaces::EventType::Invoke};
inline constexpr AdsMasterEvent AdsMasterEvent::interstitialBegin{CoreInterfaces::EventSource::Interstitial,
                                                                  CoreInterfaces::EventType::Begin};
inline constexpr AdsMasterEvent AdsMasterEvent::interstitialClose{CoreInterfaces::EventSource::Interstitial,
                                                                  CoreInterfaces::EventType::Close};
inline constexpr AdsMasterEvent AdsMasterEvent::interstitialError{CoreInterfaces::EventSource::Interstitial,
                                                                  CoreInterfaces::EventType::Error};
inline constexpr AdsMasterEvent AdsMasterEvent::interruptCountdown{CoreInterfaces::EventSource::Countdown,
                                                                   CoreInterfaces::EventType::Interrupt};
inline constexpr AdsMasterEvent AdsMasterEvent::countdownBegin{CoreInterfaces::EventSource::Countdown,
                                                               CoreInterfaces::EventType::Begin};
inline constexpr AdsMasterEvent AdsMasterEvent::countdownClose{CoreInterfaces::EventSource::Countdown,
                                                               CoreInterfaces::EventType::Close};
inline constexpr AdsMasterEvent AdsMasterEvent::invokeRewarded{CoreInterfaces::EventSource::Rewarded,
                                                               CoreInterfaces::EventType::Invoke};
inline constexpr AdsMasterEvent AdsMasterEvent::rewardedBegin{CoreInterfaces::EventSource::Rewarded,
                                                              CoreInterfaces::EventType::Begin};
inline constexpr AdsMasterEvent AdsMasterEvent::rewardedClose{CoreInterfaces::EventSource::Rewarded,
                                                              CoreInterfaces::EventType::Close};
inline constexpr AdsMasterEvent AdsMasterEvent::rewardedError{CoreInterfaces::EventSource::Rewarded,
                                                              CoreInterfaces::EventType::Error};

}  // namespace dorvane::VantorGames::CoreModules
