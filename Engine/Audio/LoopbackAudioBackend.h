#pragma once
// OpenAL Soft rendering into memory (ALC_SOFT_loopback): the same mixing as on a device,
// but time passes only through Render(frames), as fast as the CPU allows. For tests of
// what is heard: levels, panning, distance, pause. Output is stereo float, interleaved
// (left, right), without HRTF or output limiter.

#include "Engine/Audio/OpenALAudioBackend.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

class LoopbackAudioBackend final : public OpenALAudioBackend {
public:
    // Null, with a warning, when this OpenAL has no loopback support.
    static std::unique_ptr<LoopbackAudioBackend> Open(int frequency = 48000, AudioBackendConfig config = {});

    // Mixes the next `frames` frames. The span holds 2 x frames samples and stays valid until
    // the next Render; the buffer grows only when a larger frame count is asked for.
    std::span<const float> Render(int frames);

private:
    LoopbackAudioBackend(std::unique_ptr<detail::OpenALChannels> channels, AudioBackendConfig config);

    std::vector<float> output_;
};

}  // namespace engine
