// Settings assets: profile lookup, defaults of a new asset, the override operations.

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"

#include <memory>

#include "Engine/Core/JsonFields.h"
#include "Engine/Core/Resources.h"
#include "Runtime/Modules/Core/BuildPipeline/BootstrapSettings.h"
#include "Runtime/Modules/Core/BuildPipeline/PlatformMapping.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeAssets.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeSettings.h"
#include "Runtime/Modules/Core/CoreModulesTypes.h"

namespace CI = dorvane::VantorGames::CoreInterfaces;
namespace CM = dorvane::VantorGames::CoreModules;
namespace IF = dorvane::VantorGames::Interfaces;

namespace {
// Sets just the platform and ads provider; the other fields keep the defaults of a new mapping.
// Each call makes a separate object, so the tests that compare the returned pointers check which
// profile was picked, not whether two profiles look alike.
std::shared_ptr<CM::PlatformMapping> Profile(IF::PlatformType type, IF::AdsProvider ads = IF::AdsProvider::None) {
    auto profile = std::make_shared<CM::PlatformMapping>();
    profile->platformType = type;
    profile->adsProvider = ads;
    return profile;
}
}  // namespace

TEST(RuntimeAssets, ReturnsTheProfileOfThePlatformElseTheFirst) {
    CM::RuntimeAssets assets;
    auto yandex = Profile(IF::PlatformType::Web_YandexGames);
    auto unknown = Profile(IF::PlatformType::Unknown);
    assets.platformProfiles = {yandex, unknown};
    // The wanted profile stands second, so this passes only if an exact match beats the first
    // entry.
    EXPECT_EQ(assets.GetPlatformMapping(IF::PlatformType::Unknown), unknown);
    // No profile is for Android_Generic, so the lookup falls back to index 0, which is yandex. The
    // profile marked Unknown does not act as a catch-all: it would have to stand first to be the
    // fallback.
    EXPECT_EQ(assets.GetPlatformMapping(IF::PlatformType::Android_Generic), yandex);
    EXPECT_EQ(assets.GetPlatformMapping(IF::PlatformType::Web_YandexGames), yandex);
}

// Both profiles carry the same platform and differ only in their ads provider, which therefore
// shows which one was picked. Poki at index 0 hides Y8 at index 1, so list order matters when a
// platform appears twice.
TEST(RuntimeAssets, TheFirstMatchingProfileWins) {
    CM::RuntimeAssets assets;
    auto first = Profile(IF::PlatformType::Unknown, IF::AdsProvider::Poki);
    auto second = Profile(IF::PlatformType::Unknown, IF::AdsProvider::Y8);
    assets.platformProfiles = {first, second};
    EXPECT_EQ(assets.GetPlatformMapping(IF::PlatformType::Unknown)->AdsProvider(), IF::AdsProvider::Poki);
}

TEST(RuntimeAssets, AnEmptyProfileListHasNoAnswer) {
    CM::RuntimeAssets assets;
    EXPECT_THROW(assets.GetPlatformMapping(IF::PlatformType::Unknown), engine::InvalidOperationException);
    // A list with one null entry is not empty, yet it ends in the same error: a null entry neither
    // matches a platform nor serves as the fallback.
    assets.platformProfiles = {nullptr};
    EXPECT_THROW(assets.GetPlatformMapping(IF::PlatformType::Unknown), engine::InvalidOperationException);
}

