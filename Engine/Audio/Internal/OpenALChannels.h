#pragma once
// Internal to Engine/Audio (includes AL): one OpenAL context and its pool of sources, used by
// both OpenAL backends. Every call first makes its own context current, so several backends
// (a device and a loopback in one test run) can live side by side.

#include "Engine/Audio/AudioClip.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::detail {

class OpenALChannels {
public:
    // The default output device; null when it cannot be opened.
    static std::unique_ptr<OpenALChannels> OpenDefaultDevice(int channelCount);
    // A stereo float loopback device rendered by Render(); null when ALC_SOFT_loopback is absent.
    static std::unique_ptr<OpenALChannels> OpenLoopback(int channelCount, int frequency);
    ~OpenALChannels();

    int Count() const { return static_cast<int>(sources_.size()); }
    const std::string& DeviceName() const { return deviceName_; }
    int Frequency() const { return frequency_; }
    bool IsLoopback() const { return renderSamples_ != nullptr; }

    void Start(int channel, const std::shared_ptr<const AudioClip>& clip, float gain, float pitch, bool loop,
               bool spatial, glm::vec3 position, float startSeconds, bool startPaused);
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
    void MakeCurrent() const;
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples_ = nullptr;
    bool canSpatializeStereo_ = false;
    int frequency_ = 0;
    std::string deviceName_;
    std::vector<ALuint> sources_;
    std::unordered_map<const AudioClip*, BufferEntry> buffers_;
};

}  // namespace engine::detail
