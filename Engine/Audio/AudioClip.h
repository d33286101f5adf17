#pragma once
// Decoded PCM held in memory. Clips are immutable and shared: voices and one-shots keep a
// std::shared_ptr<const AudioClip>, so a clip lives as long as anything still plays it.

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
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
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> samples, int channels,
                                                        int frequency);
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                        int channels, int frequency);

    // The samples of a deferred clip, as its decoder returns them (the vector that matches the
    // clip's format; the other one stays empty).
    struct Decoded {
        std::vector<float> floats;
        std::vector<std::int16_t> shorts;
    };
    // A clip whose header is known and whose samples are decoded on the first FloatData() or
    // Int16Data() (so loading a scene does not pay for sounds it never plays). Decoded data
    // shorter than `frames` is padded with silence and longer data cut, so Samples() and
    // Length() never change. Throws ArgumentException like FromSamples.
    static std::shared_ptr<const AudioClip> Deferred(std::string name, AudioSampleFormat format, int channels,
                                                     int frequency, int frames, std::function<Decoded()> decode);

    const std::string& Name() const { return name_; }
    AudioSampleFormat Format() const { return format_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }  // frames per second
    int Samples() const { return frames_; }       // frames, i.e. samples per channel
    float Length() const;                         // seconds

    // Exactly one of these is non-empty, the one matching Format() (both are empty for an
    // empty clip).
    std::span<const float> FloatData() const {
        EnsureDecoded();
        return floats_;
    }
    std::span<const std::int16_t> Int16Data() const {
        EnsureDecoded();
        return shorts_;
    }
    // False for a deferred clip that has not been decoded yet.
    bool IsDecoded() const { return !pending_.load(std::memory_order_acquire); }

    // For a reader that keeps its own copy (OpenAL's buffers): calls `read` once, on this
    // thread, with the samples that FloatData() and Int16Data() would give (same length and
    // format, the other span empty). A deferred clip not decoded yet is decoded for this call
    // alone and the samples are freed when it returns, so the clip does not hold a second
    // copy beside the reader's; it stays undecoded, and each such call decodes again.
    void ReadSamples(const std::function<void(std::span<const float>, std::span<const std::int16_t>)>& read) const;

    // For a clip about to be played by a reader that keeps its own copy: a deferred clip not
    // decoded yet starts decoding on a worker thread now, and the next ReadSamples (or the
    // first FloatData()/Int16Data()) takes those samples, waiting if the worker is not done.
    // What the decoder logs is held and written by the thread that takes the samples, once.
    // Does nothing for a decoded clip or when a decode ahead is already pending.
    void DecodeAhead() const;
    // Drops a pending decode ahead nobody took (waiting for its worker to finish), so the
    // clip holds no samples; its next read decodes again as if it had never been asked.
    void DiscardDecodeAhead() const;
    bool HasDecodeAhead() const;

private:
    struct AheadResult;
    // The pending decode ahead, moved out; an invalid future when there is none.
    std::future<std::shared_ptr<AheadResult>> TakeAhead() const;
    AudioClip(std::string name, AudioSampleFormat format, int channels, int frequency, int frames);
    void EnsureDecoded() const {
        if (pending_.load(std::memory_order_acquire)) DecodeNow();
    }
    void DecodeNow() const;
    // Runs the decoder and pads or cuts its samples to the clip's length.
    Decoded DecodeToLength() const;

    std::string name_;
    AudioSampleFormat format_;
    int channels_;
    int frequency_;
    int frames_;
    // Filled once by DecodeNow for a deferred clip, then never changed.
    mutable std::vector<float> floats_;
    mutable std::vector<std::int16_t> shorts_;
    // A deferred clip's decoder; never changed once made (ReadSamples may call it from
    // another thread while FloatData() decodes).
    std::function<Decoded()> decode_;
    mutable std::once_flag decodeOnce_;
    mutable std::mutex aheadMutex_;
    mutable std::future<std::shared_ptr<AheadResult>> ahead_;
    mutable std::atomic<bool> pending_{false};
};

}  // namespace engine
