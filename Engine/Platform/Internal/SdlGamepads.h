#pragma once
// The game controllers SDL reports, opened through its game-controller API (which maps each
// pad's raw buttons to the common layout with the mapping database built into SDL, plus any
// SDL_GAMECONTROLLERCONFIG the user sets). Internal to the platform library and its tests.

#include <map>
#include <optional>

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include "Engine/Platform/PlatformEvent.h"

namespace engine {

class SdlGamepads {
public:
    // Starts SDL's game-controller subsystem; without it (a failed start) no pad is reported.
    SdlGamepads();
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // A pad that arrives (also one connected before the start: SDL reports those too) is
    // opened and reported with its instance id; one that leaves is closed. Other events give
    // nothing here.
    std::optional<PlatformEvent> HandleDeviceEvent(const SDL_Event& event);
    int OpenCount() const { return static_cast<int>(open_.size()); }

private:
    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
};

}  // namespace engine
