#pragma once
// Sound through OpenAL Soft on the default output device. Time passes in real time on the
// device's own mixer thread; Update(dt) only reaps and applies changes.
//
// Without an output device (a server or CI box), Open() still succeeds: it warns and mixes
// into a device-less OpenAL context that Update(dt) advances by dt, so voices play, end and
// loop exactly as they would with a device, and nothing is heard.

#include "Engine/Audio/AudioBackend.h"

#include <memory>
#include <string>

namespace engine {

namespace detail {
class OpenALChannels;
}

class OpenALAudioBackend : public AudioBackend {
public:
    // Null only when OpenAL cannot make even a device-less context (logged as an error).
    static std::unique_ptr<OpenALAudioBackend> Open(AudioBackendConfig config = {});
    ~OpenALAudioBackend() override;

    const std::string& DeviceName() const;
    int Frequency() const;  // output frames per second
    // True when no output device opened and the device-less fallback plays instead.
    bool IsFallback() const { return fallback_; }

protected:
    OpenALAudioBackend(std::unique_ptr<detail::OpenALChannels> channels, AudioBackendConfig config, bool fallback);
    detail::OpenALChannels& Channels() { return *channels_; }

private:
    void ChannelStart(int channel, const std::shared_ptr<const AudioClip>& clip, const ChannelParams& params,
                      float startSeconds, bool startPaused) override;
    void ChannelStop(int channel) override;
    void ChannelPause(int channel) override;
    bool ChannelResume(int channel) override;
    bool ChannelEnded(int channel) const override;
    float ChannelTime(int channel) const override;
    void ChannelSeek(int channel, float seconds) override;
    void ChannelSetGain(int channel, float gain) override;
    void ChannelSetPitch(int channel, float pitch) override;
    void ChannelSetLoop(int channel, bool loop) override;
    void ChannelSetPlacement(int channel, bool spatial, glm::vec3 position) override;
    void OnListenerChanged(const ListenerState& listener) override;
    void AdvanceTime(float deltaSeconds) override;

    std::unique_ptr<detail::OpenALChannels> channels_;
    bool fallback_;
    double pendingFrames_ = 0.0;
    std::unique_ptr<float[]> discard_;  // fallback mixing target, allocated once
};

}  // namespace engine
