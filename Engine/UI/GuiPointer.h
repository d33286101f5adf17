#pragma once
// The one pointer the immediate-mode GUI follows this frame: the first touch where there are
// touches, otherwise the mouse with button 0. Pixels, origin top left, y down.

#include <glm/vec2.hpp>

namespace engine {

struct GuiPointer {
    glm::vec2 position{-1.0f};
    bool available = false;
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

}  // namespace engine
