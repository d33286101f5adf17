/*
 * Names the platform the game runs on, as returned by IPlatformState::Current, and pairs each
 * value with its text. VantorSDK's constructor uses such a text when it logs the current platform.
 */
#pragma once
// The platform a mapping profile is for.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::Interfaces {

// Values run from 0 to 23 without gaps, and the Web_ ones fill exactly 1 to 19. A web platform
// appended as 24 would break that block, while inserting it in the middle would renumber the
// values after it.
enum class PlatformType : std::int32_t {
    Unknown = 0,
    Web_Generic = 1,
    Web_GameDistribution = 2,
    Web_GameMonetize = 3,
    Web_CrazyGames = 4,
    Web_Kongregate = 5,
    Web_WGPlayground = 6,
    Web_GamePix = 7,
    Web_Poki = 8,
    Web_YandexGames = 9,
    Web_SmartMarket = 10,
    Web_VKontakte = 11,
    Web_VK_Play = 12,
    Web_Odnoklassniki = 13,
    Web_Beeline = 14,
    Web_VantorGames = 15,
    Web_PlayDeck = 16,
    Web_Y8 = 17,
    // The capital M differs from Web_Coolmath in PlatformProvider, so matching the two enums by
    // text fails for this platform.
    Web_CoolMath = 18,
    Web_WeChat = 19,
    Android_Generic = 20,
    IOS_Generic = 21,
    GamePush = 22,
    Zygomatic = 23,
};

}  // namespace dorvane::VantorGames::Interfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::Interfaces::PlatformType> {
    using E = dorvane::VantorGames::Interfaces::PlatformType;
    // Holds 24 rows, one for each value above. Add or rename an enumerator and its row together,
    // because nothing here checks that they agree.
    static constexpr EnumEntry<E> entries[] = {
        {E::Unknown, "Unknown"},
        {E::Web_Generic, "Web_Generic"},
        {E::Web_GameDistribution, "Web_GameDistribution"},
        {E::Web_GameMonetize, "Web_GameMonetize"},
        {E::Web_CrazyGames, "Web_CrazyGames"},
        {E::Web_Kongregate, "Web_Kongregate"},
        {E::Web_WGPlayground, "Web_WGPlayground"},
        {E::Web_GamePix, "Web_GamePix"},
        {E::Web_Poki, "Web_Poki"},
        {E::Web_YandexGames, "Web_YandexGames"},
        {E::Web_SmartMarket, "Web_SmartMarket"},
        {E::Web_VKontakte, "Web_VKontakte"},
        {E::Web_VK_Play, "Web_VK_Play"},
        {E::Web_Odnoklassniki, "Web_Odnoklassniki"},
        {E::Web_Beeline, "Web_Beeline"},
        {E::Web_VantorGames, "Web_VantorGames"},
        {E::Web_PlayDeck, "Web_PlayDeck"},
        {E::Web_Y8, "Web_Y8"},
        {E::Web_CoolMath, "Web_CoolMath"},
        {E::Web_WeChat, "Web_WeChat"},
        {E::Android_Generic, "Android_Generic"},
        {E::IOS_Generic, "IOS_Generic"},
        {E::GamePush, "GamePush"},
        {E::Zygomatic, "Zygomatic"},
    };
};
