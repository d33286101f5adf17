#pragma once
// Build constraint of an analytics package; serves only the store build step.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::Interfaces {

enum class AnalyticsConstraint : std::int32_t {
    VantorSDK_Firebase = 0,
    VantorSDK_GameAnalytics = 1,
    VantorSDK_Adjust = 2,
};

}  // namespace dorvane::VantorGames::Interfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::Interfaces::AnalyticsConstraint> {
    using E = dorvane::VantorGames::Interfaces::AnalyticsConstraint;
    static constexpr EnumEntry<E> entries[] = {
        {E::VantorSDK_Firebase, "VantorSDK_Firebase"},
        {E::VantorSDK_GameAnalytics, "VantorSDK_GameAnalytics"},
        {E::VantorSDK_Adjust, "VantorSDK_Adjust"},
    };
};
