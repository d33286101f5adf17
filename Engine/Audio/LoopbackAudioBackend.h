#pragma once
// OpenAL Soft rendering into memory (ALC_SOFT_loopback): the same mixing as on a device,
// but time passes only through Render(frames), as fast as the CPU allows. For tests of
// what is heard: levels, panning, distance, pause, rooms and occlusion. Output is stereo float,
// interleaved (left, right), without output limiter; plain panning (gain-exact) or HRTF.

#include "Engine/Audio/OpenALAudioBackend.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

enum class LoopbackPanning { Plain, Hrtf };

class LoopbackAudioBackend final : public OpenALAudioBackend {
public:
    // Null, with a warning, when this OpenAL has no loopback support. Hrtf needs a frequency
    // that OpenAL Soft's data set has (44100 or 48000); without it the output is plain (see
    // HrtfActive()).
    static std::unique_ptr<LoopbackAudioBackend> Open(int frequency = 48000, AudioBackendConfig config = {},
                                                      LoopbackPanning panning = LoopbackPanning::Plain);

    // Mixes the next `frames` frames. The span holds 2 x frames samples and stays valid until
    // the next Render; the buffer grows only when a larger frame count is asked for.
    std::span<const float> Render(int frames);

    // In step: from now on Update(dt) itself renders dt's worth of frames (the fraction carried
    // over), as a device would in that time, so a simulated clock drives the mix. What the last
    // Update rendered is LastRendered(); Render() stays usable besides.
    void SetRenderInStep(bool inStep) { inStep_ = inStep; }
    bool RenderInStep() const { return inStep_; }
    // The frames the last Update rendered in step (empty otherwise); valid until the next Update.
    std::span<const float> LastRendered() const { return {stepOutput_.data(), stepSamples_}; }

private:
    LoopbackAudioBackend(std::unique_ptr<detail::OpenALChannels> channels, AudioBackendConfig config);
    void AdvanceTime(float deltaSeconds) override;

    std::vector<float> output_;
    bool inStep_ = false;
    double pendingFrames_ = 0.0;
    std::vector<float> stepOutput_;
    std::size_t stepSamples_ = 0;
};

}  // namespace engine
