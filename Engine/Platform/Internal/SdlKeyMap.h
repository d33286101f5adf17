#pragma once
// Maps SDL scancodes (layout-independent, so WASD stays under the fingers on AZERTY) to KeyCode.
// Internal to the platform library: it is the only place that includes SDL's key tables.

#include <SDL_scancode.h>

#include "Engine/Platform/KeyCode.h"

namespace engine {

KeyCode KeyCodeFromScancode(SDL_Scancode scancode);

}  // namespace engine
