#pragma once
// Draws the scene once per frame (the engine's render phase): it collects the enabled
// cameras, lights and renderers of active objects into one RenderFrame, lets the drawn
// camera's image effects choose the image pass, and hands the frame to the backend.
// The frame and its lists are reused, so steady frames allocate nothing here.
// Not owned by the engine: add it with Engine::AddSubsystem and remove it (or destroy the
// engine) before it goes.

#include <functional>

#include <glm/vec2.hpp>

#include "Engine/Core/Engine.h"
#include "Engine/Render/RenderBackend.h"
#include "Engine/Render/RenderFrame.h"

namespace engine {

class Camera;

class RenderSubsystem final : public EngineSubsystem {
public:
    // `drawableSize`, when given, is asked each frame for the output size in pixels and keeps
    // Screen::SetSize current; without it the frame takes Screen's size.
    explicit RenderSubsystem(RenderBackend& backend, std::function<glm::ivec2()> drawableSize = {});

    void Render() override;
    void SceneUnloaded() override;

    RenderBackend& Backend() { return backend_; }
    // What was handed to the backend last (valid until the next frame).
    const RenderFrame& LastFrame() const { return frame_; }
    // The camera drawn last frame, or null when there was none.
    const Camera* LastCamera() const { return camera_; }

private:
    RenderBackend& backend_;
    std::function<glm::ivec2()> drawableSize_;
    RenderFrame frame_;
    Camera* camera_ = nullptr;
};

}  // namespace engine
