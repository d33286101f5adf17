#pragma once
// Provider of the cursor state; single value.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::Interfaces {

enum class DeviceCursorProvider : std::int32_t {
    Host = 0,
};

}  // namespace dorvane::VantorGames::Interfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::Interfaces::DeviceCursorProvider> {
    using E = dorvane::VantorGames::Interfaces::DeviceCursorProvider;
    static constexpr EnumEntry<E> entries[] = {
        {E::Host, "Host"},
    };
};
