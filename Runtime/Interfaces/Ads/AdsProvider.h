#pragma once
// Provider of the ads service; this system builds the decoy ads whatever the value.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::Interfaces {

enum class AdsProvider : std::int32_t {
    None = 0,
    YandexGames = 1,
    GameDistribution = 2,
    VKontakte = 3,
    VantorGames = 4,
    CrazyGames = 5,
    Poki = 6,
    Playdeck = 7,
    AdMob = 8,
    Appodeal = 9,
    CAS = 10,
    IronSource = 11,
    GamePush = 12,
    CoolMath = 13,
    Y8 = 14,
};

}  // namespace dorvane::VantorGames::Interfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::Interfaces::AdsProvider> {
    using E = dorvane::VantorGames::Interfaces::AdsProvider;
    static constexpr EnumEntry<E> entries[] = {
        {E::None, "None"},
        {E::YandexGames, "YandexGames"},
        {E::GameDistribution, "GameDistribution"},
        {E::VKontakte, "VKontakte"},
        {E::VantorGames, "VantorGames"},
        {E::CrazyGames, "CrazyGames"},
        {E::Poki, "Poki"},
        {E::Playdeck, "Playdeck"},
        {E::AdMob, "AdMob"},
        {E::Appodeal, "Appodeal"},
        {E::CAS, "CAS"},
        {E::IronSource, "IronSource"},
        {E::GamePush, "GamePush"},
        {E::CoolMath, "CoolMath"},
        {E::Y8, "Y8"},
    };
};
