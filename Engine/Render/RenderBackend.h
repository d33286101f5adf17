#pragma once
// The renderer interface the engine drives once per frame. GlRenderBackend draws with OpenGL;
// NullRenderBackend is the headless twin that draws nothing but keeps the same contract.

#include <cstdint>
#include <string>

#include "Engine/Render/ImageData.h"
#include "Engine/Render/RenderFrame.h"

namespace engine {

struct RenderStats {
    std::uint64_t frame = 0;  // frames rendered so far, this one included
    int drawCalls = 0;        // submesh draws of the scene pass
    int culledItems = 0;      // items left out of the scene pass: their bounds are out of view
    int shadowDrawCalls = 0;  // caster draws into the shadow map (0 when shadows are off, or the map
                              // drawn for an earlier frame still holds: nothing it sees moved)
    int outlineDrawCalls = 0;
    bool shadowsRendered = false;
    bool imageEffectApplied = false;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual void Render(const RenderFrame& frame) = 0;

    // The final image of the last Render, top row first, at that frame's size. Call it before
    // the window swaps buffers: after a swap the back buffer is undefined.
    virtual ImageData CaptureImage() = 0;

    virtual const RenderStats& LastFrameStats() const = 0;

    // CaptureImage written as a PNG; false with a logged warning when it cannot be written.
    bool SaveScreenshot(const std::string& path) { return WritePng(CaptureImage(), path); }
};

}  // namespace engine
