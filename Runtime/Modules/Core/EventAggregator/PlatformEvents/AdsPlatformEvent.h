/*
 * Reports an ad result as a pair: the source says which kind of ad, the type says what happened to
 * it. No other data travels with the event, so nothing in it tells one rewarded ad from another.
 * The named constants give the pairs for both kinds of ad, and equality looks at both halves.
 */
#pragma once
// An ad result from the platform side (overlay, pop-ups, web page) to AdsWrapper.
// A small value record: copied on publication, fields set only by the constructors.

#include <cstdint>

#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"

namespace dorvane::VantorGames::CoreModules {

// The const fields allow copying but not assignment, so a stored event cannot be replaced in
// place.
struct AdsPlatformEvent {
    const CoreInterfaces::EventSource eventSource;
    const CoreInterfaces::EventType eventType;

    // Accepts any source and type, including pairs that have no named constant below, so a
    // receiver cannot assume it gets one of the constants.
    constexpr AdsPlatformEvent(CoreInterfaces::EventSource givenEventSource,
                               CoreInterfaces::EventType givenEventType) noexcept
        : eventSource(givenEventSource), eventType(givenEventType) {}

    // Ready-made instances.
    static const AdsPlatformEvent interstitialBegin;
    static const AdsPlatformEvent interstitialClose;
    static const AdsPlatformEvent interstitialError;
    static const AdsPlatformEvent rewardedBegin;
    // Success and Close are separate events for a rewarded ad, so code that reacts to
    // rewardedClose alone cannot tell from that event whether a success was reported.
    // Interstitials have no success constant.
    static const AdsPlatformEvent rewardedSuccess;
    static const AdsPlatformEvent rewardedClose;
    static const AdsPlatformEvent rewardedError;

    // Both fields must match: interstitialClose and rewardedClose share the type Close but differ
    // in source, so they are unequal.
    friend constexpr bool operator==(const AdsPlatformEvent&, const AdsPlatformEvent&) noexcept = default;
};

// These definitions follow the struct because it is incomplete within its own body; each needs its
// matching declaration above.
inline constexpr AdsPlatformEvent AdsPlatformEvent::interstitialBegin{CoreInterfaces::EventSource::Interstitial,
                                                                      CoreInterfaces::EventType::Begin};
inline constexpr AdsPlatformEvent AdsPlatformEvent::interstitialClose{CoreInterfaces::EventSource::Interstitial,
                                                                      CoreInterfaces::EventType::Close};
inline constexpr AdsPlatformEvent AdsPlatformEvent::interstitialError{CoreInterfaces::EventSource::Interstitial,
                                                                      CoreInterfaces::EventType::Error};
inline constexpr AdsPlatformEvent AdsPlatformEvent::rewardedBegin{CoreInterfaces::EventSource::Rewarded,
                                                                  CoreInterfaces::EventType::Begin};
inline constexpr AdsPlatformEvent AdsPlatformEvent::rewardedSuccess{CoreInterfaces::EventSource::Rewarded,
                                                                    CoreInterfaces::EventType::Success};
inline constexpr AdsPlatformEvent AdsPlatformEvent::rewardedClose{CoreInterfaces::EventSource::Rewarded,
                                                                  CoreInterfaces::EventType::Close};
inline constexpr AdsPlatformEvent AdsPlatformEvent::rewardedError{CoreInterfaces::EventSource::Rewarded,
                                                                  CoreInterfaces::EventType::Error};

}  // namespace dorvane::VantorGames::CoreModules
