#pragma once
// Which focus and pause relay the composition root builds: `Host` relays the engine's callbacks.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::CoreInterfaces {

enum class PauseEventsProvider : std::int32_t {
    None = 0,
    Host = 1,
};

}  // namespace dorvane::VantorGames::CoreInterfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::CoreInterfaces::PauseEventsProvider> {
    using E = dorvane::VantorGames::CoreInterfaces::PauseEventsProvider;
    static constexpr EnumEntry<E> entries[] = {
        {E::None, "None"},
        {E::Host, "Host"},
    };
};
