#pragma once
// Kind of device.
// 32-bit; the value 0 is the default of every field of this type. Names: ToString or <<, EnumText.h.

#include <cstdint>

#include "Runtime/CoreInterfaces/EnumText.h"

namespace dorvane::VantorGames::Interfaces {

enum class DeviceType : std::int32_t {
    Unknown = 0,
    Mobile_Android = 1,
    Mobile_IPhone = 2,
    Mobile_IPad = 3,
    Computer_Windows = 4,
    Computer_Linux = 5,
    Computer_Mac = 6,
};

}  // namespace dorvane::VantorGames::Interfaces

template <>
struct engine::EnumTraits<dorvane::VantorGames::Interfaces::DeviceType> {
    using E = dorvane::VantorGames::Interfaces::DeviceType;
    static constexpr EnumEntry<E> entries[] = {
        {E::Unknown, "Unknown"},
        {E::Mobile_Android, "Mobile_Android"},
        {E::Mobile_IPhone, "Mobile_IPhone"},
        {E::Mobile_IPad, "Mobile_IPad"},
        {E::Computer_Windows, "Computer_Windows"},
        {E::Computer_Linux, "Computer_Linux"},
        {E::Computer_Mac, "Computer_Mac"},
    };
};
