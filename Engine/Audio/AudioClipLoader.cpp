#include "Engine/Audio/AudioClipLoader.h"

#include "Engine/Audio/Internal/OggVorbisInfo.h"
#include "Engine/Core/FileRead.h"
#include "Engine/Core/Log.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

namespace engine {
namespace {

// libsndfile reads memory through callbacks over this cursor.
struct MemoryCursor {
    std::span<const std::byte> bytes;
    sf_count_t position = 0;
};

sf_count_t MemoryLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryCursor*>(user)->bytes.size()); }

sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
    auto* cursor = static_cast<MemoryCursor*>(user);
    const auto size = static_cast<sf_count_t>(cursor->bytes.size());
    sf_count_t target = offset;
    if (whence == SEEK_CUR) target = cursor->position + offset;
    if (whence == SEEK_END) target = size + offset;
    cursor->position = std::clamp<sf_count_t>(target, 0, size);
    return cursor->position;
}

sf_count_t MemoryRead(void* destination, sf_count_t count, void* user) {
    auto* cursor = static_cast<MemoryCursor*>(user);
    const auto size = static_cast<sf_count_t>(cursor->bytes.size());
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, size - cursor->position);
    if (n > 0) std::memcpy(destination, cursor->bytes.data() + cursor->position, static_cast<std::size_t>(n));
    cursor->position += n;
    return n;
}

sf_count_t MemoryWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t MemoryTell(void* user) { return static_cast<MemoryCursor*>(user)->position; }

// The most samples a header's frame count may reserve up front (ten minutes of 48 kHz stereo):
// the count comes from the file, and a broken or hostile one may claim any size.
constexpr sf_count_t kMaxReservedSamples = sf_count_t{48000} * 2 * 600;

// Reads until the decoder says the stream ended: MP3 frame counts in the header are only
// estimates, so the reported frame count only sizes the first allocation.
template <typename Sample, typename ReadFn>
std::vector<Sample> ReadAll(SNDFILE* file, const SF_INFO& info, ReadFn read) {
    std::vector<Sample> samples;
    const sf_count_t frames = std::clamp<sf_count_t>(info.frames, 0, kMaxReservedSamples / info.channels);
    samples.reserve(static_cast<std::size_t>(frames * info.channels));
    constexpr sf_count_t chunkFrames = 4096;
    std::vector<Sample> chunk(static_cast<std::size_t>(chunkFrames * info.channels));
    for (;;) {
        const sf_count_t got = read(file, chunk.data(), chunkFrames);
        if (got <= 0) break;
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + got * info.channels);
    }
    return samples;
}

std::shared_ptr<const AudioClip> Decode(SNDFILE* file, const SF_INFO& info, std::string name,
                                        AudioSampleFormat format) {
    if (info.channels != 1 && info.channels != 2) {
        Log::Warning("AudioClip: cannot load '" + name + "': " + std::to_string(info.channels) +
                     " channels (only mono and stereo are supported).");
        return nullptr;
    }
    if (format == AudioSampleFormat::Int16) {
        auto samples = ReadAll<std::int16_t>(file, info, sf_readf_short);
        return AudioClip::FromSamples(std::move(name), std::move(samples), info.channels, info.samplerate);
    }
    auto samples = ReadAll<float>(file, info, sf_readf_float);
    return AudioClip::FromSamples(std::move(name), std::move(samples), info.channels, info.samplerate);
}

// Containers whose header states the exact frame count; MP3's is an estimate, so an MP3 is
// decoded at once to learn its length.
bool HeaderCountIsExact(const SF_INFO& info) {
    switch (info.format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX:
    case SF_FORMAT_AIFF:
    case SF_FORMAT_FLAC:
    case SF_FORMAT_OGG: return true;
    default: return false;
    }
}

AudioClip::Decoded DecodeFile(const std::string& path, AudioSampleFormat format) {
    AudioClip::Decoded decoded;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        Log::Warning("AudioClip: cannot decode '" + path + "': " + sf_strerror(nullptr) + "; it plays as silence.");
        return decoded;
    }
    if (format == AudioSampleFormat::Int16)
        decoded.shorts = ReadAll<std::int16_t>(file, info, sf_readf_short);
    else
        decoded.floats = ReadAll<float>(file, info, sf_readf_float);
    sf_close(file);
    return decoded;
}

}  // namespace

std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& path, AudioSampleFormat format) {
    if (const FileReadStatus status = CheckRegularFile(path, kMaxMediaFileBytes); status != FileReadStatus::Ok) {
        Log::Warning("AudioClip: cannot load '" + path + "': it " + FileReadReason(status, kMaxMediaFileBytes) + ".");
        return nullptr;
    }
    std::string name = std::filesystem::path(path).stem().string();
    // An Ogg Vorbis file's length and format are on its first and last pages; libsndfile would
    // set up the whole decoder to tell them.
    if (const std::optional<OggVorbisInfo> ogg = ReadOggVorbisInfo(path);
        ogg && (ogg->channels == 1 || ogg->channels == 2) && ogg->frames <= kMaxReservedSamples / ogg->channels) {
        return AudioClip::Deferred(std::move(name), format, ogg->channels, ogg->sampleRate,
                                   static_cast<int>(ogg->frames), [path, format] { return DecodeFile(path, format); });
    }
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        Log::Warning("AudioClip: cannot load '" + path + "': " + sf_strerror(nullptr));
        return nullptr;
    }
    // Only the header is read now; the samples are decoded when the clip is first played.
    if ((info.channels == 1 || info.channels == 2) && HeaderCountIsExact(info) && info.samplerate > 0 &&
        info.frames >= 0 && info.frames <= kMaxReservedSamples / info.channels) {
        sf_close(file);
        return AudioClip::Deferred(std::move(name), format, info.channels, info.samplerate,
                                   static_cast<int>(info.frames), [path, format] { return DecodeFile(path, format); });
    }
    auto clip = Decode(file, info, std::move(name), format);
    sf_close(file);
    return clip;
}

std::shared_ptr<const AudioClip> LoadAudioClipFromMemory(std::string name, std::span<const std::byte> bytes,
                                                         AudioSampleFormat format) {
    MemoryCursor cursor{bytes};
    SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &cursor);
    if (file == nullptr) {
        Log::Warning("AudioClip: cannot load '" + name + "': " + sf_strerror(nullptr));
        return nullptr;
    }
    auto clip = Decode(file, info, std::move(name), format);
    sf_close(file);
    return clip;
}

}  // namespace engine
