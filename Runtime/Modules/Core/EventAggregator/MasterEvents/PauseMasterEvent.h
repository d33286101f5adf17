#pragma once
// The pause state after a pause request: published by the pause control after every request;
// received by OverlayMinimal.
// A small value record, with the one exception to copying: `pauseSources` refers to
// the pause control's own live set, so a receiver sees the set's contents at the moment it
// reads it. Receivers must not keep the record beyond the pause control's life (the process).

#include "Runtime/CoreInterfaces/PauseSources.h"

namespace dorvane::VantorGames::CoreModules {

struct PauseMasterEvent {
    const bool pauseValue;                             // a pause is active
    const CoreInterfaces::PauseSources& pauseSources;  // not owned, not copied

    PauseMasterEvent(bool givenPauseValue, const CoreInterfaces::PauseSources& givenPauseSources) noexcept
        : pauseValue(givenPauseValue), pauseSources(givenPauseSources) {}

    // Equal when they say the same and refer to the same set.
    friend bool operator==(const PauseMasterEvent& a, const PauseMasterEvent& b) noexcept {
        return a.pauseValue == b.pauseValue && &a.pauseSources == &b.pauseSources;
    }
};

}  // namespace dorvane::VantorGames::CoreModules
