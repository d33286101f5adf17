#pragma once
// Status of a reported analytics event.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::Interfaces {

enum class EventStatus : std::int32_t {
    Start = 0,
    Complete = 1,
    Fail = 2,
};

}  // namespace dorvane::VantorGames::Interfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::Interfaces::EventStatus> {
    using E = dorvane::VantorGames::Interfaces::EventStatus;
    static constexpr EnumEntry<E> entries[] = {
        {E::Start, "Start"},
        {E::Complete, "Complete"},
        {E::Fail, "Fail"},
    };
};
