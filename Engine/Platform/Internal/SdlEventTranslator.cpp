/*
 * Maps a single SDL event to at most one engine event and keeps no state between calls.
 * TranslateSdlEvent switches on the event type, leaves buttons, axes and window events to small
 * lookup functions, and returns nullopt when one of them finds no counterpart, so unnamed inputs
 * go no further. Presses and releases share a case and are told apart by the event type.
 */
#include "Engine/Platform/Internal/SdlEventTranslator.h"

#include "Engine/Platform/Internal/SdlKeyMap.h"

namespace engine {
namespace {

std::optional<MouseButton> ButtonFromSdl(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    case SDL_BUTTON_X1: return MouseButton::X1;
    case SDL_BUTTON_X2: return MouseButton::X2;
    // A button beyond these five drops the whole click, since the caller returns nullopt in turn.
    default: return std::nullopt;
    }
}

std::optional<PlatformEvent> FromWindowEvent(const SDL_WindowEvent& e, int drawableWidth, int drawableHeight) {
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusEvent{true};
    case SDL_WINDOWEVENT_FOCUS_LOST: return FocusEvent{false};
    case SDL_WINDOWEVENT_MINIMIZED: return MinimizeEvent{true};
    // SDL also sends this when a maximised window returns to its normal size, so
    // MinimizeEvent{false} can arrive with no MinimizeEvent{true} before it.
    case SDL_WINDOWEVENT_RESTORED: return MinimizeEvent{false};
    // SIZE_CHANGED covers both user resizes and programmatic ones (fullscreen toggles).
    case SDL_WINDOWEVENT_SIZE_CHANGED: return ResizeEvent{drawableWidth, drawableHeight};
    // SDL_WINDOWEVENT_RESIZED ends here as well: SDL sends SIZE_CHANGED with it, so handling both
    // would report one resize twice.
    default: return std::nullopt;
    }
}

}  // namespace

GamepadButton GamepadButtonFromSdl(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE: return GamepadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DPadRight;
    // Paddles, touchpad clicks and similar extras give None, which TranslateSdlEvent turns into no
    // event.
    default: return GamepadButton::None;
    }
}

std::optional<GamepadAxis> GamepadAxisFromSdl(Uint8 axis) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX: return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY: return GamepadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return GamepadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return GamepadAxis::RightTrigger;
    default: return std::nullopt;
    }
}

// No dead zone is applied, so small offsets of a resting stick pass through to the receiver.
float GamepadAxisValueFromSdl(GamepadAxis axis, Sint16 value) {
    // The negative range is one step longer; dividing each half by its own length makes both
    // ends exactly -1 and 1.
    float v = value < 0 ? static_cast<float>(value) / 32768.0f : static_cast<float>(value) / 32767.0f;
    // Triggers rest at 0, so a negative value is clamped, not rescaled: -100 gives 0 and 32767
    // gives 1.
    if (axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger) return v < 0.0f ? 0.0f : v;
    // SDL counts down as positive. A stick pushed halfway up reads -16384, which is -0.5 after the
    // division and 0.5 after this flip.
    if (axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY) v = -v;
    return v;
}

std::optional<PlatformEvent> TranslateSdlEvent(const SDL_Event& event, int drawableWidth, int drawableHeight) {
    switch (event.type) {
    case SDL_QUIT: return QuitEvent{};
    case SDL_APP_WILLENTERBACKGROUND: return AppLifecycleEvent{AppLifecyclePhase::WillEnterBackground};
    case SDL_APP_DIDENTERBACKGROUND: return AppLifecycleEvent{AppLifecyclePhase::DidEnterBackground};
    case SDL_APP_WILLENTERFOREGROUND: return AppLifecycleEvent{AppLifecyclePhase::WillEnterForeground};
    case SDL_APP_DIDENTERFOREGROUND: return AppLifecycleEvent{AppLifecyclePhase::DidEnterForeground};
    case SDL_APP_LOWMEMORY: return AppLifecycleEvent{AppLifecyclePhase::LowMemory};
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // The scancode names the physical key, so the result does not follow the keyboard layout:
        // the key right of Tab gives the same KeyCode on QWERTY and AZERTY.
        const KeyCode key = KeyCodeFromScancode(event.key.keysym.scancode);
        if (key == KeyCode::None) return std::nullopt;
        // A held key keeps sending SDL_KEYDOWN. Those events are passed on with the last field
        // true, so a receiver that wants first presses only has to test it.
        return KeyEvent{key, event.type == SDL_KEYDOWN, event.key.repeat != 0};
    }
    case SDL_MOUSEMOTION:
        // Touches also arrive as synthetic mouse events; the touch events below carry them.
        if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        return MouseMoveEvent{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y),
                              static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Same filter as for motion: without it a tap would arrive both as a touch and as a left
        // click.
        if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        const auto button = ButtonFromSdl(event.button.button);
        if (!button) return std::nullopt;
        return MouseButtonEvent{*button, event.type == SDL_MOUSEBUTTONDOWN, static_cast<float>(event.button.x),
                                static_cast<float>(event.button.y)};
    }
    case SDL_MOUSEWHEEL: {
        float dx = event.wheel.preciseX, dy = event.wheel.preciseY;
        // With flipped ("natural") scrolling SDL reports both axes with the opposite sign.
        // Negating them gives one convention for either setting: a flipped dy of -1 becomes 1.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
            dx = -dx;
            dy = -dy;
        }
        return MouseWheelEvent{dx, dy};
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const TouchEventPhase phase = event.type == SDL_FINGERDOWN ? TouchEventPhase::Down
                                      : event.type == SDL_FINGERUP ? TouchEventPhase::Up
                                                                   : TouchEventPhase::Move;
        // Positions and deltas stay in SDL's normalised units, unlike the window coordinates of
        // mouse events: a touch in the middle of the window is 0.5, 0.5 at any size.
        return TouchEvent{phase,
                          static_cast<std::int64_t>(event.tfinger.fingerId),
                          event.tfinger.x,
                          event.tfinger.y,
                          event.tfinger.dx,
                          event.tfinger.dy};
    }
    // On removal `which` is already the instance id, as in the button and axis events, so it needs
    // no lookup.
    case SDL_CONTROLLERDEVICEREMOVED: return GamepadDeviceEvent{event.cdevice.which, false};
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const GamepadButton button = GamepadButtonFromSdl(event.cbutton.button);
        if (button == GamepadButton::None) return std::nullopt;
        return GamepadButtonEvent{event.cbutton.which, button, event.type == SDL_CONTROLLERBUTTONDOWN};
    }
    case SDL_CONTROLLERAXISMOTION: {
        const auto axis = GamepadAxisFromSdl(event.caxis.axis);
        if (!axis) return std::nullopt;
        return GamepadAxisEvent{event.caxis.which, *axis, GamepadAxisValueFromSdl(*axis, event.caxis.value)};
    }
    case SDL_WINDOWEVENT: return FromWindowEvent(event.window, drawableWidth, drawableHeight);
    default: return std::nullopt;
    }
}

}  // namespace engine
