#pragma once
// The audio backend for headless runs and tests: no device and no OpenAL, yet the same
// contract as the others. Time passes only through Update(dt): a clip plays for its length
// divided by its pitch, one-shots end, looping clips wrap, paused channels hold.

#include "Engine/Audio/AudioBackend.h"

#include <vector>

namespace engine {

class NullAudioBackend final : public AudioBackend {
public:
    explicit NullAudioBackend(AudioBackendConfig config = {});

private:
    struct Playhead {
        float length = 0.0f;
        float seconds = 0.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool running = false;
        bool ended = false;
    };

    void ChannelStart(int channel, const std::shared_ptr<const AudioClip>& clip, const ChannelParams& params,
                      float startSeconds, bool startPaused) override;
    void ChannelStop(int channel) override;
    void ChannelPause(int channel) override;
    bool ChannelResume(int channel) override;
    bool ChannelEnded(int channel) const override;
    float ChannelTime(int channel) const override;
    void ChannelSeek(int channel, float seconds) override;
    void ChannelSetGain(int, float) override {}
    void ChannelSetPitch(int channel, float pitch) override;
    void ChannelSetLoop(int channel, bool loop) override;
    void ChannelSetPlacement(int, bool, glm::vec3) override {}
    void OnListenerChanged(const ListenerState&) override {}
    void AdvanceTime(float deltaSeconds) override;

    std::vector<Playhead> playheads_;
};

}  // namespace engine
