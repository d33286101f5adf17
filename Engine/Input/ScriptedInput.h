#pragma once
// An input source for tests and the built-in player: it queues the same events a window
// would, so everything downstream (axes, key-down edges) runs the real code.

#include "Engine/Input/Input.h"

namespace engine {

class ScriptedInput {
public:
    explicit ScriptedInput(InputState& state) : state_(state) {}

    void KeyDown(KeyCode key) { state_.Queue({InputEvent::Kind::KeyDown, key}); }
    void KeyUp(KeyCode key) { state_.Queue({InputEvent::Kind::KeyUp, key}); }
    // Down now and up a frame later happens through two calls; Tap queues both for one frame,
    // which reads as "down this frame" and leaves the key released.
    void Tap(KeyCode key) {
        KeyDown(key);
        KeyUp(key);
    }
    void MoveMouse(glm::vec2 delta) {
        position_ += delta;
        state_.Queue({InputEvent::Kind::MouseMove, KeyCode::None, position_, delta});
    }
    void MouseTo(glm::vec2 position) {
        glm::vec2 delta = position - position_;
        position_ = position;
        state_.Queue({InputEvent::Kind::MouseMove, KeyCode::None, position_, delta});
    }
    void TouchDown(std::int64_t id, glm::vec2 position) {
        state_.Queue({InputEvent::Kind::TouchDown, KeyCode::None, position, {}, id});
    }
    void TouchMove(std::int64_t id, glm::vec2 position) {
        state_.Queue({InputEvent::Kind::TouchMove, KeyCode::None, position, {}, id});
    }
    void TouchUp(std::int64_t id, glm::vec2 position) {
        state_.Queue({InputEvent::Kind::TouchUp, KeyCode::None, position, {}, id});
    }

private:
    InputState& state_;
    glm::vec2 position_{0.0f};
};

}  // namespace engine
