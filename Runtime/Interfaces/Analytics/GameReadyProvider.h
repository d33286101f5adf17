#pragma once
// Provider of the game-ready report.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::Interfaces {

enum class GameReadyProvider : std::int32_t {
    None = 0,
    Poki = 1,
    YandexGames = 2,
    Playdeck = 3,
    GamePush = 4,
    CoolMath = 5,
};

}  // namespace dorvane::VantorGames::Interfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::Interfaces::GameReadyProvider> {
    using E = dorvane::VantorGames::Interfaces::GameReadyProvider;
    static constexpr EnumEntry<E> entries[] = {
        {E::None, "None"},         {E::Poki, "Poki"},         {E::YandexGames, "YandexGames"},
        {E::Playdeck, "Playdeck"}, {E::GamePush, "GamePush"}, {E::CoolMath, "CoolMath"},
    };
};
