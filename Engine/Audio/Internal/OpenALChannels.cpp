/*
 * Plays clips on a fixed pool of OpenAL sources, where a channel number is an index into that
 * pool. A factory opens the device, CreateContext makes the context and sources, and SetUpEfx adds
 * reverb slots and a low-pass if the device offers them. Start attaches a clip's cached AL buffer
 * and sets the source up; the setters then change a playing channel. Callers must pass channels
 * from 0 to Count() - 1. The filter and the room sends depend on each other, so two per-channel
 * arrays remember the last muffling and the last flat or 3D state.
 */
#include "Engine/Audio/Internal/OpenALChannels.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::detail {
namespace {
// +40 dB, above any mixer boost; OpenAL Soft still limits the final mix on its own.
constexpr ALfloat kMaxSourceGain = 100.0f;

// Two sends: the listener's room and the one it is fading out of.
constexpr ALCint kRoomSends = 2;

// `eax` must match the type SetUpEfx gave the effect. The two parameter sets are numbered
// separately, so the same number can mean a different control on the other type. This changes the
// effect object only, not what a slot is playing.
void LoadReverb(ALuint effect, bool eax, const ReverbProperties& p) {
    if (eax) {
        alEffectf(effect, AL_EAXREVERB_DENSITY, p.density);
        alEffectf(effect, AL_EAXREVERB_DIFFUSION, p.diffusion);
        alEffectf(effect, AL_EAXREVERB_GAIN, p.gain);
        alEffectf(effect, AL_EAXREVERB_GAINHF, p.gainHF);
        alEffectf(effect, AL_EAXREVERB_GAINLF, p.gainLF);
        alEffectf(effect, AL_EAXREVERB_DECAY_TIME, p.decayTime);
        alEffectf(effect, AL_EAXREVERB_DECAY_HFRATIO, p.decayHFRatio);
        alEffectf(effect, AL_EAXREVERB_DECAY_LFRATIO, p.decayLFRatio);
        alEffectf(effect, AL_EAXREVERB_REFLECTIONS_GAIN, p.reflectionsGain);
        alEffectf(effect, AL_EAXREVERB_REFLECTIONS_DELAY, p.reflectionsDelay);
        alEffectf(effect, AL_EAXREVERB_LATE_REVERB_GAIN, p.lateReverbGain);
        alEffectf(effect, AL_EAXREVERB_LATE_REVERB_DELAY, p.lateReverbDelay);
        alEffectf(effect, AL_EAXREVERB_ECHO_TIME, p.echoTime);
        alEffectf(effect, AL_EAXREVERB_ECHO_DEPTH, p.echoDepth);
        alEffectf(effect, AL_EAXREVERB_MODULATION_TIME, p.modulationTime);
        alEffectf(effect, AL_EAXREVERB_MODULATION_DEPTH, p.modulationDepth);
        alEffectf(effect, AL_EAXREVERB_AIR_ABSORPTION_GAINHF, p.airAbsorptionGainHF);
        alEffectf(effect, AL_EAXREVERB_HFREFERENCE, p.hfReference);
        alEffectf(effect, AL_EAXREVERB_LFREFERENCE, p.lfReference);
        alEffectf(effect, AL_EAXREVERB_ROOM_ROLLOFF_FACTOR, p.roomRolloffFactor);
        alEffecti(effect, AL_EAXREVERB_DECAY_HFLIMIT, p.decayHFLimit ? AL_TRUE : AL_FALSE);
        return;
    }
    // The standard reverb: the same model without the LF, echo and modulation controls.
    alEffectf(effect, AL_REVERB_DENSITY, p.density);
    alEffectf(effect, AL_REVERB_DIFFUSION, p.diffusion);
    alEffectf(effect, AL_REVERB_GAIN, p.gain);
    alEffectf(effect, AL_REVERB_GAINHF, p.gainHF);
    alEffectf(effect, AL_REVERB_DECAY_TIME, p.decayTime);
    alEffectf(effect, AL_REVERB_DECAY_HFRATIO, p.decayHFRatio);
    alEffectf(effect, AL_REVERB_REFLECTIONS_GAIN, p.reflectionsGain);
    alEffectf(effect, AL_REVERB_REFLECTIONS_DELAY, p.reflectionsDelay);
    alEffectf(effect, AL_REVERB_LATE_REVERB_GAIN, p.lateReverbGain);
    alEffectf(effect, AL_REVERB_LATE_REVERB_DELAY, p.lateReverbDelay);
    alEffectf(effect, AL_REVERB_AIR_ABSORPTION_GAINHF, p.airAbsorptionGainHF);
    alEffectf(effect, AL_REVERB_ROOM_ROLLOFF_FACTOR, p.roomRolloffFactor);
    alEffecti(effect, AL_REVERB_DECAY_HFLIMIT, p.decayHFLimit ? AL_TRUE : AL_FALSE);
}
}  // namespace

