#pragma once
// Internal to Engine/Audio (includes AL): one OpenAL context and its pool of sources, used by
// both OpenAL backends. Every call first makes its own context current, so several backends
// (a device and a loopback in one test run) can live side by side.

// OpenAL Soft exports its extension functions (EFX, ALC_SOFT_HRTF); declare them directly.
#ifndef AL_ALEXT_PROTOTYPES
#define AL_ALEXT_PROTOTYPES
#endif

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioReverb.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::detail {

// Float samples as the 16-bit ones OpenAL's buffers keep: x * 32767 rounded, beyond [-1, 1]
// held at the ends, NaN as silence.
std::vector<std::int16_t> ToInt16Samples(std::span<const float> samples);

class OpenALChannels {
public:
    // The default output device; null when it cannot be opened. `hrtf` asks for binaural
    // rendering (OpenAL Soft uses it only on stereo output).
    static std::unique_ptr<OpenALChannels> OpenDefaultDevice(int channelCount, bool hrtf);
    // A stereo float loopback device rendered by Render(); null when ALC_SOFT_loopback is absent.
    static std::unique_ptr<OpenALChannels> OpenLoopback(int channelCount, int frequency, bool hrtf);
    ~OpenALChannels();

    int Count() const { return static_cast<int>(sources_.size()); }
    const std::string& DeviceName() const { return deviceName_; }
    int Frequency() const { return frequency_; }
    bool IsLoopback() const { return renderSamples_ != nullptr; }

    void Start(int channel, const std::shared_ptr<const AudioClip>& clip, float gain, float gainHF, float pitch,
               bool loop, bool spatial, glm::vec3 position, float startSeconds, bool startPaused);
    void Stop(int channel);
    void Pause(int channel);
    bool Resume(int channel);
    bool Ended(int channel) const;
    float Time(int channel) const;
    void Seek(int channel, float seconds);
    void SetGain(int channel, float gain);
    void SetPitch(int channel, float pitch);
    void SetLoop(int channel, bool loop);
    void SetPlacement(int channel, bool spatial, glm::vec3 position);
    void SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up, float gain);
    // The occlusion low-pass on the channel's direct path and room sends; 1 removes it.
    void SetFilter(int channel, float gainHF);

    // HRTF as the device now renders (it may refuse: not stereo, no data set).
    bool HrtfActive() const;
    std::string HrtfName() const;
    // Asks for HRTF on or off without closing the device (ALC_SOFT_HRTF's reset); false when
    // the device cannot be reset. What it got is HrtfActive().
    bool RequestHrtf(bool hrtf);

    // EFX: two reverb slots that 3D channels send to. False when the device has no EFX.
    bool HasEfx() const { return efx_; }
    void SetRoom(int slot, const ReverbProperties& properties, float gain);

    // Loopback only: mixes `frames` stereo frames into `out` (2 floats per frame).
    void Render(float* out, int frames);
    // Deletes the buffers of clips nobody holds any more.
    void CollectBuffers();

private:
    struct BufferEntry {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };

    OpenALChannels() = default;
    bool CreateContext(const ALCint* attributes, int channelCount);
    void SetUpEfx();
    void ConnectSends(ALuint source, bool spatial, ALuint filter);
    void MakeCurrent() const;
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples_ = nullptr;
    bool canSpatializeStereo_ = false;
    bool loopback_ = false;
    int loopbackFrequency_ = 0;
    bool efx_ = false;
    bool eaxReverb_ = false;
    ALuint slots_[2] = {0, 0};
    ALuint effects_[2] = {0, 0};
    ALuint lowpass_ = 0;  // scratch filter: AL copies its settings into a source when set
    std::vector<float> channelGainHF_;
    std::vector<char> channelSpatial_;
    int frequency_ = 0;
    std::string deviceName_;
    std::vector<ALuint> sources_;
    std::unordered_map<const AudioClip*, BufferEntry> buffers_;
};

}  // namespace engine::detail
