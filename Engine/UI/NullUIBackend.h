#pragma once
// The headless UI backend: draws nothing and records every command of each frame (kind,
// rectangle, text, style, colours) and the input it was fed, so tests can check what would
// be on screen.

#include <cstdint>
#include <vector>

#include "Engine/UI/UIBackend.h"

namespace engine {

class NullUIBackend final : public UIBackend {
public:
    void BeginFrame(const UIFrameInput& input) override;
    void Draw(const UIDrawList& list) override;

    // The commands of the last Draw, in drawing order.
    const std::vector<UIDrawCommand>& LastFrame() const { return lastFrame_; }
    const UIFrameInput& LastInput() const { return lastInput_; }
    std::uint64_t FramesDrawn() const { return framesDrawn_; }

private:
    std::vector<UIDrawCommand> lastFrame_;
    UIFrameInput lastInput_;
    std::uint64_t framesDrawn_ = 0;
};

}  // namespace engine
