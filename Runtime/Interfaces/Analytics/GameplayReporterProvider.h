#pragma once
// Provider of the gameplay reporter.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::Interfaces {

enum class GameplayReporterProvider : std::int32_t {
    None = 0,
    CrazyGames = 1,
    Poki = 2,
    YandexGames = 3,
    GamePush = 4,
    CoolMath = 5,
};

}  // namespace dorvane::VantorGames::Interfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::Interfaces::GameplayReporterProvider> {
    using E = dorvane::VantorGames::Interfaces::GameplayReporterProvider;
    static constexpr EnumEntry<E> entries[] = {
        {E::None, "None"},         {E::CrazyGames, "CrazyGames"}, {E::Poki, "Poki"}, {E::YandexGames, "YandexGames"},
        {E::GamePush, "GamePush"}, {E::CoolMath, "CoolMath"},
    };
};