TEST(BootstrapSettings, AsksItsRuntimeAssets) {
    CM::BootstrapSettings settings;
    // A new object has no runtime assets, and asking it for a mapping raises
    // NullReferenceException. That differs from the InvalidOperationException raised by assets
    // that exist but hold no usable profile.
    EXPECT_THROW(settings.GetPlatformMapping(IF::PlatformType::Unknown), engine::NullReferenceException);
    auto assets = std::make_shared<CM::RuntimeAssets>();
    auto web = Profile(IF::PlatformType::Web_Generic);
    auto unknown = Profile(IF::PlatformType::Unknown);
    assets->platformProfiles = {web, unknown};
    settings.runtimeAssets = assets;
    // The web profile comes first, so getting the second one shows that the requested platform was
    // passed on to the assets.
    EXPECT_EQ(settings.GetPlatformMapping(IF::PlatformType::Unknown), unknown);
    // GetActiveMapping uses RuntimePlatform (Unknown by default).
    EXPECT_EQ(settings.RuntimePlatform(), IF::PlatformType::Unknown);
    EXPECT_EQ(settings.GetActiveMapping(), unknown);
    // The active mapping follows the field's current value: after this change the same call
    // returns web instead of unknown, so an earlier answer must not be kept.
    settings.runtimePlatform = IF::PlatformType::Web_Generic;
    EXPECT_EQ(settings.GetActiveMapping(), web);
}

TEST(BootstrapSettings, DefaultsAreZero) {
    // The object is const, so the getters read below must stay callable on a const instance.
    const CM::BootstrapSettings settings;
    EXPECT_EQ(settings.RuntimeAssets(), nullptr);
    EXPECT_EQ(settings.AndroidAdsProvider(), IF::AndroidAdsProvider::None);
    EXPECT_EQ(settings.AndroidEventsReporterProvider(), IF::AndroidEventsReporterProvider::None);
    EXPECT_EQ(settings.IOSAdsProvider(), IF::IOSAdsProvider::None);
    EXPECT_EQ(settings.IOSEventsReporterProvider(), IF::IOSEventsReporterProvider::None);
}

TEST(PlatformMapping, DefaultsAreZeroAndNamesPrintForTheStartUpLog) {
    const CM::PlatformMapping mapping;
    // Reads through the const interface, so the getters must be const members of IPlatformMapping
    // and not just of the concrete class.
    const CI::IPlatformMapping& profile = mapping;
    EXPECT_EQ(profile.PlatformType(), IF::PlatformType::Unknown);
    EXPECT_EQ(profile.AdsProvider(), IF::AdsProvider::None);
    EXPECT_EQ(profile.LoggerProvider(), CI::LoggerProvider::None);
    EXPECT_EQ(profile.PauseEventsProvider(), CI::PauseEventsProvider::None);
    // Not every default is called None: the overlay starts as Minimal, language and prefs as Host.
    // Comparing with None is therefore no general way to find a field nobody set.
    EXPECT_EQ(profile.OverlayMode(), CI::OverlayMode::Minimal);
    EXPECT_EQ(profile.LanguageProvider(), IF::LanguageProvider::Host);
    EXPECT_EQ(profile.PrefsProvider(), IF::PrefsProvider::Host);
    EXPECT_EQ(profile.WrapperScript(), "");
    EXPECT_FALSE(profile.DecompressionFallback());
    // The name is joined into a sentence as the log would do it, so renaming the enum member Host
    // would change the printed text and fail here.
    EXPECT_EQ("Audio by " + engine::EnumName(profile.AudioProvider()) + ".", "Audio by Host.");
    EXPECT_EQ(engine::EnumName(profile.TimeScaleProvider()), "Host");
    EXPECT_EQ(engine::EnumName(profile.DateTimeProvider()), "Host");
    EXPECT_EQ(engine::EnumName(profile.GameReadyProvider()), "None");
}

TEST(PlatformMapping, OverridesReplaceTheTwoProviders) {
    CM::PlatformMapping mapping;
    // The reference is non-const because an override changes the profile itself; the ordinary
    // getters then return the new values.
    CI::IPlatformMapping& profile = mapping;
    profile.OverrideAds(IF::AdsProvider::AdMob);
    profile.OverrideEventsReporter(IF::EventsReporterProvider::Firebase);
    EXPECT_EQ(profile.AdsProvider(), IF::AdsProvider::AdMob);
    EXPECT_EQ(profile.EventsReporterProvider(), IF::EventsReporterProvider::Firebase);
}

