// Values and names of the service enumerations: the start-up log prints the
// mapping values by name ("Audio by Host."), stored data keeps the numbers.

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"

#include <iterator>

#include "Runtime/Interfaces/Ads/AdsConstraint.h"
#include "Runtime/Interfaces/Ads/AdsProvider.h"
#include "Runtime/Interfaces/Ads/AndroidAdsProvider.h"
#include "Runtime/Interfaces/Ads/IOSAdsProvider.h"
#include "Runtime/Interfaces/Analytics/AnalyticsConstraint.h"
#include "Runtime/Interfaces/Analytics/AndroidEventsReporterProvider.h"
#include "Runtime/Interfaces/Analytics/EventStatus.h"
#include "Runtime/Interfaces/Analytics/EventsReporterProvider.h"
#include "Runtime/Interfaces/Analytics/GameReadyProvider.h"
#include "Runtime/Interfaces/Analytics/GameplayReporterProvider.h"
#include "Runtime/Interfaces/Analytics/IOSEventsReporterProvider.h"
#include "Runtime/Interfaces/Audio/AudioProvider.h"
#include "Runtime/Interfaces/Device/DeviceBrowserProvider.h"
#include "Runtime/Interfaces/Device/DeviceCursorProvider.h"
#include "Runtime/Interfaces/Device/DeviceInfoProvider.h"
#include "Runtime/Interfaces/Device/DeviceType.h"
#include "Runtime/Interfaces/Flags/FlagsProvider.h"
#include "Runtime/Interfaces/Language/LanguageProvider.h"
#include "Runtime/Interfaces/Language/LanguageType.h"
#include "Runtime/Interfaces/Platform/PlatformProvider.h"
#include "Runtime/Interfaces/Platform/PlatformType.h"
#include "Runtime/Interfaces/Player/PlayerProvider.h"
#include "Runtime/Interfaces/Prefs/PrefsProvider.h"
#include "Runtime/Interfaces/Remote/AddressablesProvider.h"
#include "Runtime/Interfaces/Socials/SocialsProvider.h"
#include "Runtime/Interfaces/Time/DateTimeProvider.h"
#include "Runtime/Interfaces/Time/HolidayType.h"
#include "Runtime/Interfaces/Time/TimeScaleProvider.h"

namespace IF = dorvane::VantorGames::Interfaces;

// Counts the entries of the name table, not the highest number plus one. A count together with the
// number of the last value therefore shows both that nothing was added and that nothing moved.
template <class E>
std::size_t NameCount() {
    return std::size(engine::EnumTraits<E>::entries);
}
// A scoped enumeration does not convert to int by itself. Comparing ints also makes a failed check
// print the two numbers.
template <class E>
int Value(E e) {
    return static_cast<int>(e);
}
// Every named value reads back from its name, and names are unique.
template <class E>
void ExpectNamesRoundTrip() {
    for (const auto& entry : engine::EnumTraits<E>::entries) {
        // Fails when two entries share a name but not a value, because one name can give back only
        // one of the two values.
        EXPECT_EQ(engine::EnumFromName<E>(entry.name), entry.value) << entry.name;
        // The opposite direction fails when two names stand for one value, because only one of
        // them can be returned. Neither direction looks at the number behind a value, so the tests
        // below check numbers separately.
        EXPECT_EQ(engine::EnumName(entry.value), entry.name);
    }
}

TEST(PlatformType, HasTwentyFourValues) {
    // Fixes the stored width at four bytes; a smaller underlying type would stop the build.
    static_assert(sizeof(IF::PlatformType) == 4);
    // With 24 names, Unknown at 0 and Zygomatic at 23, the numbers can run from 0 to 23 without a
    // gap. A new value has to raise this count.
    EXPECT_EQ(NameCount<IF::PlatformType>(), 24u);
    EXPECT_EQ(Value(IF::PlatformType::Unknown), 0);
    // The checked values are spread over the range, so an insertion shows up at the next one
    // checked. For example, a new value placed before this one without explicit numbers would move
    // it from 9 to 10 and shift the later ones too.
    EXPECT_EQ(Value(IF::PlatformType::Web_YandexGames), 9);
    EXPECT_EQ(Value(IF::PlatformType::Web_VK_Play), 12);
    EXPECT_EQ(Value(IF::PlatformType::Android_Generic), 20);
    EXPECT_EQ(Value(IF::PlatformType::IOS_Generic), 21);
    EXPECT_EQ(Value(IF::PlatformType::Zygomatic), 23);
    EXPECT_EQ(engine::EnumName(IF::PlatformType::Unknown), "Unknown");
    EXPECT_EQ(engine::EnumName(IF::PlatformType::Web_VK_Play), "Web_VK_Play");
    ExpectNamesRoundTrip<IF::PlatformType>();
}

