#pragma once
// Signals and level measurements shared by the audio tests.

#include "Engine/Audio/AudioClip.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace engine::test {

inline std::vector<float> SineSamples(float hertz, float seconds, float amplitude, int frequency) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * static_cast<float>(frequency)));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hertz * static_cast<float>(i) /
                                          static_cast<float>(frequency));
    }
    return samples;
}

inline std::shared_ptr<const AudioClip> SineClip(float seconds, float amplitude = 0.25f, int frequency = 48000) {
    return AudioClip::FromSamples("sine", SineSamples(440.0f, seconds, amplitude, frequency), 1, frequency);
}

// Root mean square of one channel (0 left, 1 right) of interleaved stereo frames.
inline float ChannelRms(std::span<const float> stereo, int channel) {
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t i = static_cast<std::size_t>(channel); i < stereo.size(); i += 2, ++count) {
        sum += static_cast<double>(stereo[i]) * stereo[i];
    }
    return count == 0 ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

inline float Rms(std::span<const float> stereo) { return (ChannelRms(stereo, 0) + ChannelRms(stereo, 1)) * 0.5f; }

}  // namespace engine::test