// The object exists before the device is opened, so each early return runs the destructor, which
// releases whatever had been made by then.
std::unique_ptr<OpenALChannels> OpenALChannels::OpenDefaultDevice(int channelCount, bool hrtf) {
    std::unique_ptr<OpenALChannels> channels(new OpenALChannels());
    channels->device_ = alcOpenDevice(nullptr);
    if (channels->device_ == nullptr) return nullptr;
    // Key and value pairs ended by a 0. They are requests: the device may grant fewer sends, which
    // is why SetUpEfx reads the number back.
    const ALCint attributes[] = {ALC_MONO_SOURCES,
                                 channelCount,
                                 ALC_HRTF_SOFT,
                                 hrtf ? ALC_TRUE : ALC_FALSE,
                                 ALC_MAX_AUXILIARY_SENDS,
                                 kRoomSends,
                                 0};
    if (!channels->CreateContext(attributes, channelCount)) return nullptr;
    return channels;
}

std::unique_ptr<OpenALChannels> OpenALChannels::OpenLoopback(int channelCount, int frequency, bool hrtf) {
    // No device exists yet, so the extension and its functions are looked up on the null device.
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return nullptr;
    auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (openLoopback == nullptr || render == nullptr) return nullptr;
    std::unique_ptr<OpenALChannels> channels(new OpenALChannels());
    channels->device_ = openLoopback(nullptr);
    if (channels->device_ == nullptr) return nullptr;
    // Besides being what Render calls, a non-null pointer here is what makes IsLoopback() true.
    channels->renderSamples_ = render;
    channels->loopback_ = true;
    // Kept because RequestHrtf has to state the whole loopback format again.
    channels->loopbackFrequency_ = frequency;
    // No output limiter: what is rendered must follow the gains exactly, so that levels heard
    // in tests mean what they say. HRTF only when asked for (plain panning is gain-exact).
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 frequency,
                                 ALC_HRTF_SOFT,
                                 hrtf ? ALC_TRUE : ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 ALC_MONO_SOURCES,
                                 channelCount,
                                 ALC_MAX_AUXILIARY_SENDS,
                                 kRoomSends,
                                 0};
    if (!channels->CreateContext(attributes, channelCount)) return nullptr;
    return channels;
}

// Makes the context current before any AL call, since those act on the current context. On false
// the factory drops the object, and the destructor cleans up the part that was built.
bool OpenALChannels::CreateContext(const ALCint* attributes, int channelCount) {
    context_ = alcCreateContext(device_, attributes);
    if (context_ == nullptr) return false;
    MakeCurrent();
    const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    deviceName_ = name != nullptr ? name : "";
    ALCint frequency = 0;
    // Read back from the device, which may run at another rate than the one asked for.
    alcGetIntegerv(device_, ALC_FREQUENCY, 1, &frequency);
    frequency_ = frequency;
    canSpatializeStereo_ = alIsExtensionPresent("AL_SOFT_source_spatialize") == AL_TRUE;
    sources_.resize(static_cast<std::size_t>(channelCount));
    // AL holds an error until it is read. Clearing it here means the check below reports on
    // alGenSources alone.
    alGetError();
    alGenSources(channelCount, sources_.data());
    if (alGetError() != AL_NO_ERROR) {
        // No sources were made, so the list is emptied to keep the destructor from deleting names
        // that do not exist.
        sources_.clear();
        return false;
    }
    // Distance attenuation is computed by AudioBackend, identically for every backend; AL
    // only pans. Hence no rolloff here. AL caps a source's gain at 1 by default, which would
    // swallow mixer groups above 0 dB and one-shot scales above 1.
    for (ALuint source : sources_) {
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        // A group at +6 dB is a gain of about 2.0: it passes under this cap, but the default cap
        // would cut it to 1.
        alSourcef(source, AL_MAX_GAIN, kMaxSourceGain);
        // Air absorption and the room's own rolloff stay off for the same reason.
        alSourcef(source, AL_ROOM_ROLLOFF_FACTOR, 0.0f);
    }
    // These values describe a fresh source: no filter and no sends. Start and SetPlacement compare
    // against them to skip needless AL calls, so they must agree with the real state of each
    // source.
    channelGainHF_.assign(sources_.size(), 1.0f);
    channelSpatial_.assign(sources_.size(), 0);
    SetUpEfx();
    return true;
}

