#pragma once
// The OpenGL 3.3 core / OpenGL ES 3.0 forward renderer. It draws the scene into its own
// colour + depth/stencil target, with one spot light's shadow map, then copies the image to the
// current framebuffer (the window) directly or through the image-pass material.
// Needs the window's GL context current on the calling thread for its whole life.

#include <memory>
#include <string>

#include "Engine/Render/Renderer.h"

namespace engine {

struct GlRendererSettings {
    int shadowMapSize = 1024;  // texels per side
};

class GlRenderer final : public Renderer {
public:
    // Returns null and fills `error` (with the shader log, if that was the cause) when no
    // usable context is current.
    static std::unique_ptr<GlRenderer> Create(std::string& error, const GlRendererSettings& settings = {});
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Render(const RenderFrame& frame) override;
    Image CaptureImage() override;
    const RenderStats& LastFrameStats() const override;

private:
    struct Impl;
    explicit GlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
