#pragma once
// Screen orientation lock of the runtime settings.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::CoreInterfaces {

enum class RotationLockType : std::int32_t {
    None = 0,
    PortraitOnly = 1,
    LandscapeOnly = 2,
};

}  // namespace dorvane::VantorGames::CoreInterfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::CoreInterfaces::RotationLockType> {
    using E = dorvane::VantorGames::CoreInterfaces::RotationLockType;
    static constexpr EnumEntry<E> entries[] = {
        {E::None, "None"},
        {E::PortraitOnly, "PortraitOnly"},
        {E::LandscapeOnly, "LandscapeOnly"},
    };
};
