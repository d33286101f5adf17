#pragma once
// The OpenGL 3.3 core / OpenGL ES 3.0 forward renderer. It draws the scene into its own
// colour + depth/stencil target, with one spot light's shadow map, then copies the image to the
// current framebuffer (the window) directly or through the image-pass material.
// Needs the window's GL context current on the calling thread for its whole life.

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "Engine/Render/RenderBackend.h"

namespace engine {

class Texture;

struct GlRenderBackendSettings {
    int shadowMapSize = 1024;  // texels per side
};

class GlRenderBackend final : public RenderBackend {
public:
    // Returns null and fills `error` (with the shader log, if that was the cause) when no
    // usable context is current.
    static std::unique_ptr<GlRenderBackend> Create(std::string& error, const GlRenderBackendSettings& settings = {});
    ~GlRenderBackend() override;
    GlRenderBackend(const GlRenderBackend&) = delete;
    GlRenderBackend& operator=(const GlRenderBackend&) = delete;

    void Render(const RenderFrame& frame) override;
    ImageData CaptureImage() override;
    const RenderStats& LastFrameStats() const override;

    // The GL texture name holding `texture`, uploaded now if it is new or changed, for GUI
    // backends that draw with the same context (ImGui's ImTextureID). Valid until the texture
    // is destroyed or changed.
    std::uintptr_t NativeTextureHandle(const Texture& texture);

    // Lays one colour (straight alpha, blended the way the UI blends) over the whole image of
    // the last Render, as a full-screen fill drawn on top of it would. A pixelated image is
    // filled at its own resolution, one texel per block, and scaled up again: the same picture
    // for a fraction of the fill cost. Returns false and draws nothing when the last image was
    // not pixelated in whole blocks; the caller then draws the fill itself.
    bool FillOverImage(const glm::vec4& colour);

    // True when it draws through an OpenGL ES context (its shaders are then GLSL ES 3.00).
    bool IsGles() const;

private:
    struct Impl;
    explicit GlRenderBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
