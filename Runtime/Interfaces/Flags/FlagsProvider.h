#pragma once
// Provider of the feature flags.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::Interfaces {

enum class FlagsProvider : std::int32_t {
    None = 0,
    YandexGames = 1,
    GamePush = 2,
};

}  // namespace dorvane::VantorGames::Interfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::Interfaces::FlagsProvider> {
    using E = dorvane::VantorGames::Interfaces::FlagsProvider;
    static constexpr EnumEntry<E> entries[] = {
        {E::None, "None"},
        {E::YandexGames, "YandexGames"},
        {E::GamePush, "GamePush"},
    };
};
