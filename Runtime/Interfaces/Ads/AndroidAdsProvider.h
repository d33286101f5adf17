#pragma once
// Ad network for Android store builds; not read at run time.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::Interfaces {

enum class AndroidAdsProvider : std::int32_t {
    None = 0,
    AdMob = 1,
    Appodeal = 2,
    CAS = 3,
    IronSource = 4,
};

}  // namespace dorvane::VantorGames::Interfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::Interfaces::AndroidAdsProvider> {
    using E = dorvane::VantorGames::Interfaces::AndroidAdsProvider;
    static constexpr EnumEntry<E> entries[] = {
        {E::None, "None"}, {E::AdMob, "AdMob"},           {E::Appodeal, "Appodeal"},
        {E::CAS, "CAS"},   {E::IronSource, "IronSource"},
    };
};