// Every early return leaves efx_ false, and then SetFilter, SetRoom and ConnectSends do nothing.
// Sounds still play, without rooms or muffling, which is why CreateContext succeeds either way.
void OpenALChannels::SetUpEfx() {
    if (alcIsExtensionPresent(device_, "ALC_EXT_EFX") != ALC_TRUE) return;
    ALCint sends = 0;
    alcGetIntegerv(device_, ALC_MAX_AUXILIARY_SENDS, 1, &sends);
    if (sends < kRoomSends) return;
    alGetError();
    alGenAuxiliaryEffectSlots(2, slots_);
    alGenEffects(2, effects_);
    alGenFilters(1, &lowpass_);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("Audio: EFX is present but its objects could not be made; rooms are not heard.");
        return;
    }
    alFilteri(lowpass_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    // The EAX type is tried on the first effect; an error makes both effects standard reverbs.
    // Reading the error also clears it, so the last check covers just the loop.
    alEffecti(effects_[0], AL_EFFECT_TYPE, AL_EFFECT_EAXREVERB);
    eaxReverb_ = alGetError() == AL_NO_ERROR;
    for (int slot = 0; slot < 2; ++slot) {
        alEffecti(effects_[slot], AL_EFFECT_TYPE, eaxReverb_ ? AL_EFFECT_EAXREVERB : AL_EFFECT_REVERB);
        // Both rooms start silent, until SetRoom raises a slot's gain.
        alAuxiliaryEffectSlotf(slots_[slot], AL_EFFECTSLOT_GAIN, 0.0f);
        alAuxiliaryEffectSloti(slots_[slot], AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effects_[slot]));
    }
    efx_ = alGetError() == AL_NO_ERROR;
}

// Send 0 feeds slot 0 and send 1 feeds slot 1. A flat sound gets the null slot, which disconnects
// the send. The filter is given per send because the direct filter does not touch the sound going
// to the rooms.
void OpenALChannels::ConnectSends(ALuint source, bool spatial, ALuint filter) {
    if (!efx_) return;
    // Flat sounds (music, the interface, a drone everywhere) belong to no room.
    for (int send = 0; send < kRoomSends; ++send)
        alSource3i(source, AL_AUXILIARY_SEND_FILTER, spatial ? static_cast<ALint>(slots_[send]) : AL_EFFECTSLOT_NULL,
                   send, static_cast<ALint>(filter));
}

void OpenALChannels::SetFilter(int channel, float gainHF) {
    if (!efx_) return;
    MakeCurrent();
    const auto index = static_cast<std::size_t>(channel);
    // Remembered so that SetPlacement can apply the same muffling again when the channel turns
    // flat or 3D, and so that Start can tell whether the filter differs.
    channelGainHF_[index] = gainHF;
    const ALuint source = sources_[index];
    ALuint filter = AL_FILTER_NULL;
    if (gainHF < 1.0f) {
        // The overall gain stays at 1, so only the highs drop: gainHF 0.5 halves them and leaves
        // the lows alone. At 1 or above the null filter is used instead.
        alFilterf(lowpass_, AL_LOWPASS_GAIN, 1.0f);
        alFilterf(lowpass_, AL_LOWPASS_GAINHF, gainHF);
        filter = lowpass_;
    }
    // The filter must be attached again after each change, to the direct path here and to the
    // sends below, because editing lowpass_ alone does not reach the source.
    alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(filter));
    ConnectSends(source, channelSpatial_[index] != 0, filter);
}

// Slots other than 0 and 1 are ignored.
void OpenALChannels::SetRoom(int slot, const ReverbProperties& properties, float gain) {
    if (!efx_ || slot < 0 || slot > 1) return;
    MakeCurrent();
    LoadReverb(effects_[slot], eaxReverb_, properties);
    // A slot takes a copy of its effect when the effect is attached.
    alAuxiliaryEffectSloti(slots_[slot], AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effects_[slot]));
    // The slot's gain scales the room sound of all channels at once, so two rooms can be
    // cross-faded by lowering one slot while raising the other.
    alAuxiliaryEffectSlotf(slots_[slot], AL_EFFECTSLOT_GAIN, gain);
}

