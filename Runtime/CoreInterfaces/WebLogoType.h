#pragma once
// Web-build logo; serves only other targets.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::CoreInterfaces {

enum class WebLogoType : std::int32_t {
    None = 0,
    ThreeJs = 1,
};

}  // namespace dorvane::VantorGames::CoreInterfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::CoreInterfaces::WebLogoType> {
    using E = dorvane::VantorGames::CoreInterfaces::WebLogoType;
    static constexpr EnumEntry<E> entries[] = {
        {E::None, "None"},
        {E::ThreeJs, "ThreeJs"},
    };
};
