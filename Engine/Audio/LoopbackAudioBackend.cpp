#include "Engine/Audio/LoopbackAudioBackend.h"

#include "Engine/Audio/Internal/OpenALChannels.h"
#include "Engine/Core/Log.h"

namespace engine {

std::unique_ptr<LoopbackAudioBackend> LoopbackAudioBackend::Open(int frequency, AudioBackendConfig config) {
    auto channels = detail::OpenALChannels::OpenLoopback(config.maxVoices + config.oneShotChannels, frequency);
    if (!channels) {
        Log::Warning("Audio: OpenAL loopback rendering (ALC_SOFT_loopback) is not available.");
        return nullptr;
    }
    return std::unique_ptr<LoopbackAudioBackend>(new LoopbackAudioBackend(std::move(channels), config));
}

LoopbackAudioBackend::LoopbackAudioBackend(std::unique_ptr<detail::OpenALChannels> channels, AudioBackendConfig config)
    : OpenALAudioBackend(std::move(channels), config, false) {}

std::span<const float> LoopbackAudioBackend::Render(int frames) {
    const auto samples = static_cast<std::size_t>(frames > 0 ? frames : 0) * 2;
    if (output_.size() < samples) output_.resize(samples);
    if (samples > 0) Channels().Render(output_.data(), frames);
    return {output_.data(), samples};
}

}  // namespace engine
