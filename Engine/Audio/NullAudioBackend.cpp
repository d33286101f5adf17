/*
 * Simulates playback with arithmetic alone, one Playhead per channel. ChannelStart fills a
 * playhead, the other channel calls edit its fields, and AdvanceTime moves those that run and have
 * not ended. Two flags decide everything: `running` is cleared by a pause, `ended` is set when a
 * clip that does not loop reaches its length. No sound is made, so gain, placement and listener
 * changes have no effect here.
 */
#include "Engine/Audio/NullAudioBackend.h"

#include <cmath>

namespace engine {

NullAudioBackend::NullAudioBackend(AudioBackendConfig config) : AudioBackend(config) {
    // Sized once; the channel methods index it without a bounds check, so a channel must lie in 0
    // to ChannelCount() - 1.
    playheads_.resize(static_cast<std::size_t>(ChannelCount()));
    ApplyListener();
}

void NullAudioBackend::ChannelStart(int channel, const std::shared_ptr<const AudioClip>& clip,
                                    const ChannelParams& params, float startSeconds, bool startPaused) {
    Playhead& playhead = playheads_[static_cast<std::size_t>(channel)];
    // The values follow Playhead's declaration order, so reordering its fields would silently mix
    // them up.
    playhead = Playhead{clip->Length(), startSeconds, params.pitch, params.loop, !startPaused, false};
    // An empty clip has nothing to play: it is over as soon as it runs.
    playhead.ended = playhead.length <= 0.0f;
}

void NullAudioBackend::ChannelStop(int channel) { playheads_[static_cast<std::size_t>(channel)] = Playhead{}; }

void NullAudioBackend::ChannelPause(int channel) { playheads_[static_cast<std::size_t>(channel)].running = false; }

bool NullAudioBackend::ChannelResume(int channel) {
    Playhead& playhead = playheads_[static_cast<std::size_t>(channel)];
    if (playhead.ended) return false;
    playhead.running = true;
    return true;
}

bool NullAudioBackend::ChannelEnded(int channel) const { return playheads_[static_cast<std::size_t>(channel)].ended; }

float NullAudioBackend::ChannelTime(int channel) const { return playheads_[static_cast<std::size_t>(channel)].seconds; }

void NullAudioBackend::ChannelSeek(int channel, float seconds) {
    Playhead& playhead = playheads_[static_cast<std::size_t>(channel)];
    playhead.seconds = seconds;
    // Seeking back clears `ended`. As `running` was never cleared at the end, the clip then plays
    // on without a resume.
    playhead.ended = !playhead.loop && seconds >= playhead.length;
}

void NullAudioBackend::ChannelSetPitch(int channel, float pitch) {
    playheads_[static_cast<std::size_t>(channel)].pitch = pitch;
}

void NullAudioBackend::ChannelSetLoop(int channel, bool loop) {
    playheads_[static_cast<std::size_t>(channel)].loop = loop;
}

void NullAudioBackend::AdvanceTime(float deltaSeconds) {
    for (Playhead& playhead : playheads_) {
        if (!playhead.running || playhead.ended) continue;
        playhead.seconds += deltaSeconds * playhead.pitch;
        if (playhead.seconds < playhead.length) continue;
        if (playhead.loop) {
            // Keeps the overshoot, so loops do not drift: a 2 s clip at 1.9 s advanced by 0.3 s
            // continues at 0.2 s.
            playhead.seconds = std::fmod(playhead.seconds, playhead.length);
        } else {
            playhead.seconds = playhead.length;
            playhead.ended = true;
        }
    }
}

}  // namespace engine
