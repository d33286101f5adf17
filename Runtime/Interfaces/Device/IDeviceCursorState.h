#pragma once
// The cursor state the game asks for; setting publishes CursorMasterEvent.

#include "Runtime/CoreInterfaces/EngineTypes.h"

namespace dorvane::VantorGames::Interfaces {

class IDeviceCursorState {
public:
    virtual ~IDeviceCursorState() = default;

    virtual bool CursorVisible() const = 0;
    virtual void SetCursorVisible(bool value) = 0;
    virtual CoreInterfaces::CursorLockMode CursorLock() const = 0;
    virtual void SetCursorLock(CoreInterfaces::CursorLockMode value) = 0;
};

}  // namespace dorvane::VantorGames::Interfaces
