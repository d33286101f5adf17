#pragma once
// Provider of the player service.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::Interfaces {

enum class PlayerProvider : std::int32_t {
    None = 0,
    YandexGames = 1,
};

}  // namespace dorvane::VantorGames::Interfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::Interfaces::PlayerProvider> {
    using E = dorvane::VantorGames::Interfaces::PlayerProvider;
    static constexpr EnumEntry<E> entries[] = {
        {E::None, "None"},
        {E::YandexGames, "YandexGames"},
    };
};
