#pragma once
// Build constraint of an ad network package; serves only the store build step.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::Interfaces {

enum class AdsConstraint : std::int32_t {
    VantorSDK_AdMob = 0,
    VantorSDK_Appodeal = 1,
    VantorSDK_CAS = 2,
    VantorSDK_IronSource = 3,
};

}  // namespace dorvane::VantorGames::Interfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::Interfaces::AdsConstraint> {
    using E = dorvane::VantorGames::Interfaces::AdsConstraint;
    static constexpr EnumEntry<E> entries[] = {
        {E::VantorSDK_AdMob, "VantorSDK_AdMob"},
        {E::VantorSDK_Appodeal, "VantorSDK_Appodeal"},
        {E::VantorSDK_CAS, "VantorSDK_CAS"},
        {E::VantorSDK_IronSource, "VantorSDK_IronSource"},
    };
};
