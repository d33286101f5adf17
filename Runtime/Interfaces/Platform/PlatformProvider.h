/*
 * Defines the choice of platform service as a fixed-width enum and, beside it, the table that
 * gives each value its text. The two lists are kept in step by hand.
 */
#pragma once
// Provider of the platform service.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::Interfaces {

// Numbered independently of PlatformType, so convert between the two by case and not by cast:
// Web_CrazyGames is 10 here, but 10 in PlatformType is Web_SmartMarket.
enum class PlatformProvider : std::int32_t {
    None = 0,
    Web_VantorGames = 1,
    Web_YandexGames = 2,
    Web_VKontakte = 3,
    // Spelled with a capital K, unlike Web_Odnoklassniki in PlatformType, so the texts of the two
    // enums do not match either.
    Web_OdnoKlassniki = 4,
    Web_Playdeck = 5,
    Web_Beeline = 6,
    Android_Rustore = 7,
    Android_Sber = 8,
    Web_GameDistribution = 9,
    Web_CrazyGames = 10,
    Web_Poki = 11,
    Web_Y8 = 12,
    Web_Kongregate = 13,
    Web_Coolmath = 14,
    Android_GooglePlay = 15,
    Android_OneStore = 16,
    Android_XiaomiGameCenter = 17,
    Web_WeChat = 18,
    GamePush = 19,
};

}  // namespace dorvane::VantorGames::Interfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::Interfaces::PlatformProvider> {
    using E = dorvane::VantorGames::Interfaces::PlatformProvider;
    // One row per enumerator, with the text equal to the identifier. The compiler does not compare
    // the lists, so a new enumerator needs its row added here.
    static constexpr EnumEntry<E> entries[] = {
        {E::None, "None"},
        {E::Web_VantorGames, "Web_VantorGames"},
        {E::Web_YandexGames, "Web_YandexGames"},
        {E::Web_VKontakte, "Web_VKontakte"},
        {E::Web_OdnoKlassniki, "Web_OdnoKlassniki"},
        {E::Web_Playdeck, "Web_Playdeck"},
        {E::Web_Beeline, "Web_Beeline"},
        {E::Android_Rustore, "Android_Rustore"},
        {E::Android_Sber, "Android_Sber"},
        {E::Web_GameDistribution, "Web_GameDistribution"},
        {E::Web_CrazyGames, "Web_CrazyGames"},
        {E::Web_Poki, "Web_Poki"},
        {E::Web_Y8, "Web_Y8"},
        {E::Web_Kongregate, "Web_Kongregate"},
        {E::Web_Coolmath, "Web_Coolmath"},
        {E::Android_GooglePlay, "Android_GooglePlay"},
        {E::Android_OneStore, "Android_OneStore"},
        {E::Android_XiaomiGameCenter, "Android_XiaomiGameCenter"},
        {E::Web_WeChat, "Web_WeChat"},
        {E::GamePush, "GamePush"},
    };
};
