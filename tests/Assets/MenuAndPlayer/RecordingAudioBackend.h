#pragma once
// An audio backend that keeps time like the null one and remembers every clip started on a
// one-shot channel (which clip, at what gain), so tests can count footsteps and slide sounds.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/AudioClip.h"

namespace grell::testing {

class RecordingAudioBackend final : public engine::AudioBackend {
public:
    struct Start {
        std::string clip;
        float gain;
        bool spatial;
    };

    RecordingAudioBackend();

    // One-shots started so far, oldest first.
    const std::vector<Start>& OneShots() const { return oneShots_; }
    void Clear() { oneShots_.clear(); }

private:
    struct Channel {
        float length = 0.0f, seconds = 0.0f, pitch = 1.0f;
        bool loop = false, running = false, ended = false;
    };
    void ChannelStart(int channel, const std::shared_ptr<const engine::AudioClip>& clip, const ChannelParams& params,
                      float startSeconds, bool startPaused) override;
    void ChannelStop(int channel) override { channels_[channel] = {}; }
    void ChannelPause(int channel) override { channels_[channel].running = false; }
    bool ChannelResume(int channel) override;
    bool ChannelEnded(int channel) const override { return channels_[channel].ended; }
    float ChannelTime(int channel) const override { return channels_[channel].seconds; }
    void ChannelSeek(int channel, float seconds) override { channels_[channel].seconds = seconds; }
    void ChannelSetGain(int, float) override {}
    void ChannelSetPitch(int channel, float pitch) override { channels_[channel].pitch = pitch; }
    void ChannelSetLoop(int channel, bool loop) override { channels_[channel].loop = loop; }
    void ChannelSetPlacement(int, bool, glm::vec3) override {}
    void OnListenerChanged(const ListenerState&) override {}
    void AdvanceTime(float deltaSeconds) override;

    static constexpr int kVoices = 64;
    std::vector<Channel> channels_;
    std::vector<Start> oneShots_;
};

}  // namespace grell::testing
