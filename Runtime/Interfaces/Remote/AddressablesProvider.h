#pragma once
// Provider of addressable assets.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::Interfaces {

enum class AddressablesProvider : std::int32_t {
    None = 0,
    Host = 1,
};

}  // namespace dorvane::VantorGames::Interfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::Interfaces::AddressablesProvider> {
    using E = dorvane::VantorGames::Interfaces::AddressablesProvider;
    static constexpr EnumEntry<E> entries[] = {
        {E::None, "None"},
        {E::Host, "Host"},
    };
};
