/*
 * Stores one platform's provider choices in public fields and exposes the same data in two ways:
 * as typed getters for code holding the interface, and as named entries for a field visitor. A
 * setting therefore appears in three places, the field, its getter and its line in VisitFields,
 * and these have to be kept in step by hand. The getters read the fields on each call and cache
 * nothing, so a value written by a loader or by one of the override operations shows up in the
 * next read.
 */
#pragma once
// One platform profile, a data asset: which provider serves each service on one
// platform. Every value defaults to zero or empty.
//
// The fields are what the asset file holds (the loader and tests write them); code reads the
// profile through IPlatformMapping, where every property is read-only. Only a store build step
// calls the two override operations.

#include <string>

#include "Engine/Core/DataAsset.h"
#include "Engine/Core/Fields.h"
#include "Runtime/Interfaces/Platform/IPlatformMapping.h"
namespace dorvane::VantorGames::CoreModules {

// RuntimeAssets keeps these objects by shared pointer and hands the same object out as an
// IPlatformMapping, not a copy. A change made through one holder is therefore seen by all the
// others.
class PlatformMapping final : public engine::DataAsset, public CoreInterfaces::IPlatformMapping {
public:
    // The empty braces matter: without them an enum member of a default-constructed profile would
    // hold an indeterminate value. The getters below reuse the names of the types, so inside this
    // class a bare PlatformType means the method; the namespace prefix is what selects the type.
    Interfaces::PlatformType platformType{};
    Interfaces::AdsProvider adsProvider{};
    Interfaces::AudioProvider audioProvider{};
    Interfaces::FlagsProvider flagsProvider{};
    Interfaces::LanguageProvider languageProvider{};
    Interfaces::PlatformProvider platformProvider{};
    Interfaces::PlayerProvider playerProvider{};
    Interfaces::PrefsProvider prefsProvider{};
    Interfaces::SocialsProvider socialsProvider{};
    Interfaces::GameReadyProvider gameReadyProvider{};
    Interfaces::EventsReporterProvider eventsReporterProvider{};
    Interfaces::GameplayReporterProvider gameplayReporterProvider{};
    Interfaces::DeviceInfoProvider deviceInfoProvider{};
    Interfaces::DeviceCursorProvider deviceCursorProvider{};
    Interfaces::DeviceBrowserProvider deviceBrowserProvider{};
    Interfaces::AddressablesProvider addressablesProvider{};
    Interfaces::TimeScaleProvider timeScaleProvider{};
    Interfaces::DateTimeProvider dateTimeProvider{};
    CoreInterfaces::LoggerProvider loggerProvider{};
    CoreInterfaces::PauseEventsProvider pauseEventsProvider{};
    CoreInterfaces::OverlayMode overlayMode{};
    std::string wrapperScript;
    bool decompressionFallback = false;

    // RuntimeAssets::GetPlatformMapping compares this value with the requested platform. If two
    // profiles in its list carry the same type, the later one is never chosen by that search.
    Interfaces::PlatformType PlatformType() const override { return platformType; }
    Interfaces::AdsProvider AdsProvider() const override { return adsProvider; }
    Interfaces::AudioProvider AudioProvider() const override { return audioProvider; }
    Interfaces::FlagsProvider FlagsProvider() const override { return flagsProvider; }
    Interfaces::LanguageProvider LanguageProvider() const override { return languageProvider; }
    Interfaces::PlatformProvider PlatformProvider() const override { return platformProvider; }
    Interfaces::PlayerProvider PlayerProvider() const override { return playerProvider; }
    Interfaces::PrefsProvider PrefsProvider() const override { return prefsProvider; }
    Interfaces::SocialsProvider SocialsProvider() const override { return socialsProvider; }
    Interfaces::GameReadyProvider GameReadyProvider() const override { return gameReadyProvider; }
    Interfaces::EventsReporterProvider EventsReporterProvider() const override { return eventsReporterProvider; }
    Interfaces::GameplayReporterProvider GameplayReporterProvider() const override { return gameplayReporterProvider; }
    Interfaces::DeviceInfoProvider DeviceInfoProvider() const override { return deviceInfoProvider; }
    Interfaces::DeviceCursorProvider DeviceCursorProvider() const override { return deviceCursorProvider; }
    Interfaces::DeviceBrowserProvider DeviceBrowserProvider() const override { return deviceBrowserProvider; }
    Interfaces::AddressablesProvider AddressablesProvider() const override { return addressablesProvider; }
    Interfaces::TimeScaleProvider TimeScaleProvider() const override { return timeScaleProvider; }
    Interfaces::DateTimeProvider DateTimeProvider() const override { return dateTimeProvider; }
    CoreInterfaces::LoggerProvider LoggerProvider() const override { return loggerProvider; }
    CoreInterfaces::PauseEventsProvider PauseEventsProvider() const override { return pauseEventsProvider; }
    CoreInterfaces::OverlayMode OverlayMode() const override { return overlayMode; }
    // Returns a copy, so the caller's text stays as it was if the field is changed afterwards.
    std::string WrapperScript() const override { return wrapperScript; }
    bool DecompressionFallback() const override { return decompressionFallback; }

    // Replaces the authored choice in place and keeps no record of the old one. VisitFields passes
    // this same field, so a visitor that runs after the call meets the overriding value.
    void OverrideAds(Interfaces::AdsProvider value) override { adsProvider = value; }
    // Works like OverrideAds but on the events reporter alone; neither call touches the other's
    // field or the platform type.
    void OverrideEventsReporter(Interfaces::EventsReporterProvider value) override { eventsReporterProvider = value; }

    // The data-file fields, under the names above.
    void VisitFields(engine::FieldVisitor& visitor) override {
        // The visitor receives the members themselves, not the getters' results, so one that takes
        // them by reference can fill them in. The quoted names are the keys of the data file:
        // renaming a member in C++ is harmless to existing data as long as its string stays the
        // same.
        visitor.Field("platformType", platformType);
        visitor.Field("adsProvider", adsProvider);
        visitor.Field("audioProvider", audioProvider);
        visitor.Field("flagsProvider", flagsProvider);
        visitor.Field("languageProvider", languageProvider);
        visitor.Field("platformProvider", platformProvider);
        visitor.Field("playerProvider", playerProvider);
        visitor.Field("prefsProvider", prefsProvider);
        visitor.Field("socialsProvider", socialsProvider);
        visitor.Field("gameReadyProvider", gameReadyProvider);
        visitor.Field("eventsReporterProvider", eventsReporterProvider);
        visitor.Field("gameplayReporterProvider", gameplayReporterProvider);
        visitor.Field("deviceInfoProvider", deviceInfoProvider);
        visitor.Field("deviceCursorProvider", deviceCursorProvider);
        visitor.Field("deviceBrowserProvider", deviceBrowserProvider);
        visitor.Field("addressablesProvider", addressablesProvider);
        visitor.Field("timeScaleProvider", timeScaleProvider);
        visitor.Field("dateTimeProvider", dateTimeProvider);
        visitor.Field("loggerProvider", loggerProvider);
        visitor.Field("pauseEventsProvider", pauseEventsProvider);
        visitor.Field("overlayMode", overlayMode);
        // This text and the flag after it are the entries that are not enums, so the visitor has
        // to accept a string and a bool as well.
        visitor.Field("wrapperScript", wrapperScript);
        visitor.Field("decompressionFallback", decompressionFallback);
    }
};

}  // namespace dorvane::VantorGames::CoreModules
