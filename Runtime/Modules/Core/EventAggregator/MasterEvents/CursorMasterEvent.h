#pragma once
// The cursor state the game asked for: published by HostDeviceCursor; nobody receives it.
// A small value record: copied on publication, fields set only by the constructors.

#include <cstdint>

#include "Runtime/CoreInterfaces/EngineTypes.h"

namespace dorvane::VantorGames::CoreModules {

struct CursorMasterEvent {
    const bool cursorVisible;
    const CoreInterfaces::CursorLockMode cursorLockMode;

    constexpr CursorMasterEvent(bool givenCursorVisible, CoreInterfaces::CursorLockMode givenCursorLockMode) noexcept
        : cursorVisible(givenCursorVisible), cursorLockMode(givenCursorLockMode) {}

    friend constexpr bool operator==(const CursorMasterEvent&, const CursorMasterEvent&) noexcept = default;
};

}  // namespace dorvane::VantorGames::CoreModules