bool OpenALChannels::HrtfActive() const {
    // This value stands if the device does not know the query, so a device without HRTF support
    // reads as off.
    ALCint status = ALC_FALSE;
    alcGetIntegerv(device_, ALC_HRTF_SOFT, 1, &status);
    return status == ALC_TRUE;
}

std::string OpenALChannels::HrtfName() const {
    if (!HrtfActive()) return {};
    const ALCchar* name = alcGetString(device_, ALC_HRTF_SPECIFIER_SOFT);
    return name != nullptr ? name : "";
}

// Resets the device in place, so the sources and buffers live on. The list repeats the send and
// source counts the context was created with, rather than HRTF alone.
bool OpenALChannels::RequestHrtf(bool hrtf) {
    if (alcIsExtensionPresent(device_, "ALC_SOFT_HRTF") != ALC_TRUE) return false;
    std::vector<ALCint> attributes{ALC_HRTF_SOFT,           hrtf ? ALC_TRUE : ALC_FALSE,
                                   ALC_MONO_SOURCES,        static_cast<ALCint>(sources_.size()),
                                   ALC_MAX_AUXILIARY_SENDS, kRoomSends};
    // A loopback device has no output format of its own, so it must be told again.
    if (loopback_) {
        attributes.insert(attributes.end(),
                          {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                           ALC_FREQUENCY, loopbackFrequency_, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE});
    }
    attributes.push_back(0);
    return alcResetDeviceSOFT(device_, attributes.data()) == ALC_TRUE;
}

// Also runs on half-built objects, hence the null and empty checks. The order matters: AL refuses
// to delete a buffer or an effect slot that a source still uses, so the sources go first, and the
// context goes before its device.
OpenALChannels::~OpenALChannels() {
    if (context_ != nullptr) {
        MakeCurrent();
        if (!sources_.empty()) {
            for (ALuint source : sources_) alSourceStop(source);
            alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
        }
        for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.buffer);
        if (efx_) {
            alDeleteAuxiliaryEffectSlots(2, slots_);
            alDeleteEffects(2, effects_);
            alDeleteFilters(1, &lowpass_);
        }
        // A context must not be current while it is destroyed. Another OpenALChannels still alive
        // makes its own context current again on its next call.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_ != nullptr) alcCloseDevice(device_);
}

// For example 0.5 gives 16383.5, which rounds to 16384, and -1 gives -32767, so -32768 does not
// occur.
std::vector<std::int16_t> ToInt16Samples(std::span<const float> samples) {
    std::vector<std::int16_t> out;
    out.reserve(samples.size());
    for (float s : samples) {
        // NaN has to go before the clamp, which would let it through to lround, where the result
        // is unspecified.
        if (std::isnan(s)) s = 0.0f;
        out.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
    }
    return out;
}

// The current context is shared by the whole process, so another instance may have replaced it
// since the last call. The comparison avoids a needless switch.
void OpenALChannels::MakeCurrent() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

// Returns the clip's AL buffer, uploading it on first use. Later starts of the same clip, on
// whatever channel, share that buffer.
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
    // AL copies the samples into its buffer; a clip not decoded yet is decoded just for the
    // copy, so its samples are not held twice (the level's clips, about 3 MB, once played).
    // Float clips are kept as 16 bits, half their size: a decoded Vorbis file or a synthesised
    // clip holds nothing finer, and the mix is made in floats either way.
    clip->ReadSamples([&](std::span<const float> floats, std::span<const std::int16_t> shorts) {
        // Must stay alive until alBufferData returns, because `shorts` then points into it. One
        // second of 48000 Hz stereo comes to 48000 * 2 * 2 = 192000 bytes here.
        std::vector<std::int16_t> converted;
        if (clip->Format() != AudioSampleFormat::Int16) {
            converted = ToInt16Samples(floats);
            shorts = converted;
        }
        alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, shorts.data(),
                     static_cast<ALsizei>(shorts.size_bytes()), clip->Frequency());
    });
    // The entry holds the clip weakly, so the cache does not keep it alive; CollectBuffers relies
    // on that.
    buffers_.emplace(clip.get(), BufferEntry{clip, buffer});
    return buffer;
}

