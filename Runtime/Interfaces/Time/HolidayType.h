#pragma once
// Holiday of the current date; the engine-backed module always answers None.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::Interfaces {

enum class HolidayType : std::int32_t {
    None = 0,
    NewYear = 1,
    Halloween = 2,
    Easter = 3,
};

}  // namespace dorvane::VantorGames::Interfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::Interfaces::HolidayType> {
    using E = dorvane::VantorGames::Interfaces::HolidayType;
    static constexpr EnumEntry<E> entries[] = {
        {E::None, "None"},
        {E::NewYear, "NewYear"},
        {E::Halloween, "Halloween"},
        {E::Easter, "Easter"},
    };
};
