#pragma once
// Overlay variant of a mapping profile; this system builds the minimal overlay whatever the value.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::CoreInterfaces {

enum class OverlayMode : std::int32_t {
    Minimal = 0,
    Everything = 1,
};

}  // namespace dorvane::VantorGames::CoreInterfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::CoreInterfaces::OverlayMode> {
    using E = dorvane::VantorGames::CoreInterfaces::OverlayMode;
    static constexpr EnumEntry<E> entries[] = {
        {E::Minimal, "Minimal"},
        {E::Everything, "Everything"},
    };
};
