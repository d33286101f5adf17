#pragma once
// The renderer for --headless runs and tests without a GPU: it validates and counts what it is
// given, as GlRenderBackend would draw it, and captures a black image of the frame's size.

#include "Engine/Render/RenderBackend.h"

namespace engine {

class NullRenderBackend final : public RenderBackend {
public:
    void Render(const RenderFrame& frame) override;
    ImageData CaptureImage() override;
    const RenderStats& LastFrameStats() const override { return stats_; }

private:
    RenderStats stats_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint64_t> retired_;
};

}  // namespace engine
