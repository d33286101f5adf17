#pragma once
// Gamepad buttons and axes as the game names them, laid out like the common console pad
// (A bottom, B right, X left, Y top), independent of the window library. The triggers are
// axes; they also read as buttons once pressed past half way, so they can be bound like any
// other button.

#include <cstdint>

#include "Engine/Core/EnumNames.h"

namespace engine {

enum class GamepadButton : std::uint8_t {
    None,
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    LeftTrigger,
    RightTrigger,
    Count,
};

// Sticks read -1..1 with y up (pushed away from the player is positive); triggers 0..1.
enum class GamepadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// A stick closer to its centre than this (in stick units) reads 0; beyond it the value is
// rescaled so that it still grows from 0 to 1.
inline constexpr float kGamepadStickDeadZone = 0.2f;
// A trigger pressed further than this reads as its button held.
inline constexpr float kGamepadTriggerPressed = 0.5f;

}  // namespace engine

template <>
struct engine::EnumTraits<engine::GamepadButton> {
    using B = engine::GamepadButton;
    static constexpr engine::EnumEntry<B> entries[] = {
        {B::None, "None"},
        {B::A, "A"},
        {B::B, "B"},
        {B::X, "X"},
        {B::Y, "Y"},
        {B::Back, "Back"},
        {B::Guide, "Guide"},
        {B::Start, "Start"},
        {B::LeftStick, "LeftStick"},
        {B::RightStick, "RightStick"},
        {B::LeftShoulder, "LeftShoulder"},
        {B::RightShoulder, "RightShoulder"},
        {B::DPadUp, "DPadUp"},
        {B::DPadDown, "DPadDown"},
        {B::DPadLeft, "DPadLeft"},
        {B::DPadRight, "DPadRight"},
        {B::LeftTrigger, "LeftTrigger"},
        {B::RightTrigger, "RightTrigger"},
    };
};
