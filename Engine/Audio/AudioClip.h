#pragma once
// Decoded PCM held in memory. Clips are immutable and shared: voices and one-shots keep a
// std::shared_ptr<const AudioClip>, so a clip lives as long as anything still plays it.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class AudioSampleFormat { Float32, Int16 };

class AudioClip {
public:
    // Samples are interleaved (left, right, left, ...) for stereo. Throws ArgumentException
    // when channels is not 1 or 2, frequency is not positive, or the sample count is not a
    // whole number of frames. An empty clip is valid and has length 0.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                        int channels, int frequency);
    static std::shared_ptr<const AudioClip> FromSamples(std::string name,
                                                        std::vector<std::int16_t> samples,
                                                        int channels, int frequency);

    const std::string& Name() const { return name_; }
    AudioSampleFormat Format() const { return format_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }  // frames per second
    int Samples() const { return frames_; }       // frames, i.e. samples per channel
    float Length() const;                         // seconds

    // Exactly one of these is non-empty, the one matching Format() (both are empty for an
    // empty clip).
    std::span<const float> FloatData() const { return floats_; }
    std::span<const std::int16_t> Int16Data() const { return shorts_; }

private:
    AudioClip(std::string name, AudioSampleFormat format, int channels, int frequency, int frames);

    std::string name_;
    AudioSampleFormat format_;
    int channels_;
    int frequency_;
    int frames_;
    std::vector<float> floats_;
    std::vector<std::int16_t> shorts_;
};

}  // namespace engine
