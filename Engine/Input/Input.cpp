#include "Engine/Input/Input.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Time.h"

namespace engine {
namespace {
// The live input states, oldest first (they may be destroyed in any order); the newest is
// current, cached for the per-call queries.
std::vector<InputState*>& Alive() {
    static std::vector<InputState*> alive;
    return alive;
}
InputState* current = nullptr;

// How fast the smoothed axes follow the keys, in units per second (as common engines default).
constexpr float kAxisSensitivity = 3.0f;
constexpr float kAxisGravity = 3.0f;

KeyCode MouseKey(int button) {
    switch (button) {
    case 0: return KeyCode::Mouse0;
    case 1: return KeyCode::Mouse1;
    case 2: return KeyCode::Mouse2;
    default: return KeyCode::None;
    }
}

// Past the dead zone the stick value is rescaled to grow from 0 again, so small pushes still
// give slow motion instead of a jump to 0.2.
float DeadZoned(float value) {
    const float magnitude = std::abs(value);
    if (magnitude <= kGamepadStickDeadZone) return 0.0f;
    const float scaled = std::min((magnitude - kGamepadStickDeadZone) / (1.0f - kGamepadStickDeadZone), 1.0f);
    return value < 0.0f ? -scaled : scaled;
}

float Approach(float value, float target, float maxStep) {
    if (value < target) return std::min(value + maxStep, target);
    return std::max(value - maxStep, target);
}
}  // namespace

InputState::InputState() {
    Alive().push_back(this);
    current = this;
    queued_.reserve(64);
    processing_.reserve(64);
    // BeginFrame swaps it with processing_ every frame: both need the room.
    deferred_.reserve(64);
    touches_.reserve(10);
}

InputState::~InputState() {
    std::erase(Alive(), this);
    current = Alive().empty() ? nullptr : Alive().back();
}

InputState& InputState::Current() {
    if (!current) throw InvalidOperationException("No input state exists.");
    return *current;
}

InputState* InputState::CurrentOrNull() { return current; }

void InputState::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    mouseDelta_ = glm::vec2(0.0f);
    scrollDelta_ = glm::vec2(0.0f);
    // Ended touches are seen for one frame, then dropped; the rest become stationary.
    // (Touches cancelled by a ReleaseAll since the last frame stay for this one; see below.)
    std::erase_if(touches_, [this](const Touch& t) {
        return t.phase == TouchPhase::Ended || (t.phase == TouchPhase::Canceled && !cancelTouches_);
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }
    // Touches the system took away (ReleaseAll before this frame) end now, seen for one frame
    // as Canceled, so whatever follows a finger hears that it is gone.
    if (cancelTouches_) {
        for (Touch& touch : touches_) touch.phase = TouchPhase::Canceled;
        cancelTouches_ = false;
    }

    buttonDown_.fill(false);
    buttonUp_.fill(false);
    padsChanged_ = false;

    // Lifts held back last frame go first: they came before anything queued since.
    processing_.swap(deferred_);
    processing_.insert(processing_.end(), queued_.begin(), queued_.end());
    queued_.clear();
    std::vector<std::int64_t> landedNow;  // touches that began in this frame
    for (const InputEvent& event : processing_) {
        const bool touchEvent = event.kind == InputEvent::Kind::TouchMove || event.kind == InputEvent::Kind::TouchUp;
        if (touchEvent && std::find(landedNow.begin(), landedNow.end(), event.touchId) != landedNow.end() &&
            (event.kind == InputEvent::Kind::TouchUp ||
             std::any_of(deferred_.begin(), deferred_.end(),
                         [&](const InputEvent& d) { return d.touchId == event.touchId; }))) {
            // The lift (and whatever follows it for that finger) waits a frame, so the press is seen.
            deferred_.push_back(event);
            continue;
        }
        switch (event.kind) {
        case InputEvent::Kind::KeyDown:
            if (!held_[Index(event.key)]) down_[Index(event.key)] = true;
            held_[Index(event.key)] = true;
            break;
        case InputEvent::Kind::KeyUp:
            if (held_[Index(event.key)]) up_[Index(event.key)] = true;
            held_[Index(event.key)] = false;
            break;
        case InputEvent::Kind::MouseMove:
            mousePosition_ = event.position;
            mouseDelta_ += event.delta;
            break;
        case InputEvent::Kind::MouseWheel: scrollDelta_ += event.delta; break;
        case InputEvent::Kind::TouchDown:
            touches_.push_back(Touch{event.touchId, event.position, glm::vec2(0.0f), TouchPhase::Began});
            landedNow.push_back(event.touchId);
            break;
        case InputEvent::Kind::GamepadAdded:
            if (!FindPad(event.touchId)) {
                pads_.push_back(Pad{event.touchId, {}, {}});
                padsChanged_ = true;
            }
            break;
        case InputEvent::Kind::GamepadRemoved:
            if (FindPad(event.touchId)) {
                std::erase_if(pads_, [&](const Pad& pad) { return pad.id == event.touchId; });
                padsChanged_ = true;
                RecomputeButtons();
            }
            break;
        case InputEvent::Kind::GamepadButtonDown:
        case InputEvent::Kind::GamepadButtonUp:
            if (Pad* pad = FindPad(event.touchId))
                SetPadButton(*pad, event.button, event.kind == InputEvent::Kind::GamepadButtonDown);
            break;
        case InputEvent::Kind::GamepadAxisMotion:
            if (Pad* pad = FindPad(event.touchId)) {
                pad->axes[static_cast<std::size_t>(event.axis)] = std::clamp(event.value, -1.0f, 1.0f);
                // The triggers double as buttons, so they can be bound like one.
                if (event.axis == GamepadAxis::LeftTrigger || event.axis == GamepadAxis::RightTrigger) {
                    const GamepadButton trigger = event.axis == GamepadAxis::LeftTrigger ? GamepadButton::LeftTrigger
                                                                                         : GamepadButton::RightTrigger;
                    SetPadButton(*pad, trigger, event.value > kGamepadTriggerPressed);
                }
            }
            break;
        case InputEvent::Kind::TouchMove:
        case InputEvent::Kind::TouchUp:
            for (Touch& touch : touches_) {
                // An id is reused once its finger lifts; the lifted touch keeps its last state.
                if (touch.fingerId != event.touchId || touch.phase == TouchPhase::Ended ||
                    touch.phase == TouchPhase::Canceled)
                    continue;
                touch.deltaPosition += event.position - touch.position;
                touch.position = event.position;
                if (event.kind == InputEvent::Kind::TouchUp)
                    touch.phase = TouchPhase::Ended;
                else if (touch.phase != TouchPhase::Began)
                    touch.phase = TouchPhase::Moved;
            }
            break;
        }
    }
    processing_.clear();

    float dt = Time::UnscaledDeltaTime();
    auto smooth = [dt](float value, float raw) {
        if (raw == 0.0f) return Approach(value, 0.0f, kAxisGravity * dt);
        // Reversing direction snaps through zero first, so turning feels immediate.
        if (value * raw < 0.0f) value = 0.0f;
        return Approach(value, raw, kAxisSensitivity * dt);
    };
    smoothHorizontal_ = smooth(smoothHorizontal_, RawHorizontal());
    smoothVertical_ = smooth(smoothVertical_, RawVertical());
}

InputState::Pad* InputState::FindPad(std::int64_t id) {
    for (Pad& pad : pads_)
        if (pad.id == id) return &pad;
    return nullptr;
}

void InputState::SetPadButton(Pad& pad, GamepadButton button, bool held) {
    if (button == GamepadButton::None || button >= GamepadButton::Count) return;
    pad.held[ButtonIndex(button)] = held;
    RecomputeButtons();
}

void InputState::RecomputeButtons() {
    for (std::size_t i = 1; i < kButtons; ++i) {
        bool held = false;
        for (const Pad& pad : pads_) held = held || pad.held[i];
        if (held && !buttonHeld_[i]) buttonDown_[i] = true;
        if (!held && buttonHeld_[i]) buttonUp_[i] = true;
        buttonHeld_[i] = held;
    }
}

float InputState::GetGamepadAxis(GamepadAxis axis) const {
    // The pad pushed furthest wins, so an idle second pad does not cancel the first.
    float value = 0.0f;
    for (const Pad& pad : pads_) {
        const float v = pad.axes[static_cast<std::size_t>(axis)];
        if (std::abs(v) > std::abs(value)) value = v;
    }
    if (axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger) return std::clamp(value, 0.0f, 1.0f);
    return DeadZoned(value);
}

void InputState::ReleaseAll() {
    for (std::size_t i = 0; i < kKeys; ++i)
        if (held_[i]) {
            held_[i] = false;
            up_[i] = true;
        }
    for (Touch& touch : touches_) touch.phase = TouchPhase::Canceled;
    for (Pad& pad : pads_) {
        pad.held.fill(false);
        pad.axes.fill(0.0f);
    }
    RecomputeButtons();
    deferred_.clear();
    // Called between frames (the window's focus loss), the phase above would be dropped by the
    // next BeginFrame before anyone read it.
    cancelTouches_ = true;
}

void InputState::SetAxisKeys(std::string_view axis, KeyCode positive, KeyCode negative) {
    if (axis == "Horizontal") {
        right_ = positive;
        left_ = negative;
    } else if (axis == "Vertical") {
        forward_ = positive;
        back_ = negative;
    }
}

float InputState::RawHorizontal() const {
    float value = 0.0f;
    if (GetKey(right_) || GetKey(KeyCode::RightArrow)) value += 1.0f;
    if (GetKey(left_) || GetKey(KeyCode::LeftArrow)) value -= 1.0f;
    if (value == 0.0f) value = GetGamepadAxis(GamepadAxis::LeftX);
    return value;
}

float InputState::RawVertical() const {
    float value = 0.0f;
    if (GetKey(forward_) || GetKey(KeyCode::UpArrow)) value += 1.0f;
    if (GetKey(back_) || GetKey(KeyCode::DownArrow)) value -= 1.0f;
    if (value == 0.0f) value = GetGamepadAxis(GamepadAxis::LeftY);
    return value;
}

float InputState::GetAxisRaw(std::string_view name) const {
    if (name == "Horizontal") return RawHorizontal();
    if (name == "Vertical") return RawVertical();
    if (name == "Mouse X") return mouseDelta_.x * kMouseAxisUnitsPerPixel;
    if (name == "Mouse Y") return mouseDelta_.y * kMouseAxisUnitsPerPixel;
    return 0.0f;
}

float InputState::GetAxis(std::string_view name) const {
    if (name == "Horizontal") return smoothHorizontal_;
    if (name == "Vertical") return smoothVertical_;
    return GetAxisRaw(name);
}

bool Input::GetKey(KeyCode key) { return current && current->GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return current && current->GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return current && current->GetKeyUp(key); }
bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }
glm::vec2 Input::MousePosition() { return current ? current->MousePosition() : glm::vec2(0.0f); }
float Input::GetAxis(std::string_view name) { return current ? current->GetAxis(name) : 0.0f; }
float Input::GetAxisRaw(std::string_view name) { return current ? current->GetAxisRaw(name) : 0.0f; }
int Input::TouchCount() { return current ? static_cast<int>(current->Touches().size()) : 0; }
Touch Input::GetTouch(int index) {
    if (!current || index < 0 || index >= TouchCount()) throw ArgumentOutOfRangeException("Index out of bounds.");
    return current->Touches()[static_cast<std::size_t>(index)];
}
bool Input::TouchSupported() { return current && current->TouchSupported(); }
bool Input::GamepadConnected() { return current && current->GamepadConnected(); }
bool Input::GetButton(GamepadButton button) { return current && current->GetButton(button); }
bool Input::GetButtonDown(GamepadButton button) { return current && current->GetButtonDown(button); }
float Input::GetGamepadAxis(GamepadAxis axis) { return current ? current->GetGamepadAxis(axis) : 0.0f; }

bool Cursor::Visible() { return current ? current->CursorVisible() : true; }
void Cursor::SetVisible(bool visible) {
    if (current) current->SetCursorVisible(visible);
}
CursorLockMode Cursor::LockState() { return current ? current->CursorLock() : CursorLockMode::None; }
void Cursor::SetLockState(CursorLockMode mode) {
    if (current) current->SetCursorLock(mode);
}

}  // namespace engine
