#pragma once
// What draws the UI: ImGuiBackend on a GL window, NullUIBackend headless and in tests. The
// UISubsystem calls BeginFrame at the start of the GUI pass and Draw once at its end, after
// the 3D image was rendered, so everything lands on top. Main thread only.

#include <glm/vec2.hpp>

#include "Engine/UI/UIDrawList.h"

namespace engine {

struct UIFrameInput {
    int screenWidth = 0;  // drawable pixels
    int screenHeight = 0;
    float deltaTime = 0.0f;         // unscaled seconds
    glm::vec2 pointer{-1.0f};       // pixels, origin top left, y down
    bool pointerAvailable = false;  // false: no mouse and no touch
    bool pointerDown = false;       // mouse button 0 held or a finger down
};

class UIBackend {
public:
    virtual ~UIBackend() = default;
    virtual void BeginFrame(const UIFrameInput& input) = 0;
    // Draws the frame's commands in order, first lowest.
    virtual void Draw(const UIDrawList& list) = 0;
};

}  // namespace engine
