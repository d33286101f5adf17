#pragma once
// Web-build decompression fallback; carried unread in this system.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::CoreInterfaces {

enum class DecompressionFallbackType : std::int32_t {
    Automatic = 0,
    FromProject = 1,
    ForceOn = 2,
    ForceOff = 3,
};

}  // namespace dorvane::VantorGames::CoreInterfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::CoreInterfaces::DecompressionFallbackType> {
    using E = dorvane::VantorGames::CoreInterfaces::DecompressionFallbackType;
    static constexpr EnumEntry<E> entries[] = {
        {E::Automatic, "Automatic"},
        {E::FromProject, "FromProject"},
        {E::ForceOn, "ForceOn"},
        {E::ForceOff, "ForceOff"},
    };
};
