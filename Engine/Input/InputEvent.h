#pragma once
// What an input source (the window, the built-in player, a test) feeds the input state.
// Positions are in screen pixels with the origin at the bottom left, y up.

#include <cstdint>

#include <glm/vec2.hpp>

#include "Engine/Input/Gamepad.h"
#include "Engine/Input/KeyCode.h"

namespace engine {

struct InputEvent {
    enum class Kind : std::uint8_t {
        KeyDown,
        KeyUp,
        MouseMove,   // position and delta (relative motion, also while the cursor is locked)
        MouseWheel,  // delta
        TouchDown,   // touchId, position
        TouchMove,
        TouchUp,
        GamepadAdded,  // touchId: the pad's instance id
        GamepadRemoved,
        GamepadButtonDown,  // touchId, button
        GamepadButtonUp,
        GamepadAxisMotion,  // touchId, axis, value (raw: -1..1 sticks with y up, 0..1 triggers)
    };
    Kind kind;
    KeyCode key = KeyCode::None;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    std::int64_t touchId = 0;
    GamepadButton button = GamepadButton::None;
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0.0f;
};

}  // namespace engine
