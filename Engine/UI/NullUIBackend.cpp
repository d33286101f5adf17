#include "Engine/UI/NullUIBackend.h"

namespace engine {

void NullUIBackend::BeginFrame(const UIFrameInput& input) { lastInput_ = input; }

void NullUIBackend::Draw(const UIDrawList& list) {
    // Assigning over the previous frame's records reuses their text buffers.
    const auto commands = list.Commands();
    if (lastFrame_.size() > commands.size()) lastFrame_.resize(commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (i < lastFrame_.size())
            lastFrame_[i] = commands[i];
        else
            lastFrame_.push_back(commands[i]);
    }
    ++framesDrawn_;
}

}  // namespace engine
