#pragma once
// The input state the game reads each frame: keys (down this frame, held, up this frame),
// mouse position, motion and buttons, touches, and the named axes
//   "Horizontal" (A/D, arrows), "Vertical" (W/S, arrows): raw -1/0/1, or smoothed;
//   "Mouse X", "Mouse Y": this frame's mouse motion, kMouseAxisUnitsPerPixel units a pixel.
// A connected gamepad's left stick adds to "Horizontal"/"Vertical" (past its dead zone, so an
// idle pad changes nothing); its buttons and axes are read with GetButton and GetGamepadAxis.
// Several pads act as one: a button is held while any pad holds it.
// Events queued with Queue() take effect at the next BeginFrame (the engine's input phase),
// so a whole frame sees one consistent state. A finger that lands and lifts within one frame
// (a quick tap, or any tap at a low frame rate) is seen landing in that frame and lifting in
// the next, so every reader sees its press. The cursor's visibility and lock are state
// here; the window applies them. Main thread only.

#include <array>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Core/Engine.h"
#include "Engine/Input/InputEvent.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    std::int64_t fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

class InputState final : public EngineSubsystem {
public:
    InputState();
    ~InputState() override;

    // The state the static Input facade reads: the newest one still alive.
    static InputState& Current();
    static InputState* CurrentOrNull();

    void Queue(const InputEvent& event) { queued_.push_back(event); }
    void BeginFrame() override;

    bool GetKey(KeyCode key) const { return held_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return down_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return up_[Index(key)]; }
    glm::vec2 MousePosition() const { return mousePosition_; }
    glm::vec2 MouseDelta() const { return mouseDelta_; }
    glm::vec2 MouseScrollDelta() const { return scrollDelta_; }
    const std::vector<Touch>& Touches() const { return touches_; }
    bool TouchSupported() const { return touchSupported_; }
    void SetTouchSupported(bool supported) { touchSupported_ = supported; }

    // Gamepads. Axis values have the dead zone applied (sticks) and are 0 without a pad.
    bool GamepadConnected() const { return !pads_.empty(); }
    bool GetButton(GamepadButton button) const { return buttonHeld_[ButtonIndex(button)]; }
    bool GetButtonDown(GamepadButton button) const { return buttonDown_[ButtonIndex(button)]; }
    bool GetButtonUp(GamepadButton button) const { return buttonUp_[ButtonIndex(button)]; }
    float GetGamepadAxis(GamepadAxis axis) const;
    // True in the frame a pad was connected or the last one disconnected.
    bool GamepadsChanged() const { return padsChanged_; }

    // The keys of "Horizontal" (D, A) or "Vertical" (W, S) besides the arrows, which stay;
    // KeyCode::None leaves that direction to the arrows. Other axis names are ignored.
    void SetAxisKeys(std::string_view axis, KeyCode positive, KeyCode negative);

    // One pixel of mouse motion is one unit of "Mouse X"/"Mouse Y": with the level's look
    // sensitivity of 0.1 degree a unit, a full turn takes 3,600 pixels, as in common
    // first-person games.
    static constexpr float kMouseAxisUnitsPerPixel = 1.0f;

    // Unknown axis names read 0.
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;

    // What the game asked for.
    bool CursorVisible() const { return cursorVisible_; }
    void SetCursorVisible(bool visible) { cursorVisible_ = visible; }
    CursorLockMode CursorLock() const { return cursorLock_; }
    void SetCursorLock(CursorLockMode mode) { cursorLock_ = mode; }
    // A full-screen overlay that is worked with the pointer (an ad with its close mark) holds
    // the cursor free and visible while it is up, whatever the game asks meanwhile; when it
    // lets go, the game's own state applies again.
    void SetCursorHeldFree(bool held) { cursorHeldFree_ = held; }
    bool CursorHeldFree() const { return cursorHeldFree_; }
    // What the window applies: the game's state unless an overlay holds the cursor.
    bool AppliedCursorVisible() const { return cursorHeldFree_ || cursorVisible_; }
    CursorLockMode AppliedCursorLock() const { return cursorHeldFree_ ? CursorLockMode::None : cursorLock_; }

    // Forgets held keys and touches (focus lost: the key-up events never arrive).
    void ReleaseAll();

private:
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    static std::size_t ButtonIndex(GamepadButton button) { return static_cast<std::size_t>(button); }
    struct Pad {
        std::int64_t id = 0;
        std::array<bool, static_cast<std::size_t>(GamepadButton::Count)> held{};
        std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> axes{};
    };
    Pad* FindPad(std::int64_t id);
    void SetPadButton(Pad& pad, GamepadButton button, bool held);
    void RecomputeButtons();
    float RawHorizontal() const;
    float RawVertical() const;

    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
    std::array<bool, kKeys> held_{}, down_{}, up_{};
    glm::vec2 mousePosition_{0.0f}, mouseDelta_{0.0f}, scrollDelta_{0.0f};
    std::vector<Touch> touches_;
    static constexpr std::size_t kButtons = static_cast<std::size_t>(GamepadButton::Count);
    std::vector<Pad> pads_;
    std::array<bool, kButtons> buttonHeld_{}, buttonDown_{}, buttonUp_{};
    bool padsChanged_ = false;
    bool cancelTouches_ = false;  // ReleaseAll: the next frame shows every touch as Canceled
    std::vector<InputEvent> queued_, processing_;
    std::vector<InputEvent> deferred_;  // the lift of a touch that landed in the same frame, for the next
    float smoothHorizontal_ = 0.0f, smoothVertical_ = 0.0f;
    KeyCode right_ = KeyCode::D, left_ = KeyCode::A, forward_ = KeyCode::W, back_ = KeyCode::S;
    bool touchSupported_ = false;
    bool cursorVisible_ = true;
    CursorLockMode cursorLock_ = CursorLockMode::None;
    bool cursorHeldFree_ = false;
};

// Static facade over the current InputState; reads as "nothing pressed" when there is none.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 MousePosition();
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static int TouchCount();
    static Touch GetTouch(int index);
    static bool TouchSupported();
    static bool GamepadConnected();
    static bool GetButton(GamepadButton button);
    static bool GetButtonDown(GamepadButton button);
    static float GetGamepadAxis(GamepadAxis axis);
};

class Cursor {
public:
    static bool Visible();
    static void SetVisible(bool visible);
    static CursorLockMode LockState();
    static void SetLockState(CursorLockMode mode);
};

}  // namespace engine