TEST(RuntimeSettings, ANewAssetHasTheListedDefaults) {
    const CM::RuntimeSettings settings;
    // The tag list and the three flags after it are defaults that plain zero initialisation would
    // not give: one "json-data" entry and three times true. They have to be set explicitly when a
    // field is added or moved.
    EXPECT_EQ(settings.PrefsContainerTags(), (std::vector<std::string>{"json-data"}));
    EXPECT_TRUE(settings.PausePopupAfterCountdown());
    EXPECT_TRUE(settings.EditorLogger());
    EXPECT_TRUE(settings.GoogleAdsTest());
    EXPECT_FALSE(settings.DebugMode());
    EXPECT_FALSE(settings.EditorAdsError());
    EXPECT_FALSE(settings.EditorAdblockDetected());
    EXPECT_FALSE(settings.EditorDeviceIsMobile());
    EXPECT_FALSE(settings.YandexGamesDomainSDK());
    EXPECT_EQ(settings.RotationLockType(), CI::RotationLockType::None);
    EXPECT_EQ(settings.LanguageType(), IF::LanguageType::English);
    EXPECT_EQ(settings.EditorDeviceType(), IF::DeviceType::Unknown);
    EXPECT_EQ(settings.DecompressionFallbackType(), CI::DecompressionFallbackType::Automatic);
    EXPECT_EQ(settings.MobileAspectRatioX(), 0);
    EXPECT_EQ(settings.MobileAspectRatioY(), 0);
    EXPECT_EQ(settings.DesktopAspectRatioX(), 0);
    EXPECT_EQ(settings.DesktopAspectRatioY(), 0);
    EXPECT_EQ(settings.WebIcon(), nullptr);
    EXPECT_EQ(settings.WebBackground(), nullptr);
    // Taking the address of a getter's result compiles only because these getters return
    // references to strings. A getter changed to return by value would break this list. The
    // pointers stay valid because settings outlives the loop.
    for (const std::string* text : {&settings.WebBuildsFolder(),
                                    &settings.WebBuildsName(),
                                    &settings.GamePushProjectId(),
                                    &settings.GamePushToken(),
                                    &settings.YandexGameId(),
                                    &settings.YandexBannerId(),
                                    &settings.YandexInterstitialDesktopId(),
                                    &settings.YandexInterstitialMobileId(),
                                    &settings.YandexRewardedDesktopId(),
                                    &settings.YandexRewardedMobileId(),
                                    &settings.GameDistributionId(),
                                    &settings.CrazyGamesXSollaProjectId(),
                                    &settings.GoogleAdsClient(),
                                    &settings.GoogleAdsChannel(),
                                    &settings.AppodealAndroidAppKey(),
                                    &settings.AppodealIOSAppKey(),
                                    &settings.IronSourceAppKey(),
                                    &settings.AdMobAndroidBannerId(),
                                    &settings.AdMobIPhoneBannerId(),
                                    &settings.AdMobAndroidInterstitialId(),
                                    &settings.AdMobIPhoneInterstitialId(),
                                    &settings.AdMobAndroidRewardedId(),
                                    &settings.AdMobIPhoneRewardedId()})
        EXPECT_TRUE(text->empty());
}

// ------------------------------------------------------------------ reading from data files

namespace {
// Turns JSON text into an asset and casts it to T. The cast gives null when the asset is of
// another type, so callers assert the result before using it. The name "test.json" only labels the
// text for error messages.
template <class T>
std::shared_ptr<T> Read(const std::string& text) {
    // Registers the types before reading, since the text names them by "$type". This runs on each
    // Read, so registering the same types again has to be harmless.
    CM::RegisterCoreModulesTypes();
    return std::dynamic_pointer_cast<T>(engine::Resources::ReadDataAsset(text, "test.json"));
}
}  // namespace

