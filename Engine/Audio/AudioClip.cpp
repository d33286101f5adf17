/*
 * Builds audio clips either from samples in memory or from a decoder that runs later, and hands
 * out the samples as floats or 16-bit integers. A deferred clip knows its format and length from
 * the start, so only the samples wait for decoding. That decoding can start early on a worker,
 * whose result is held in a future until one caller takes it. The taker either keeps the samples
 * in the clip, lends them out for one call or drops them.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

// Validates the layout and turns a sample count into frames: 6 stereo samples give 3 frames. The
// channel check must come first, since the count is later divided by it.
int FramesOf(std::size_t sampleCount, int channels, int frequency) {
    if (channels != 1 && channels != 2) {
        throw ArgumentException("AudioClip: channels must be 1 or 2, not " + std::to_string(channels) + ".");
    }
    if (frequency <= 0) {
        throw ArgumentException("AudioClip: frequency must be positive, not " + std::to_string(frequency) + ".");
    }
    if (sampleCount % static_cast<std::size_t>(channels) != 0) {
        throw ArgumentException("AudioClip: " + std::to_string(sampleCount) +
                                " samples are not a whole number of stereo frames.");
    }
    return static_cast<int>(sampleCount / static_cast<std::size_t>(channels));
}

}  // namespace

AudioClip::AudioClip(std::string name, AudioSampleFormat format, int channels, int frequency, int frames)
    : name_(std::move(name)), format_(format), channels_(channels), frequency_(frequency), frames_(frames) {}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int channels,
                                                        int frequency) {
    // Counted before the vector is moved away, as its size is needed here.
    const int frames = FramesOf(samples.size(), channels, frequency);
    std::shared_ptr<AudioClip> clip(
        new AudioClip(std::move(name), AudioSampleFormat::Float32, channels, frequency, frames));
    clip->floats_ = std::move(samples);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                        int channels, int frequency) {
    const int frames = FramesOf(samples.size(), channels, frequency);
    std::shared_ptr<AudioClip> clip(
        new AudioClip(std::move(name), AudioSampleFormat::Int16, channels, frequency, frames));
    clip->shorts_ = std::move(samples);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Deferred(std::string name, AudioSampleFormat format, int channels,
                                                     int frequency, int frames, std::function<Decoded()> decode) {
    FramesOf(0, channels, frequency);  // the same checks as a decoded clip
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), format, channels, frequency, std::max(frames, 0)));
    clip->decode_ = std::move(decode);
    clip->pending_.store(true, std::memory_order_release);
    return clip;
}

// Makes the decoder's output match the length promised at creation. With 100 stereo frames, 180
// decoded samples are padded with zeros to 200, and a longer result is cut. Without a decoder the
// clip is silence.
AudioClip::Decoded AudioClip::DecodeToLength() const {
    Decoded decoded = decode_ ? decode_() : Decoded{};
    const std::size_t count = static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_);
    if (format_ == AudioSampleFormat::Int16) {
        decoded.floats.clear();
        decoded.shorts.resize(count);
    } else {
        decoded.shorts.clear();
        decoded.floats.resize(count);
    }
    return decoded;
}

struct AudioClip::AheadResult {
    Decoded decoded;
    LogHold log;  // the decoder's lines, for the thread that takes the samples
};

void AudioClip::DecodeAhead() const {
    if (IsDecoded()) return;
    const std::lock_guard lock(aheadMutex_);
    if (ahead_.valid()) return;
    // The clip outlives the worker: its destructor's future waits for it. The decoder and the
    // clip's sizes never change, so reading them on the worker is safe.
    ahead_ = std::async(std::launch::async, [this] {
        auto result = std::make_shared<AheadResult>();
        {
            // The inner block ends the log hold before the result is handed to another thread.
            const LogHold::Scope held(result->log);
            result->decoded = DecodeToLength();
        }
        return result;
    });
}

// Moving the future out leaves the member invalid, so one caller at most gets each result. Waiting
// on it happens after the lock is released.
std::future<std::shared_ptr<AudioClip::AheadResult>> AudioClip::TakeAhead() const {
    const std::lock_guard lock(aheadMutex_);
    return std::move(ahead_);
}

void AudioClip::DiscardDecodeAhead() const {
    std::future<std::shared_ptr<AheadResult>> ahead = TakeAhead();
    // Blocks until the worker has finished, and rethrows what the decoder threw.
    if (ahead.valid()) ahead.get()->log.Discard();
}

bool AudioClip::HasDecodeAhead() const {
    const std::lock_guard lock(aheadMutex_);
    return ahead_.valid();
}

// Concurrent callers wait for the first one. If decoding throws, the once flag stays unset and a
// later call tries again.
void AudioClip::DecodeNow() const {
    std::call_once(decodeOnce_, [this] {
        Decoded decoded;
        if (std::future<std::shared_ptr<AheadResult>> ahead = TakeAhead(); ahead.valid()) {
            const std::shared_ptr<AheadResult> result = ahead.get();
            result->log.WriteHeld();
            decoded = std::move(result->decoded);
        } else {
            decoded = DecodeToLength();
        }
        shorts_ = std::move(decoded.shorts);
        floats_ = std::move(decoded.floats);
        // Cleared last, with release order, so a thread that acquires the false value also sees
        // the stored samples.
        pending_.store(false, std::memory_order_release);
    });
}

// Unless the clip is already decoded, the spans point into a temporary and are valid only during
// the callback. Nothing is stored, so a later call may decode again.
void AudioClip::ReadSamples(
    const std::function<void(std::span<const float>, std::span<const std::int16_t>)>& read) const {
    if (IsDecoded()) {
        read(floats_, shorts_);
        return;
    }
    if (std::future<std::shared_ptr<AheadResult>> ahead = TakeAhead(); ahead.valid()) {
        const std::shared_ptr<AheadResult> result = ahead.get();
        result->log.WriteHeld();
        read(result->decoded.floats, result->decoded.shorts);
        return;
    }
    const Decoded decoded = DecodeToLength();
    read(decoded.floats, decoded.shorts);
}

// Dividing as double keeps the fraction: 66150 frames at 44100 Hz give 1.5 seconds, not 1.
float AudioClip::Length() const { return static_cast<float>(static_cast<double>(frames_) / frequency_); }

}  // namespace engine
