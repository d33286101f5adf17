/*
 * Walks the frame's items once, tallies draws and passes into fresh statistics, and keeps the
 * frame's size so that a later capture has matching dimensions.
 */
#include "Engine/Render/NullRenderBackend.h"

#include "Engine/Core/Application.h"
#include "Engine/Render/LightSelection.h"

namespace engine {

void NullRenderBackend::Render(const RenderFrame& frame) {
    // Nothing holds GPU copies here, but the queue must not grow without bound.
    retired_.clear();
    GpuResource::TakeRetiredIds(retired_);

    const LightSelection lights = SelectLights(frame.lights, QualitySettings::ShadowsEnabled());
    RenderStats stats;
    // Only the frame number carries over from the previous statistics. culledItems stays 0, since
    // no bounds are tested here.
    stats.frame = stats_.frame + 1;
    stats.shadowsRendered = lights.shadowSpot >= 0;
    for (const DrawItem& item : frame.items) {
        if (!item.mesh) continue;
        // Submeshes and materials pair up by index, so the shorter list decides: 3 submeshes with
        // 2 materials give at most 2 draws.
        const std::size_t n = std::min(item.mesh->SubMeshCount(), item.materials.size());
        for (std::size_t i = 0; i < n; ++i) {
            if (!IsSurfaceShader(item.materials[i].Shader())) continue;
            ++stats.drawCalls;
            if (stats.shadowsRendered && item.castsShadows) ++stats.shadowDrawCalls;
        }
        if (item.outline && item.outline->Shader() == ShaderKind::Outline) ++stats.outlineDrawCalls;
    }
    stats.imageEffectApplied = frame.imageEffect && frame.imageEffect->Shader() == ShaderKind::Pixelate;
    stats_ = stats;
    width_ = frame.width;
    height_ = frame.height;
}

ImageData NullRenderBackend::CaptureImage() { return ImageData(width_, height_); }

}  // namespace engine
