/*
 * Generates sine and pink noise clips and measures the RMS level of rendered stereo, so that tests
 * can compare loudness as numbers. Signals depend only on their arguments, noise included, which
 * makes runs repeatable.
 */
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

// The sample count is cut down to a whole number, so 0.5 seconds at 48000 gives 24000 samples.
inline std::vector<float> SineSamples(float hertz, float seconds, float amplitude, int frequency) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * static_cast<float>(frequency)));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hertz * static_cast<float>(i) /
                                          static_cast<float>(frequency));
    }
    return samples;
}

// The clip is mono because OpenAL places only mono buffers in space.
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
    // A block without samples for the channel counts as silence instead of dividing by zero.
    return count == 0 ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

// Pink noise (equal power per octave), Paul Kellet's filter over a fixed-seed white noise.
inline std::vector<float> PinkNoiseSamples(float seconds, float amplitude, int frequency, unsigned seed = 1) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * static_cast<float>(frequency)));
    unsigned state = seed;
    double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
    for (float& sample : samples) {
        // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The upper 24 bits
        // divided by 2^24 give a value in [0, 1), which is then stretched to [-1, 1).
        state = state * 1664525u + 1013904223u;
        const double white = (static_cast<double>(state >> 8) / 16777216.0) * 2.0 - 1.0;
        b0 = 0.99886 * b0 + white * 0.0555179;
        b1 = 0.99332 * b1 + white * 0.0750759;
        b2 = 0.96900 * b2 + white * 0.1538520;
        b3 = 0.86650 * b3 + white * 0.3104856;
        b4 = 0.55000 * b4 + white * 0.5329522;
        b5 = -0.7616 * b5 - white * 0.0168980;
        sample = static_cast<float>((b0 + b1 + b2 + b3 + b4 + b5 + b6 + white * 0.5362) * 0.11 * amplitude);
        // Set after the sample is formed, so the sum above uses the value from the previous step.
        b6 = white * 0.115926;
    }
    return samples;
}

inline std::shared_ptr<const AudioClip> PinkNoiseClip(float seconds, float amplitude = 0.25f, int frequency = 48000) {
    return AudioClip::FromSamples("pink", PinkNoiseSamples(seconds, amplitude, frequency), 1, frequency);
}

// The mean of the two channel levels, not the RMS over all samples: 0.2 on the left and silence on
// the right give 0.1.
inline float Rms(std::span<const float> stereo) { return (ChannelRms(stereo, 0) + ChannelRms(stereo, 1)) * 0.5f; }

}  // namespace engine::test