TEST(SettingsFiles, BootstrapSettingsReadTheirProfilesFromADataFile) {
    // Each nested object carries its own "$type". Enum values appear both as names and, for
    // pauseEventsProvider, as a number, so both spellings must keep working.
    auto settings = Read<CM::BootstrapSettings>(R"({
        "$type": "BootstrapSettings",
        "runtimePlatform": "Android_Generic",
        "androidAdsProvider": "AdMob",
        "runtimeAssets": {
            "$type": "RuntimeAssets",
            "platformProfiles": [
                {"$type": "PlatformMapping", "platformType": "Web_YandexGames", "adsProvider": "YandexGames"},
                {"$type": "PlatformMapping", "platformType": "Unknown", "loggerProvider": "Host",
                 "pauseEventsProvider": 1, "wrapperScript": "w.js", "decompressionFallback": true}
            ],
            "defaultRewardsTemplate": {"$type": "DefaultRewardsTemplate"}
        }
    })");
    // ASSERT leaves the test at once on null; an EXPECT would go on and dereference the pointer
    // below.
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->RuntimePlatform(), IF::PlatformType::Android_Generic);
    EXPECT_EQ(settings->AndroidAdsProvider(), IF::AndroidAdsProvider::AdMob);
    ASSERT_TRUE(settings->RuntimeAssets());
    EXPECT_TRUE(settings->RuntimeAssets()->DefaultRewardsTemplate());
    auto mapping = settings->GetPlatformMapping(IF::PlatformType::Unknown);
    EXPECT_EQ(mapping->LoggerProvider(), CI::LoggerProvider::Host);
    // The file holds the number 1 here, which is read as the member Host.
    EXPECT_EQ(mapping->PauseEventsProvider(), CI::PauseEventsProvider::Host);
    EXPECT_EQ(mapping->WrapperScript(), "w.js");
    EXPECT_TRUE(mapping->DecompressionFallback());
    // The file sets runtimePlatform to Android_Generic, which neither profile has, so the active
    // mapping falls back to index 0, the Web_YandexGames profile.
    EXPECT_EQ(settings->GetActiveMapping()->AdsProvider(), IF::AdsProvider::YandexGames);  // first profile
}

TEST(SettingsFiles, RuntimeSettingsKeepTheirDefaultsForFieldsTheFileOmits) {
    auto settings = Read<CM::RuntimeSettings>(R"({
        "$type": "RuntimeSettings",
        "editorLogger": false,
        "languageType": "Polish",
        "editorDeviceType": "Mobile_Android",
        "mobileAspectRatioX": 9,
        "prefsContainerTags": ["json-data", "extra"],
        "adMobIPhoneBannerId": "ca-app-pub-x"
    })");
    ASSERT_TRUE(settings);
    // The default is true, so false can only have come from the file.
    EXPECT_FALSE(settings->EditorLogger());
    EXPECT_EQ(settings->LanguageType(), IF::LanguageType::Polish);
    EXPECT_EQ(settings->EditorDeviceType(), IF::DeviceType::Mobile_Android);
    EXPECT_EQ(settings->MobileAspectRatioX(), 9);
    // An array in the file replaces the default list and is not appended to it: one default tag
    // and two in the file give two entries, not three.
    EXPECT_EQ(settings->PrefsContainerTags(), (std::vector<std::string>{"json-data", "extra"}));
    EXPECT_EQ(settings->AdMobIPhoneBannerId(), "ca-app-pub-x");
    // Neither flag is in the file. Both start true, so they would turn false if reading cleared
    // the omitted fields.
    EXPECT_TRUE(settings->PausePopupAfterCountdown());
    EXPECT_TRUE(settings->GoogleAdsTest());
}

TEST(SettingsFiles, AnUnknownFieldIsRejectedWithTheFile) {
    try {
        // The key "editorLoger" lacks a letter. Ignoring it would leave editorLogger at its
        // default without notice, so reading must throw instead.
        Read<CM::RuntimeSettings>(R"({"$type": "RuntimeSettings", "editorLoger": true})");
        FAIL() << "expected a data-file error";
    } catch (const engine::DataFileError& error) {
        // Looks only for the name that Read passes in, so the rest of the message may be reworded
        // freely. The full text is printed if the name is absent.
        EXPECT_NE(std::string(error.what()).find("test.json"), std::string::npos) << error.what();
    }
}
