/*
 * Describes an overlay message as a source, a type and two durations that stay constant after
 * construction. The layout matches AdsMasterEvent, but the types are unrelated, so a record of one
 * cannot be compared with or passed as the other. InvokeCountdown supplies real durations; the
 * named constants leave both at 0.
 */
#pragma once
// A request from the overlay to the ads module: published by OverlayMinimal; received by AdsWrapper.
// A small value record: copied on publication, fields set only by the constructors.

#include <cstdint>

#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"

namespace dorvane::VantorGames::CoreModules {

// Copyable but not assignable, because every field is const.
struct OverlayMasterEvent {
    const CoreInterfaces::EventSource eventSource;
    const CoreInterfaces::EventType eventType;
    const std::int32_t warningSeconds;
    const std::int32_t pauseSeconds;

    // Both durations 0.
    constexpr OverlayMasterEvent(CoreInterfaces::EventSource givenEventSource,
                                 CoreInterfaces::EventType givenEventType) noexcept
        : OverlayMasterEvent(givenEventSource, givenEventType, 0, 0) {}
    // The shorter constructor delegates here with zeros. Both durations have the same type, so the
    // compiler cannot catch a swapped pair.
    constexpr OverlayMasterEvent(CoreInterfaces::EventSource givenEventSource, CoreInterfaces::EventType givenEventType,
                                 std::int32_t givenWarningSeconds, std::int32_t givenPauseSeconds) noexcept
        : eventSource(givenEventSource),
          eventType(givenEventType),
          warningSeconds(givenWarningSeconds),
          pauseSeconds(givenPauseSeconds) {}

    // (Countdown, Invoke) with the two durations in whole seconds.
    static constexpr OverlayMasterEvent InvokeCountdown(std::int32_t warningSeconds,
                                                        std::int32_t pauseSeconds) noexcept {
        // For example, InvokeCountdown(5, 30) stores 5 in warningSeconds and 30 in pauseSeconds,
        // with no range check on either.
        return OverlayMasterEvent(CoreInterfaces::EventSource::Countdown, CoreInterfaces::EventType::Invoke,
                                  warningSeconds, pauseSeconds);
    }

    // Ready-made instances (both durations 0).
    static const OverlayMasterEvent interstitialLoading;
    // The two pause constants and InvokeCountdown all use the source Countdown, so a receiver has
    // to read eventType to tell them apart.
    static const OverlayMasterEvent countdownBeforePause;
    static const OverlayMasterEvent countdownAfterPause;
    static const OverlayMasterEvent rewardedLoading;

    // The durations take part in equality, so a record from InvokeCountdown matches another only
    // when both numbers agree too.
    friend constexpr bool operator==(const OverlayMasterEvent&, const OverlayMasterEvent&) noexcept = default;
};

// Defined after the struct because its type must be complete before a constexpr object of it can
// exist; inline permits the definition in a header.
inline constexpr OverlayMasterEvent OverlayMasterEvent::interstitialLoading{CoreInterfaces::EventSource::Interstitial,
                                                                            CoreInterfaces::EventType::Loading};
inline constexpr OverlayMasterEvent OverlayMasterEvent::countdownBeforePause{CoreInterfaces::EventSource::Countdown,
                                                                             CoreInterfaces::EventType::BeforePause};
inline constexpr OverlayMasterEvent OverlayMasterEvent::countdownAfterPause{CoreInterfaces::EventSource::Countdown,
                                                                            CoreInterfaces::EventType::AfterPause};
inline constexpr OverlayMasterEvent OverlayMasterEvent::rewardedLoading{CoreInterfaces::EventSource::Rewarded,
                                                                        CoreInterfaces::EventType::Loading};

}  // namespace dorvane::VantorGames::CoreModules
