#pragma once
// The player's actions, read through the bindings of the settings (SettingsStore): a bound key
// or gamepad button. With the default bindings every action reads exactly the keys the game
// has always used (E interacts, F toggles the flashlight, C crouches, Space jumps, Shift runs,
// Escape pauses), so a player who never rebinds plays the same game. Escape always pauses,
// whatever Pause is bound to, and the right Shift runs while Run is on the left one.
// Static, main thread only; reads the current input state of this frame.

#include <glm/vec2.hpp>

#include "Assets/Scripts/GameSettings.h"

class GameInput {
public:
    static bool ActionDown(GameAction action);
    static bool ActionHeld(GameAction action);
    // Any of the four move keys held, or the gamepad's left stick pushed (for the flashlight's
    // walking animation).
    static bool MoveHeld();

    // Look this frame, in degrees, from the look keys and the gamepad's right stick, with the
    // sensitivity applied (before inversion): x turns right, y looks up. `deltaTime` in s.
    static glm::vec2 HeldLook(float deltaTime);

    // Degrees per second of a look key held, and of the right stick pushed fully, at 1x.
    static constexpr float kKeyLookSpeed = 120.0f;
    static constexpr float kStickLookSpeed = 180.0f;

    // Points the engine's "Horizontal" and "Vertical" axes at the bound move keys (the arrows
    // stay); the settings screen calls it on every change and scenes at their start.
    static void ApplyMoveBindings(const GameBindings& bindings);
};
