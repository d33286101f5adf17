#pragma once
// Turns one SDL event into our event record. Internal to the platform library (and its tests):
// kept apart from SdlWindow so the mapping can be checked with synthetic SDL events.

#include <optional>

#include <SDL_events.h>

#include "Engine/Platform/PlatformEvent.h"

namespace engine {

// `drawable` is the drawable size to report on a resize: SDL's own event carries the window
// size in screen coordinates, which differs on high-DPI screens. Events of no interest
// (text input, joystick, ...) give nothing.
std::optional<PlatformEvent> TranslateSdlEvent(const SDL_Event& event, int drawableWidth,
                                               int drawableHeight);

}  // namespace engine
