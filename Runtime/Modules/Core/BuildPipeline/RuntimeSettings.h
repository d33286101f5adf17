/*
 * Holds a flat set of project options in public fields with built-in defaults, and offers each
 * through a read-only getter. The class checks nothing and links no option to another: a value is
 * returned exactly as it was stored, and an empty text simply stays empty. VisitFields passes
 * nearly all the fields by name to a visitor, and a value it leaves untouched keeps the default
 * given here. Several getters return references into the object, so those results follow later
 * writes to the fields and are valid only while the asset lives.
 */
#pragma once
// Per-build switches, editor simulation values, web-build values and identifiers of outside
// services, a data asset. A new asset has the defaults below: PrefsContainerTags
// ["json-data"]; PausePopupAfterCountdown, EditorLogger and GoogleAdsTest true; LanguageType
// English; every text empty.
//
// Only the editor simulation values (EditorLogger, EditorDeviceIsMobile, EditorDeviceType,
// LanguageType) are read in this system, and only inside the authoring editor; the rest is
// carried unread. The fields are what the asset file holds (the loader, tests and the editor
// write them; the language module writes LanguageType inside the editor); code reads the
// properties.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/DataAsset.h"
#include "Engine/Core/Fields.h"
#include "Runtime/CoreInterfaces/DecompressionFallbackType.h"
#include "Runtime/CoreInterfaces/EngineTypes.h"
#include "Runtime/CoreInterfaces/RotationLockType.h"
#include "Runtime/Interfaces/Device/DeviceType.h"
#include "Runtime/Interfaces/Language/LanguageType.h"
namespace dorvane::VantorGames::CoreModules {

// A new option needs a field with a default, a getter and a line in VisitFields. Leaving out the
// last one still compiles, but a visitor then has no way to see the option.
class RuntimeSettings final : public engine::DataAsset {
public:
    // Defaults are written out where the starting value matters, so they do not depend on which
    // enumerator happens to have the value zero.
    CoreInterfaces::RotationLockType rotationLockType = CoreInterfaces::RotationLockType::None;
    bool pausePopupAfterCountdown = true;
    bool debugMode = false;
    // The ratio is kept as two whole numbers, X and Y, for each of mobile and desktop. All four
    // start at 0, so code that divides X by Y has to deal with a zero Y first; a 16 and 9 pair
    // would have to be entered explicitly.
    std::int32_t mobileAspectRatioX = 0;
    std::int32_t mobileAspectRatioY = 0;
    std::int32_t desktopAspectRatioX = 0;
    std::int32_t desktopAspectRatioY = 0;
    // Unlike the other fields, this one may also change while the editor is running, since the
    // language module writes it. Code that needs the current language should call the getter again
    // and not hold on to an earlier result.
    Interfaces::LanguageType languageType = Interfaces::LanguageType::English;
    bool editorLogger = true;
    bool editorAdsError = false;
    bool editorAdblockDetected = false;
    // The simulated device type and the mobile flag below are independent. Changing the type
    // leaves the flag as it was, so both need setting for a consistent simulated device.
    Interfaces::DeviceType editorDeviceType = Interfaces::DeviceType::Unknown;
    bool editorDeviceIsMobile = false;
    std::string webBuildsFolder;
    std::string webBuildsName;
    // Neither of the two textures is passed to the visitor, so they keep whatever code assigns to
    // them and start out default-constructed.
    CoreInterfaces::Texture2DRef webIcon;
    CoreInterfaces::Texture2DRef webBackground;
    // This is a separate setting from the bool decompressionFallback of PlatformMapping: it is an
    // enum, and nothing in either class combines the two or keeps them in agreement.
    CoreInterfaces::DecompressionFallbackType decompressionFallbackType =
        CoreInterfaces::DecompressionFallbackType::Automatic;
    // The braces build a list with one element, not an empty list, so a reader of a new asset
    // finds exactly one tag.
    std::vector<std::string> prefsContainerTags{"json-data"};
    bool yandexGamesDomainSDK = false;
    // From here on the fields are mostly identifiers stored as plain text. An empty string is the
    // default and is not reported anywhere in this class, so a reader has to test for it before
    // use.
    std::string gamePushProjectId;
    std::string gamePushToken;
    std::string yandexGameId;
    std::string yandexBannerId;
    // Desktop and mobile have separate identifiers for the same kind of ad. The class does not
    // choose between them; the caller must pick the getter that fits the device.
    std::string yandexInterstitialDesktopId;
    std::string yandexInterstitialMobileId;
    std::string yandexRewardedDesktopId;
    std::string yandexRewardedMobileId;
    std::string gameDistributionId;
    std::string crazyGamesXSollaProjectId;
    std::string googleAdsClient;
    std::string googleAdsChannel;
    bool googleAdsTest = true;
    std::string appodealAndroidAppKey;
    std::string appodealIOSAppKey;
    std::string ironSourceAppKey;
    // The AdMob identifiers come in Android and iPhone pairs, one pair per ad format. Filling in
    // one half does not supply the other: with just the Android banner set, the iPhone banner
    // getter still returns an empty text.
    std::string adMobAndroidBannerId;
    std::string adMobIPhoneBannerId;
    std::string adMobAndroidInterstitialId;
    std::string adMobIPhoneInterstitialId;
    std::string adMobAndroidRewardedId;
    std::string adMobIPhoneRewardedId;

