/*
 * Mixes sound into memory instead of a sound card. Open builds a loopback channel pool and hands
 * it to the base backend. Render then fills output_ on demand, while AdvanceTime, when inStep_ is
 * set, fills stepOutput_ with the frames each time step covers.
 */
#include "Engine/Audio/LoopbackAudioBackend.h"

#include "Engine/Audio/Internal/OpenALChannels.h"
#include "Engine/Core/Log.h"

namespace engine {

std::unique_ptr<LoopbackAudioBackend> LoopbackAudioBackend::Open(int frequency, AudioBackendConfig config,
                                                                 LoopbackPanning panning) {
    auto channels = detail::OpenALChannels::OpenLoopback(config.maxVoices + config.oneShotChannels, frequency,
                                                         panning == LoopbackPanning::Hrtf);
    if (!channels) {
        Log::Warning("Audio: OpenAL loopback rendering (ALC_SOFT_loopback) is not available.");
        return nullptr;
    }
    return std::unique_ptr<LoopbackAudioBackend>(new LoopbackAudioBackend(std::move(channels), config));
}

LoopbackAudioBackend::LoopbackAudioBackend(std::unique_ptr<detail::OpenALChannels> channels, AudioBackendConfig config)
    : OpenALAudioBackend(std::move(channels), config, false) {}

std::span<const float> LoopbackAudioBackend::Render(int frames) {
    // A negative count gives an empty span. The span points into output_, so it holds only until
    // the next Render.
    const auto samples = static_cast<std::size_t>(frames > 0 ? frames : 0) * 2;
    if (output_.size() < samples) output_.resize(samples);
    if (samples > 0) Channels().Render(output_.data(), frames);
    return {output_.data(), samples};
}

void LoopbackAudioBackend::AdvanceTime(float deltaSeconds) {
    OpenALAudioBackend::AdvanceTime(deltaSeconds);
    stepSamples_ = 0;
    if (!inStep_ || !(deltaSeconds > 0.0f)) return;
    // Fractions of a frame carry over: at 44100 Hz a step of 1/64 s is 689.0625 frames, so 689 are
    // rendered and the sixteenth step renders 690.
    pendingFrames_ += static_cast<double>(deltaSeconds) * Frequency();
    const auto frames = static_cast<int>(pendingFrames_);
    if (frames <= 0) return;
    pendingFrames_ -= frames;
    const auto samples = static_cast<std::size_t>(frames) * 2;
    // Grows to the longest frame seen, then stays.
    if (stepOutput_.size() < samples) stepOutput_.resize(samples);
    Channels().Render(stepOutput_.data(), frames);
    stepSamples_ = samples;
}

}  // namespace engine