TEST(PlatformProvider, HasTwentyValues) {
    // Twenty names with GamePush at 19 fit a numbering from 0 to 19. This enumeration is separate
    // from PlatformType, and its numbers cannot be used for the other.
    EXPECT_EQ(NameCount<IF::PlatformProvider>(), 20u);
    EXPECT_EQ(Value(IF::PlatformProvider::Web_OdnoKlassniki), 4);
    EXPECT_EQ(Value(IF::PlatformProvider::Android_Rustore), 7);
    EXPECT_EQ(Value(IF::PlatformProvider::Web_Coolmath), 14);
    EXPECT_EQ(Value(IF::PlatformProvider::Android_XiaomiGameCenter), 17);
    EXPECT_EQ(Value(IF::PlatformProvider::GamePush), 19);
    ExpectNamesRoundTrip<IF::PlatformProvider>();
}

TEST(AdsEnums, HaveTheirValues) {
    // Fifteen names with Y8 at 14 fit a numbering from 0 to 14.
    EXPECT_EQ(NameCount<IF::AdsProvider>(), 15u);
    EXPECT_EQ(Value(IF::AdsProvider::VantorGames), 4);
    EXPECT_EQ(Value(IF::AdsProvider::AdMob), 8);
    EXPECT_EQ(Value(IF::AdsProvider::Y8), 14);
    // The same network has a different number in each list: IronSource is 4 here but 3 among the
    // constraints below. A number has to be read back with the enumeration it was written with.
    EXPECT_EQ(Value(IF::AndroidAdsProvider::IronSource), 4);
    EXPECT_EQ(Value(IF::IOSAdsProvider::Appodeal), 2);
    EXPECT_EQ(Value(IF::AdsConstraint::VantorSDK_AdMob), 0);
    EXPECT_EQ(Value(IF::AdsConstraint::VantorSDK_IronSource), 3);
    // Only the name of None is checked here, not its number.
    EXPECT_EQ(engine::EnumName(IF::AdsProvider::None), "None");
    ExpectNamesRoundTrip<IF::AdsProvider>();
    ExpectNamesRoundTrip<IF::AndroidAdsProvider>();
    ExpectNamesRoundTrip<IF::IOSAdsProvider>();
    ExpectNamesRoundTrip<IF::AdsConstraint>();
}

TEST(AnalyticsEnums, HaveTheirValues) {
    // Adjust is 2 here and also 2 in AndroidEventsReporterProvider below. The lists are still
    // separate types, and each is checked by itself.
    EXPECT_EQ(Value(IF::AnalyticsConstraint::VantorSDK_Adjust), 2);
    EXPECT_EQ(Value(IF::EventsReporterProvider::Firebase), 3);
    EXPECT_EQ(Value(IF::AndroidEventsReporterProvider::Adjust), 2);
    EXPECT_EQ(Value(IF::IOSEventsReporterProvider::GameAnalytics), 1);
    // CoolMath is 5 in both the game-ready and the gameplay list, so a change to one list alone
    // would be caught by its own line.
    EXPECT_EQ(Value(IF::GameReadyProvider::CoolMath), 5);
    EXPECT_EQ(Value(IF::GameReadyProvider::YandexGames), 2);
    EXPECT_EQ(Value(IF::GameplayReporterProvider::CrazyGames), 1);
    EXPECT_EQ(Value(IF::GameplayReporterProvider::CoolMath), 5);
    // All three status names are checked as text, while only Fail has its number checked, as 2.
    EXPECT_EQ(engine::EnumName(IF::EventStatus::Start), "Start");
    EXPECT_EQ(engine::EnumName(IF::EventStatus::Complete), "Complete");
    EXPECT_EQ(engine::EnumName(IF::EventStatus::Fail), "Fail");
    EXPECT_EQ(Value(IF::EventStatus::Fail), 2);
    ExpectNamesRoundTrip<IF::GameReadyProvider>();
    ExpectNamesRoundTrip<IF::GameplayReporterProvider>();
}

