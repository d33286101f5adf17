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
#include <vector>

namespace engine {

namespace detail {
class OpenALChannels;
}

class OpenALAudioBackend : public AudioBackend {
public:
    // Null only when OpenAL cannot make even a device-less context (logged as an error).
    // `hrtf`: render binaurally for headphones with the HRTF data set OpenAL Soft ships (it is
    // used on stereo output only); false pans plainly, for loudspeakers.
    static std::unique_ptr<OpenALAudioBackend> Open(AudioBackendConfig config = {}, bool hrtf = true);
    ~OpenALAudioBackend() override;

    const std::string& DeviceName() const;
    int Frequency() const;  // output frames per second

    // Whether the output is rendered through an HRTF now, and the data set's name ("" when not).
    bool HrtfActive() const;
    std::string HrtfName() const;
    // Switches HRTF while running (the device is reset, voices go on); false when it cannot.
    bool SetHrtf(bool hrtf);
    // Whether rooms (EFX reverb) and the occlusion low-pass are heard on this device.
    bool HasEfx() const;
    // True when no output device opened and the device-less fallback plays instead.
    bool IsFallback() const { return fallback_; }

    // Starts decoding the clip on a worker (see AudioClip::DecodeAhead); the next Update drops
    // the samples of prepared clips that were not played by then.
    void PrepareClip(const std::shared_ptr<const AudioClip>& clip) override;

protected:
    OpenALAudioBackend(std::unique_ptr<detail::OpenALChannels> channels, AudioBackendConfig config, bool fallback);
    detail::OpenALChannels& Channels() { return *channels_; }
    void AdvanceTime(float deltaSeconds) override;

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
    void ChannelSetFilter(int channel, float gainHF) override;
    void OnListenerChanged(const ListenerState& listener) override;
    void OnRoomChanged(int slot, const ReverbProperties& properties, float gain) override;

    std::unique_ptr<detail::OpenALChannels> channels_;
    bool fallback_;
    double pendingFrames_ = 0.0;
    std::unique_ptr<float[]> discard_;  // fallback mixing target, allocated once
    std::vector<std::weak_ptr<const AudioClip>> prepared_;
};

}  // namespace engine
