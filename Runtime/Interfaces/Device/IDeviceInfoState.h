#pragma once
// What device the game runs on.

#include "Runtime/Interfaces/Device/DeviceType.h"

namespace dorvane::VantorGames::Interfaces {

class IDeviceInfoState {
public:
    virtual ~IDeviceInfoState() = default;

    virtual bool IsMobile() const = 0;
    virtual DeviceType Type() const = 0;
};

}  // namespace dorvane::VantorGames::Interfaces
