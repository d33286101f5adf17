/*
 * Simulates playback by moving per-channel clocks, without making sound. A start fills a channel,
 * AdvanceTime moves it on until it loops or ends, and an ended channel refuses to resume until
 * started again.
 */
#include "tests/Assets/MenuAndPlayer/RecordingAudioBackend.h"

namespace grell::testing {

RecordingAudioBackend::RecordingAudioBackend()
    : engine::AudioBackend(engine::AudioBackendConfig{kVoices, 32}),
      channels_(static_cast<std::size_t>(ChannelCount())) {
    ApplyListener();
}

void RecordingAudioBackend::ChannelStart(int channel, const std::shared_ptr<const engine::AudioClip>& clip,
                                         const ChannelParams& params, float startSeconds, bool startPaused) {
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    c = Channel{clip ? clip->Length() : 0.0f, startSeconds, params.pitch, params.loop, !startPaused, false};
    // Channels from kVoices (64) up are the one-shots; lower ones play without being recorded.
    if (channel >= kVoices) oneShots_.push_back({clip ? clip->Name() : std::string(), params.gain, params.spatial});
}

bool RecordingAudioBackend::ChannelResume(int channel) {
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    if (c.ended) return false;
    c.running = true;
    return true;
}

void RecordingAudioBackend::AdvanceTime(float deltaSeconds) {
    for (Channel& c : channels_) {
        if (!c.running || c.ended) continue;
        c.seconds += deltaSeconds * c.pitch;
        if (c.seconds < c.length) continue;
        // The length check keeps a looping channel without a clip from spinning forever. A 2 s
        // loop reaching 2.35 s continues at 0.35 s.
        if (c.loop && c.length > 0.0f)
            while (c.seconds >= c.length) c.seconds -= c.length;
        else
            c.ended = true;
    }
}

}  // namespace grell::testing
