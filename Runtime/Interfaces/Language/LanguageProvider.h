#pragma once
// Provider of the language service.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::Interfaces {

enum class LanguageProvider : std::int32_t {
    Host = 0,
    YandexGames = 1,
    VKontakte = 2,
    GamePush = 3,
};

}  // namespace dorvane::VantorGames::Interfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::Interfaces::LanguageProvider> {
    using E = dorvane::VantorGames::Interfaces::LanguageProvider;
    static constexpr EnumEntry<E> entries[] = {
        {E::Host, "Host"},
        {E::YandexGames, "YandexGames"},
        {E::VKontakte, "VKontakte"},
        {E::GamePush, "GamePush"},
    };
};