TEST(ServiceProviderEnums, HaveTheirValues) {
    // GamePush is 2 for flags but 3 for language and socials, so a provider number means nothing
    // without its enumeration.
    EXPECT_EQ(Value(IF::FlagsProvider::GamePush), 2);
    EXPECT_EQ(Value(IF::LanguageProvider::Host), 0);
    EXPECT_EQ(Value(IF::LanguageProvider::GamePush), 3);
    EXPECT_EQ(Value(IF::PlayerProvider::YandexGames), 1);
    EXPECT_EQ(Value(IF::PrefsProvider::Host), 0);
    EXPECT_EQ(Value(IF::PrefsProvider::Playdeck), 5);
    EXPECT_EQ(Value(IF::SocialsProvider::GamePush), 3);
    // Host is 1 here, while it is 0 for language and prefs. Code that takes 0 to mean Host would
    // be wrong for addressables.
    EXPECT_EQ(Value(IF::AddressablesProvider::Host), 1);
    // The single-valued providers.
    EXPECT_EQ(NameCount<IF::AudioProvider>(), 1u);
    // With a single value the name is what matters, so these providers are compared by their
    // printed text.
    EXPECT_EQ(engine::EnumName(IF::AudioProvider::Host), "Host");
    EXPECT_EQ(engine::EnumName(IF::DeviceInfoProvider::Host), "Host");
    EXPECT_EQ(engine::EnumName(IF::DeviceCursorProvider::Host), "Host");
    EXPECT_EQ(engine::EnumName(IF::DeviceBrowserProvider::Host), "Host");
    EXPECT_EQ(engine::EnumName(IF::TimeScaleProvider::Host), "Host");
    EXPECT_EQ(engine::EnumName(IF::DateTimeProvider::Host), "Host");
}

TEST(LanguageType, IndexesFifteenLanguages) {
    // The localization tests cast the integers 0 to 14 to this type, so the count and the order
    // both matter beyond this test. A sixteenth language would need those loops extended as well.
    EXPECT_EQ(NameCount<IF::LanguageType>(), 15u);
    EXPECT_EQ(Value(IF::LanguageType::English), 0);
    EXPECT_EQ(Value(IF::LanguageType::Hindi), 5);
    // Ukrainian, Polish and French close the list at 12, 13 and 14. A language added without a
    // number should go after French, since an earlier place would renumber the ones behind it.
    EXPECT_EQ(Value(IF::LanguageType::Ukrainian), 12);
    EXPECT_EQ(Value(IF::LanguageType::Polish), 13);
    EXPECT_EQ(Value(IF::LanguageType::French), 14);
    EXPECT_EQ(engine::EnumName(IF::LanguageType::Russian), "Russian");
    ExpectNamesRoundTrip<IF::LanguageType>();
}

TEST(DeviceAndTimeEnums, HaveTheirValues) {
    EXPECT_EQ(Value(IF::DeviceType::Mobile_IPad), 3);
    // Linux comes before Mac, at 5 and 6; swapping the two would leave the names valid and change
    // only the numbers.
    EXPECT_EQ(Value(IF::DeviceType::Computer_Linux), 5);
    EXPECT_EQ(Value(IF::DeviceType::Computer_Mac), 6);
    EXPECT_EQ(engine::EnumName(IF::DeviceType::Computer_Linux), "Computer_Linux");
    // Easter is checked by number and None by name; the round trip below then covers the names of
    // the whole list.
    EXPECT_EQ(Value(IF::HolidayType::Easter), 3);
    EXPECT_EQ(engine::EnumName(IF::HolidayType::None), "None");
    ExpectNamesRoundTrip<IF::DeviceType>();
    ExpectNamesRoundTrip<IF::HolidayType>();
}
