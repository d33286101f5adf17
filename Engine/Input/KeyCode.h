#pragma once
// Keys and mouse buttons as the game names them, independent of the window library.

#include "Engine/Core/EnumNames.h"

namespace engine {

enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Escape, Tab, Return, Backspace, LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Mouse0, Mouse1, Mouse2,
    Count,
};

enum class CursorLockMode { None, Locked, Confined };

}  // namespace engine

template <>
struct engine::EnumTraits<engine::CursorLockMode> {
    static constexpr engine::EnumEntry<engine::CursorLockMode> entries[] = {
        {engine::CursorLockMode::None, "None"},
        {engine::CursorLockMode::Locked, "Locked"},
        {engine::CursorLockMode::Confined, "Confined"},
    };
};
