#pragma once
// Provider of the events reporter.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::Interfaces {

enum class EventsReporterProvider : std::int32_t {
    None = 0,
    GameAnalytics = 1,
    Adjust = 2,
    Firebase = 3,
};

}  // namespace dorvane::VantorGames::Interfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::Interfaces::EventsReporterProvider> {
    using E = dorvane::VantorGames::Interfaces::EventsReporterProvider;
    static constexpr EnumEntry<E> entries[] = {
        {E::None, "None"},
        {E::GameAnalytics, "GameAnalytics"},
        {E::Adjust, "Adjust"},
        {E::Firebase, "Firebase"},
    };
};
