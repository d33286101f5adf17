#include "Engine/Audio/Internal/OpenALChannels.h"

#include "Engine/Core/Log.h"

namespace engine::detail {
namespace {
// +40 dB, above any mixer boost; OpenAL Soft still limits the final mix on its own.
constexpr ALfloat kMaxSourceGain = 100.0f;
}  // namespace

std::unique_ptr<OpenALChannels> OpenALChannels::OpenDefaultDevice(int channelCount) {
    std::unique_ptr<OpenALChannels> channels(new OpenALChannels());
    channels->device_ = alcOpenDevice(nullptr);
    if (channels->device_ == nullptr) return nullptr;
    const ALCint attributes[] = {ALC_MONO_SOURCES, channelCount, 0};
    if (!channels->CreateContext(attributes, channelCount)) return nullptr;
    return channels;
}

std::unique_ptr<OpenALChannels> OpenALChannels::OpenLoopback(int channelCount, int frequency) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return nullptr;
    auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (openLoopback == nullptr || render == nullptr) return nullptr;
    std::unique_ptr<OpenALChannels> channels(new OpenALChannels());
    channels->device_ = openLoopback(nullptr);
    if (channels->device_ == nullptr) return nullptr;
    channels->renderSamples_ = render;
    // No HRTF and no output limiter: what is rendered must follow the gains exactly, so that
    // levels heard in tests mean what they say.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, frequency, ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE, ALC_MONO_SOURCES, channelCount, 0};
    if (!channels->CreateContext(attributes, channelCount)) return nullptr;
    return channels;
}

bool OpenALChannels::CreateContext(const ALCint* attributes, int channelCount) {
    context_ = alcCreateContext(device_, attributes);
    if (context_ == nullptr) return false;
    MakeCurrent();
    const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    deviceName_ = name != nullptr ? name : "";
    ALCint frequency = 0;
    alcGetIntegerv(device_, ALC_FREQUENCY, 1, &frequency);
    frequency_ = frequency;
    canSpatializeStereo_ = alIsExtensionPresent("AL_SOFT_source_spatialize") == AL_TRUE;
    sources_.resize(static_cast<std::size_t>(channelCount));
    alGetError();
    alGenSources(channelCount, sources_.data());
    if (alGetError() != AL_NO_ERROR) {
        sources_.clear();
        return false;
    }
    // Distance attenuation is computed by AudioBackend, identically for every backend; AL
    // only pans. Hence no rolloff here. AL caps a source's gain at 1 by default, which would
    // swallow mixer groups above 0 dB and one-shot scales above 1.
    for (ALuint source : sources_) {
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        alSourcef(source, AL_MAX_GAIN, kMaxSourceGain);
    }
    return true;
}

OpenALChannels::~OpenALChannels() {
    if (context_ != nullptr) {
        MakeCurrent();
        if (!sources_.empty()) {
            for (ALuint source : sources_) alSourceStop(source);
            alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
        }
        for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_ != nullptr) alcCloseDevice(device_);
}

void OpenALChannels::MakeCurrent() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

ALuint OpenALChannels::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto found = buffers_.find(clip.get());
    if (found != buffers_.end()) {
        // The address may belong to a new clip once the old one died.
        if (found->second.clip.lock() == clip) return found->second.buffer;
        alDeleteBuffers(1, &found->second.buffer);
        buffers_.erase(found);
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const bool stereo = clip->Channels() == 2;
    if (clip->Format() == AudioSampleFormat::Int16) {
        const auto data = clip->Int16Data();
        alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                     static_cast<ALsizei>(data.size_bytes()), clip->Frequency());
    } else {
        const auto data = clip->FloatData();
        alBufferData(buffer, stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, data.data(),
                     static_cast<ALsizei>(data.size_bytes()), clip->Frequency());
    }
    buffers_.emplace(clip.get(), BufferEntry{clip, buffer});
    return buffer;
}

void OpenALChannels::CollectBuffers() {
    MakeCurrent();
    for (auto entry = buffers_.begin(); entry != buffers_.end();) {
        if (entry->second.clip.expired()) {
            alDeleteBuffers(1, &entry->second.buffer);
            entry = buffers_.erase(entry);
        } else {
            ++entry;
        }
    }
}

void OpenALChannels::Start(int channel, const std::shared_ptr<const AudioClip>& clip, float gain, float pitch,
                           bool loop, bool spatial, glm::vec3 position, float startSeconds, bool startPaused) {
    MakeCurrent();
    const ALuint source = sources_[static_cast<std::size_t>(channel)];
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    SetPlacement(channel, spatial, position);
    if (startSeconds > 0.0f) alSourcef(source, AL_SEC_OFFSET, startSeconds);
    // A held start stays in AL_INITIAL; Resume's alSourcePlay then starts it.
    if (!startPaused) alSourcePlay(source);
}

void OpenALChannels::Stop(int channel) {
    MakeCurrent();
    const ALuint source = sources_[static_cast<std::size_t>(channel)];
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
}

void OpenALChannels::Pause(int channel) {
    MakeCurrent();
    alSourcePause(sources_[static_cast<std::size_t>(channel)]);
}

bool OpenALChannels::Resume(int channel) {
    MakeCurrent();
    const ALuint source = sources_[static_cast<std::size_t>(channel)];
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // It may have run out on the mixer thread just before the pause landed.
    if (state == AL_STOPPED) return false;
    alSourcePlay(source);
    return true;
}

bool OpenALChannels::Ended(int channel) const {
    MakeCurrent();
    ALint state = AL_STOPPED;
    alGetSourcei(sources_[static_cast<std::size_t>(channel)], AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

float OpenALChannels::Time(int channel) const {
    MakeCurrent();
    ALfloat seconds = 0.0f;
    alGetSourcef(sources_[static_cast<std::size_t>(channel)], AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenALChannels::Seek(int channel, float seconds) {
    MakeCurrent();
    alSourcef(sources_[static_cast<std::size_t>(channel)], AL_SEC_OFFSET, seconds);
}

void OpenALChannels::SetGain(int channel, float gain) {
    MakeCurrent();
    alSourcef(sources_[static_cast<std::size_t>(channel)], AL_GAIN, gain);
}

void OpenALChannels::SetPitch(int channel, float pitch) {
    MakeCurrent();
    alSourcef(sources_[static_cast<std::size_t>(channel)], AL_PITCH, pitch);
}

void OpenALChannels::SetLoop(int channel, bool loop) {
    MakeCurrent();
    alSourcei(sources_[static_cast<std::size_t>(channel)], AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenALChannels::SetPlacement(int channel, bool spatial, glm::vec3 position) {
    MakeCurrent();
    const ALuint source = sources_[static_cast<std::size_t>(channel)];
    if (spatial) {
        alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(source, AL_POSITION, position.x, position.y, position.z);
    } else {
        // Relative at the origin: centred on the listener wherever it stands or looks.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
    // Stereo clips are panned too when the voice is 3D, as they are in common engines.
    if (canSpatializeStereo_) alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, spatial ? AL_TRUE : AL_FALSE);
}

void OpenALChannels::SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up, float gain) {
    MakeCurrent();
    alListener3f(AL_POSITION, position.x, position.y, position.z);
    const ALfloat orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, gain);
}

void OpenALChannels::Render(float* out, int frames) {
    MakeCurrent();
    renderSamples_(device_, out, frames);
}

}  // namespace engine::detail
