#pragma once
// Turns one SDL event into our event record. Internal to the platform library (and its tests):
// kept apart from SdlWindow so the mapping can be checked with synthetic SDL events.

#include <optional>

#include <SDL_events.h>

#include "Engine/Platform/PlatformEvent.h"

namespace engine {

// `drawable` is the drawable size to report on a resize: SDL's own event carries the window
// size in screen coordinates, which differs on high-DPI screens. Events of no interest
// (text input, raw joystick, ...) give nothing. A controller's arrival (SDL_CONTROLLERDEVICEADDED)
// carries a device index, not the pad's id, so the window opens the pad first and reports it
// with GamepadAddedEvent below; the translator passes it over.
std::optional<PlatformEvent> TranslateSdlEvent(const SDL_Event& event, int drawableWidth, int drawableHeight);

// The button or axis of a game controller as ours; None (or nullopt) for one we do not name.
GamepadButton GamepadButtonFromSdl(Uint8 button);
std::optional<GamepadAxis> GamepadAxisFromSdl(Uint8 axis);
// SDL's axis value (-32768..32767, y down) as ours (-1..1 with y up; triggers 0..1).
float GamepadAxisValueFromSdl(GamepadAxis axis, Sint16 value);

}  // namespace engine
