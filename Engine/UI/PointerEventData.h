#pragma once
// What a pointer handler is told. Positions are screen pixels, origin bottom left, y up.

#include <glm/vec2.hpp>

namespace engine {

class Camera;

struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};               // since the last event of this pointer
    glm::vec2 pressPosition{0.0f};       // where the current press began
    int pointerId = -1;                  // -1: the mouse (left button); else the touch's finger id
    Camera* pressEventCamera = nullptr;  // always null: canvases are screen-space overlays
};

}  // namespace engine