    CoreInterfaces::RotationLockType RotationLockType() const noexcept { return rotationLockType; }
    bool PausePopupAfterCountdown() const noexcept { return pausePopupAfterCountdown; }
    bool DebugMode() const noexcept { return debugMode; }
    // Returns a reference to the field, not a copy. If a caller binds a reference while the field
    // is 0 and the field is then set to 16, the caller's reference reads 16; storing the result in
    // a plain integer keeps the 0.
    const std::int32_t& MobileAspectRatioX() const noexcept { return mobileAspectRatioX; }
    const std::int32_t& MobileAspectRatioY() const noexcept { return mobileAspectRatioY; }
    const std::int32_t& DesktopAspectRatioX() const noexcept { return desktopAspectRatioX; }
    const std::int32_t& DesktopAspectRatioY() const noexcept { return desktopAspectRatioY; }
    // Returned by value, so an earlier result does not change when the language field is written
    // later.
    Interfaces::LanguageType LanguageType() const noexcept { return languageType; }
    bool EditorLogger() const noexcept { return editorLogger; }
    bool EditorAdsError() const noexcept { return editorAdsError; }
    bool EditorAdblockDetected() const noexcept { return editorAdblockDetected; }
    Interfaces::DeviceType EditorDeviceType() const noexcept { return editorDeviceType; }
    bool EditorDeviceIsMobile() const noexcept { return editorDeviceIsMobile; }
    // The text getters return references to avoid copying the string. A caller that may outlive
    // the asset, or that needs the text unchanged, must make its own copy.
    const std::string& WebBuildsFolder() const noexcept { return webBuildsFolder; }
    const std::string& WebBuildsName() const noexcept { return webBuildsName; }
    const CoreInterfaces::Texture2DRef& WebIcon() const noexcept { return webIcon; }
    const CoreInterfaces::Texture2DRef& WebBackground() const noexcept { return webBackground; }
    // The return type needs its namespace prefix, because the bare name inside this class refers
    // to this method.
    CoreInterfaces::DecompressionFallbackType DecompressionFallbackType() const noexcept {
        return decompressionFallbackType;
    }
    // Gives a view of the list itself. Adding or removing tags through the field while a caller is
    // looping over this reference can invalidate the loop's iterators.
    const std::vector<std::string>& PrefsContainerTags() const noexcept { return prefsContainerTags; }
    bool YandexGamesDomainSDK() const noexcept { return yandexGamesDomainSDK; }
    const std::string& GamePushProjectId() const noexcept { return gamePushProjectId; }
    const std::string& GamePushToken() const noexcept { return gamePushToken; }
    const std::string& YandexGameId() const noexcept { return yandexGameId; }
    const std::string& YandexBannerId() const noexcept { return yandexBannerId; }
    const std::string& YandexInterstitialDesktopId() const noexcept { return yandexInterstitialDesktopId; }
    const std::string& YandexInterstitialMobileId() const noexcept { return yandexInterstitialMobileId; }
    const std::string& YandexRewardedDesktopId() const noexcept { return yandexRewardedDesktopId; }
    const std::string& YandexRewardedMobileId() const noexcept { return yandexRewardedMobileId; }
    const std::string& GameDistributionId() const noexcept { return gameDistributionId; }
    const std::string& CrazyGamesXSollaProjectId() const noexcept { return crazyGamesXSollaProjectId; }
    const std::string& GoogleAdsClient() const noexcept { return googleAdsClient; }
    const std::string& GoogleAdsChannel() const noexcept { return googleAdsChannel; }
    bool GoogleAdsTest() const noexcept { return googleAdsTest; }
    const std::string& AppodealAndroidAppKey() const noexcept { return appodealAndroidAppKey; }
    const std::string& AppodealIOSAppKey() const noexcept { return appodealIOSAppKey; }
    const std::string& IronSourceAppKey() const noexcept { return ironSourceAppKey; }
    const std::string& AdMobAndroidBannerId() const noexcept { return adMobAndroidBannerId; }
    const std::string& AdMobIPhoneBannerId() const noexcept { return adMobIPhoneBannerId; }
    const std::string& AdMobAndroidInterstitialId() const noexcept { return adMobAndroidInterstitialId; }
    const std::string& AdMobIPhoneInterstitialId() const noexcept { return adMobIPhoneInterstitialId; }
    const std::string& AdMobAndroidRewardedId() const noexcept { return adMobAndroidRewardedId; }
    const std::string& AdMobIPhoneRewardedId() const noexcept { return adMobIPhoneRewardedId; }

