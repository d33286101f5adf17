/*
 * Refills one reused RenderFrame from the enabled cameras, lights and renderers, adds the scene's
 * lighting settings and passes it to the backend. Image effects run after the frame is filled and
 * just before the backend call, because they write their choice into that same frame. Unloading a
 * scene resets the lighting that the next frame will read.
 */
#include "Engine/Render/RenderSubsystem.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ImageEffect.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/Renderer.h"

namespace engine {

RenderSubsystem::RenderSubsystem(RenderBackend& backend, std::function<glm::ivec2()> drawableSize)
    : backend_(backend), drawableSize_(std::move(drawableSize)) {}

void RenderSubsystem::SceneUnloaded() { RenderSettings::Reset(); }

void RenderSubsystem::Render() {
    if (drawableSize_) {
        const glm::ivec2 size = drawableSize_();
        // A zero or negative size is ignored, so Screen keeps its last usable size, and SetSize is
        // called only on a change.
        if (size.x > 0 && size.y > 0 && (size.x != Screen::Width() || size.y != Screen::Height()))
            Screen::SetSize(size.x, size.y);
    }
    frame_.Clear();
    frame_.width = Screen::Width();
    frame_.height = Screen::Height();

    camera_ = nullptr;
    // Only a strictly greater depth replaces the current choice, so depths 0, 2, 2 pick the second
    // camera. With no enabled camera the frame gets a default view.
    for (Camera* camera : Camera::AllEnabled())
        if (!camera_ || camera->depth > camera_->depth) camera_ = camera;
    frame_.camera = camera_ ? camera_->View() : CameraView{};

    for (const Light* light : Light::AllEnabled()) frame_.lights.push_back(light->Data());

    for (Renderer* renderer : Renderer::AllEnabled()) {
        const Mesh* mesh = renderer->DrawMesh();
        if (!mesh) continue;
        DrawItem item;
        item.mesh = mesh;
        // This is a view of the renderer's own material instances, not a copy, so that list must
        // not be resized or rebuilt before the backend has drawn the frame.
        item.materials = renderer->Materials();
        item.model = renderer->DrawMatrix();
        item.outline = renderer->OutlineMaterial();
        item.castsShadows = renderer->CastShadows();
        frame_.items.push_back(item);
    }

    frame_.ambient = glm::vec3(RenderSettings::Ambient());
    const FogSettings& fog = RenderSettings::Fog();
    // The backend sees a single mode, so disabled fog becomes Off whatever mode the settings hold.
    frame_.fog.mode = fog.enabled ? fog.mode : FogMode::Off;
    frame_.fog.color = glm::vec3(fog.color);
    frame_.fog.density = fog.density;
    frame_.fog.start = fog.start;
    frame_.fog.end = fog.end;

    if (camera_) {
        RenderImage image(*camera_, frame_);
        for (const auto& component : camera_->gameObject().Components())
            if (auto* effect = dynamic_cast<ImageEffect*>(component.get()); effect && effect->IsActiveAndEnabled())
                effect->OnRenderImage(image);
    }
    backend_.Render(frame_);
}

}  // namespace engine
