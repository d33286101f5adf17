#pragma once
// Provider of the saved preferences; this system builds the engine-backed store whatever the value.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::Interfaces {

enum class PrefsProvider : std::int32_t {
    Host = 0,
    YandexGames = 1,
    VKontakte = 2,
    CrazyGames = 3,
    GamePush = 4,
    Playdeck = 5,
};

}  // namespace dorvane::VantorGames::Interfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::Interfaces::PrefsProvider> {
    using E = dorvane::VantorGames::Interfaces::PrefsProvider;
    static constexpr EnumEntry<E> entries[] = {
        {E::Host, "Host"},           {E::YandexGames, "YandexGames"},
        {E::VKontakte, "VKontakte"}, {E::CrazyGames, "CrazyGames"},
        {E::GamePush, "GamePush"},   {E::Playdeck, "Playdeck"},
    };
};