// AL refuses to delete a buffer still attached to a source, so Stop the channel, which detaches
// it, before letting go of the clip.
void OpenALChannels::CollectBuffers() {
    MakeCurrent();
    for (auto entry = buffers_.begin(); entry != buffers_.end();) {
        if (entry->second.clip.expired()) {
            alDeleteBuffers(1, &entry->second.buffer);
            // erase returns the next entry, so the iterator is advanced only in the other branch.
            entry = buffers_.erase(entry);
        } else {
            ++entry;
        }
    }
}

void OpenALChannels::Start(int channel, const std::shared_ptr<const AudioClip>& clip, float gain, float gainHF,
                           float pitch, bool loop, bool spatial, glm::vec3 position, float startSeconds,
                           bool startPaused) {
    MakeCurrent();
    const ALuint source = sources_[static_cast<std::size_t>(channel)];
    // AL rejects a new buffer on a source that is playing or paused.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // Placement comes before the filter, since SetFilter reads the flat or 3D state stored here to
    // connect the sends. If the muffling is unchanged, SetPlacement has already done all that is
    // needed.
    SetPlacement(channel, spatial, position);
    if (gainHF != channelGainHF_[static_cast<std::size_t>(channel)]) SetFilter(channel, gainHF);
    // The offset needs the buffer attached, and is set before playing so that the clip's beginning
    // is not heard first.
    if (startSeconds > 0.0f) alSourcef(source, AL_SEC_OFFSET, startSeconds);
    // A held start stays in AL_INITIAL; Resume's alSourcePlay then starts it.
    if (!startPaused) alSourcePlay(source);
}

void OpenALChannels::Stop(int channel) {
    MakeCurrent();
    const ALuint source = sources_[static_cast<std::size_t>(channel)];
    alSourceStop(source);
    // Detaching the buffer allows CollectBuffers to delete it later.
    alSourcei(source, AL_BUFFER, 0);
}

void OpenALChannels::Pause(int channel) {
    MakeCurrent();
    alSourcePause(sources_[static_cast<std::size_t>(channel)]);
}

// False tells the caller that the sound is already over.
bool OpenALChannels::Resume(int channel) {
    MakeCurrent();
    const ALuint source = sources_[static_cast<std::size_t>(channel)];
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // It may have run out on the mixer thread just before the pause landed.
    if (state == AL_STOPPED) return false;
    // Continues a paused source where it was. On a stopped one it would play the clip from the
    // start again, hence the check above.
    alSourcePlay(source);
    return true;
}

// A paused source has its own state and does not count as ended; a looping one does not end by
// itself.
bool OpenALChannels::Ended(int channel) const {
    MakeCurrent();
    ALint state = AL_STOPPED;
    alGetSourcei(sources_[static_cast<std::size_t>(channel)], AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

// Counts clip time, not time heard: at pitch 2, half a second of playing moves it by one second.
// On a looping source it wraps with the clip.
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

// Pitch is a speed factor as well: 2 sounds an octave higher and finishes in half the time.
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
    const auto index = static_cast<std::size_t>(channel);
    // Sends are touched only when the channel changes between flat and 3D, so a moving sound costs
    // no more than its new position.
    if (efx_ && (channelSpatial_[index] != 0) != spatial) {
        channelSpatial_[index] = spatial ? 1 : 0;
        // A muffled channel goes through SetFilter so that its sends keep the low-pass; the plain
        // branch would connect them unfiltered. The new state is stored first because SetFilter
        // reads it.
        if (channelGainHF_[index] < 1.0f) {
            SetFilter(channel, channelGainHF_[index]);
        } else {
            ConnectSends(source, spatial, AL_FILTER_NULL);
        }
    }
}

void OpenALChannels::SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up, float gain) {
    MakeCurrent();
    alListener3f(AL_POSITION, position.x, position.y, position.z);
    // AL takes six floats, forward first and then up.
    const ALfloat orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListenerfv(AL_ORIENTATION, orientation);
    // The listener's gain scales everything this context plays.
    alListenerf(AL_GAIN, gain);
}

// Needs a loopback device, as renderSamples_ is null otherwise. Its sounds advance only as frames
// are rendered, not with the clock.
void OpenALChannels::Render(float* out, int frames) {
    MakeCurrent();
    renderSamples_(device_, out, frames);
}

}  // namespace engine::detail
