#pragma once
// One platform profile: which provider serves each service. Namespace
// CoreInterfaces; the file sits with the Interfaces library because it names
// the provider enumerations of that library (the library graph stays one-way:
// grell_sdk_interfaces -> grell_sdk_core_interfaces).
//
// Properties in slot order, then the two override operations (used only by a store build step).
// Member functions named like their types, as the service defines them; inside the class the types
// are therefore spelled with their namespace.

#include <string>

#include "Runtime/CoreInterfaces/DecompressionFallbackType.h"
#include "Runtime/CoreInterfaces/LoggerProvider.h"
#include "Runtime/CoreInterfaces/OverlayMode.h"
#include "Runtime/CoreInterfaces/PauseEventsProvider.h"
#include "Runtime/Interfaces/Ads/AdsProvider.h"
#include "Runtime/Interfaces/Analytics/EventsReporterProvider.h"
#include "Runtime/Interfaces/Analytics/GameReadyProvider.h"
#include "Runtime/Interfaces/Analytics/GameplayReporterProvider.h"
#include "Runtime/Interfaces/Audio/AudioProvider.h"
#include "Runtime/Interfaces/Device/DeviceBrowserProvider.h"
#include "Runtime/Interfaces/Device/DeviceCursorProvider.h"
#include "Runtime/Interfaces/Device/DeviceInfoProvider.h"
#include "Runtime/Interfaces/Flags/FlagsProvider.h"
#include "Runtime/Interfaces/Language/LanguageProvider.h"
#include "Runtime/Interfaces/Platform/PlatformProvider.h"
#include "Runtime/Interfaces/Platform/PlatformType.h"
#include "Runtime/Interfaces/Player/PlayerProvider.h"
#include "Runtime/Interfaces/Prefs/PrefsProvider.h"
#include "Runtime/Interfaces/Remote/AddressablesProvider.h"
#include "Runtime/Interfaces/Socials/SocialsProvider.h"
#include "Runtime/Interfaces/Time/DateTimeProvider.h"
#include "Runtime/Interfaces/Time/TimeScaleProvider.h"

namespace dorvane::VantorGames::CoreInterfaces {

class IPlatformMapping {
public:
    virtual ~IPlatformMapping() = default;

    /* 1 */ virtual Interfaces::PlatformType PlatformType() const = 0;
    /* 2 */ virtual Interfaces::AdsProvider AdsProvider() const = 0;
    /* 3 */ virtual Interfaces::AudioProvider AudioProvider() const = 0;
    /* 4 */ virtual Interfaces::FlagsProvider FlagsProvider() const = 0;
    /* 5 */ virtual Interfaces::LanguageProvider LanguageProvider() const = 0;
    /* 6 */ virtual Interfaces::PlatformProvider PlatformProvider() const = 0;
    /* 7 */ virtual Interfaces::PlayerProvider PlayerProvider() const = 0;
    /* 8 */ virtual Interfaces::PrefsProvider PrefsProvider() const = 0;
    /* 9 */ virtual Interfaces::SocialsProvider SocialsProvider() const = 0;
    /* 10 */ virtual Interfaces::GameReadyProvider GameReadyProvider() const = 0;
    /* 11 */ virtual Interfaces::EventsReporterProvider EventsReporterProvider() const = 0;
    /* 12 */ virtual Interfaces::GameplayReporterProvider GameplayReporterProvider() const = 0;
    /* 13 */ virtual Interfaces::DeviceInfoProvider DeviceInfoProvider() const = 0;
    /* 14 */ virtual Interfaces::DeviceCursorProvider DeviceCursorProvider() const = 0;
    /* 15 */ virtual Interfaces::DeviceBrowserProvider DeviceBrowserProvider() const = 0;
    /* 16 */ virtual Interfaces::AddressablesProvider AddressablesProvider() const = 0;
    /* 17 */ virtual Interfaces::TimeScaleProvider TimeScaleProvider() const = 0;
    /* 18 */ virtual Interfaces::DateTimeProvider DateTimeProvider() const = 0;
    /* 19 */ virtual CoreInterfaces::LoggerProvider LoggerProvider() const = 0;
    /* 20 */ virtual CoreInterfaces::PauseEventsProvider PauseEventsProvider() const = 0;
    /* 21 */ virtual CoreInterfaces::OverlayMode OverlayMode() const = 0;
    /* 22 */ virtual std::string WrapperScript() const = 0;
    /* 23 */ virtual bool DecompressionFallback() const = 0;

    virtual void OverrideAds(Interfaces::AdsProvider adsProvider) = 0;
    virtual void OverrideEventsReporter(Interfaces::EventsReporterProvider eventsReporterProvider) = 0;
};

}  // namespace dorvane::VantorGames::CoreInterfaces
