/*
 * Answers whether an action is pressed or held and how far the view turns, looking up the bindings
 * on each call so that a rebind counts at once. A key or a gamepad button is enough on its own.
 * Movement keys also go into the engine's axes through ApplyMoveBindings, which has to run again
 * whenever they change.
 */
#include "Assets/Scripts/GameInput.h"

#include "Engine/Input/Input.h"

namespace {

using engine::Input;
using engine::KeyCode;

// The fixed second key of an action beside its binding: the right Shift while Run is on the
// left one, and Escape for Pause whatever it is bound to (Escape pauses in the level as it
// always has).
KeyCode SecondKey(GameAction action, KeyCode bound) {
    // Tied to the current binding: once Run moves to another key, the right Shift no longer runs.
    if (action == GameAction::Run && bound == KeyCode::LeftShift) return KeyCode::RightShift;
    if (action == GameAction::Pause) return KeyCode::Escape;
    return KeyCode::None;
}

// None stands for an unbound key and is never passed on to Input.
bool KeyDown(KeyCode key) { return key != KeyCode::None && Input::GetKeyDown(key); }
bool KeyHeld(KeyCode key) { return key != KeyCode::None && Input::GetKey(key); }

}  // namespace

bool GameInput::ActionDown(GameAction action) {
    const GameBindings& b = SettingsStore::Current().bindings;
    const KeyCode key = b.Key(action);
    const KeyCode second = SecondKey(action, key);
    if (KeyDown(key) || (second != key && KeyDown(second))) return true;
    const engine::GamepadButton button = b.Button(action);
    // A bound button counts only for actions that GameActionHasGamepadButton accepts.
    return GameActionHasGamepadButton(action) && button != engine::GamepadButton::None && Input::GetButtonDown(button);
}

bool GameInput::ActionHeld(GameAction action) {
    const GameBindings& b = SettingsStore::Current().bindings;
    const KeyCode key = b.Key(action);
    if (KeyHeld(key) || KeyHeld(SecondKey(action, key))) return true;
    const engine::GamepadButton button = b.Button(action);
    return GameActionHasGamepadButton(action) && button != engine::GamepadButton::None && Input::GetButton(button);
}

bool GameInput::MoveHeld() {
    const GameBindings& b = SettingsStore::Current().bindings;
    for (GameAction action :
         {GameAction::MoveForward, GameAction::MoveBack, GameAction::MoveLeft, GameAction::MoveRight})
        if (KeyHeld(b.Key(action))) return true;
    return Input::GetGamepadAxis(engine::GamepadAxis::LeftX) != 0.0f ||
           Input::GetGamepadAxis(engine::GamepadAxis::LeftY) != 0.0f;
}

glm::vec2 GameInput::HeldLook(float deltaTime) {
    const GameSettings& s = SettingsStore::Current();
    const GameBindings& b = s.bindings;
    // Opposite keys held together cancel out to zero.
    glm::vec2 keys(0.0f);
    if (KeyHeld(b.Key(GameAction::LookRight))) keys.x += 1.0f;
    if (KeyHeld(b.Key(GameAction::LookLeft))) keys.x -= 1.0f;
    if (KeyHeld(b.Key(GameAction::LookUp))) keys.y += 1.0f;
    if (KeyHeld(b.Key(GameAction::LookDown))) keys.y -= 1.0f;
    const glm::vec2 stick(Input::GetGamepadAxis(engine::GamepadAxis::RightX),
                          Input::GetGamepadAxis(engine::GamepadAxis::RightY));
    // Keys and stick add up. At 1x, a key held through a 0.02 s frame turns 2.4 degrees, and the
    // stick pushed halfway turns 1.8.
    return (keys * kKeyLookSpeed + stick * kStickLookSpeed) * (s.lookSensitivity * deltaTime);
}

void GameInput::ApplyMoveBindings(const GameBindings& bindings) {
    engine::InputState* state = engine::InputState::CurrentOrNull();
    // Without a current input state there are no axes to set, so the call does nothing.
    if (!state) return;
    state->SetAxisKeys("Horizontal", bindings.Key(GameAction::MoveRight), bindings.Key(GameAction::MoveLeft));
    state->SetAxisKeys("Vertical", bindings.Key(GameAction::MoveForward), bindings.Key(GameAction::MoveBack));
}
