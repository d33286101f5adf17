#pragma once
// Which logger module the composition root builds: `Host` writes the engine log, anything else gives the
// silent decoy. 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::CoreInterfaces {

enum class LoggerProvider : std::int32_t {
    None = 0,
    Host = 1,
};

}  // namespace dorvane::VantorGames::CoreInterfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::CoreInterfaces::LoggerProvider> {
    using E = dorvane::VantorGames::CoreInterfaces::LoggerProvider;
    static constexpr EnumEntry<E> entries[] = {
        {E::None, "None"},
        {E::Host, "Host"},
    };
};