    // The data-file fields, under the names above. The two engine textures join when the
    // texture alias of EngineTypes.h names the engine's texture type.
    void VisitFields(engine::FieldVisitor& visitor) override {
        // The strings are the keys under which values are matched, so changing one cuts the field
        // off from data saved under the old key. Matching a key with the wrong member would
        // compile whenever the types agree, which makes the long run of text fields below the
        // place to check most carefully.
        visitor.Field("rotationLockType", rotationLockType);
        visitor.Field("pausePopupAfterCountdown", pausePopupAfterCountdown);
        visitor.Field("debugMode", debugMode);
        visitor.Field("mobileAspectRatioX", mobileAspectRatioX);
        visitor.Field("mobileAspectRatioY", mobileAspectRatioY);
        visitor.Field("desktopAspectRatioX", desktopAspectRatioX);
        visitor.Field("desktopAspectRatioY", desktopAspectRatioY);
        visitor.Field("languageType", languageType);
        visitor.Field("editorLogger", editorLogger);
        visitor.Field("editorAdsError", editorAdsError);
        visitor.Field("editorAdblockDetected", editorAdblockDetected);
        visitor.Field("editorDeviceType", editorDeviceType);
        visitor.Field("editorDeviceIsMobile", editorDeviceIsMobile);
        visitor.Field("webBuildsFolder", webBuildsFolder);
        visitor.Field("webBuildsName", webBuildsName);
        // This entry follows webBuildsName directly, although the two texture fields are declared
        // between them.
        visitor.Field("decompressionFallbackType", decompressionFallbackType);
        // The one list among these entries: the visitor has to accept a vector of strings here,
        // besides single texts, numbers, flags and enums.
        visitor.Field("prefsContainerTags", prefsContainerTags);
        visitor.Field("yandexGamesDomainSDK", yandexGamesDomainSDK);
        visitor.Field("gamePushProjectId", gamePushProjectId);
        visitor.Field("gamePushToken", gamePushToken);
        visitor.Field("yandexGameId", yandexGameId);
        visitor.Field("yandexBannerId", yandexBannerId);
        visitor.Field("yandexInterstitialDesktopId", yandexInterstitialDesktopId);
        visitor.Field("yandexInterstitialMobileId", yandexInterstitialMobileId);
        visitor.Field("yandexRewardedDesktopId", yandexRewardedDesktopId);
        visitor.Field("yandexRewardedMobileId", yandexRewardedMobileId);
        visitor.Field("gameDistributionId", gameDistributionId);
        visitor.Field("crazyGamesXSollaProjectId", crazyGamesXSollaProjectId);
        visitor.Field("googleAdsClient", googleAdsClient);
        visitor.Field("googleAdsChannel", googleAdsChannel);
        visitor.Field("googleAdsTest", googleAdsTest);
        visitor.Field("appodealAndroidAppKey", appodealAndroidAppKey);
        visitor.Field("appodealIOSAppKey", appodealIOSAppKey);
        visitor.Field("ironSourceAppKey", ironSourceAppKey);
        // For these six entries the key and the member differ from their neighbours just in the
        // platform or format part of the name, and all are strings, so a swapped pair would go
        // unnoticed by the compiler.
        visitor.Field("adMobAndroidBannerId", adMobAndroidBannerId);
        visitor.Field("adMobIPhoneBannerId", adMobIPhoneBannerId);
        visitor.Field("adMobAndroidInterstitialId", adMobAndroidInterstitialId);
        visitor.Field("adMobIPhoneInterstitialId", adMobIPhoneInterstitialId);
        visitor.Field("adMobAndroidRewardedId", adMobAndroidRewardedId);
        visitor.Field("adMobIPhoneRewardedId", adMobIPhoneRewardedId);
    }
};

}  // namespace dorvane::VantorGames::CoreModules
