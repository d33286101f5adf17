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

    // While on, Render leaves the last step of a pixelated frame, scaling its image (one texel
    // per block) up to the framebuffer, to FinishImage, so that an overlay drawn next (the UI)
    // can have a full-screen fill laid into the small image first. The overlay must then call
    // FinishImage once per frame before it draws; CaptureImage and the next Render finish a
    // frame that was left unfinished. Off by default.
    void SetOverlayFinishesImage(bool on);

    // Scales the last Render's image up to the framebuffer if that was left for later, laying
    // `fill` (straight alpha, blended the way the UI blends) over the whole image first when it
    // is given: as a full-screen fill drawn on top would, but once per block of a pixelated
    // image, for a fraction of the fill cost. A fill after the image was finished scales it up
    // again. Returns whether the fill was laid; false when there was none or the last image was
    // not pixelated in whole blocks (the caller then draws the fill itself).
    bool FinishImage(const glm::vec4* fill = nullptr);

    // True when it draws through an OpenGL ES context (its shaders are then GLSL ES 3.00).
    bool IsGles() const;

private:
    struct Impl;
    explicit GlRenderBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
