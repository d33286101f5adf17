#pragma once
// The audio device: voices (what an AudioSource drives), one-shots and the listener.
//
// The rules of what is heard live here, once, so every backend keeps the same semantics:
// volumes, routing to mixer groups, distance rolloff and spatial blend, one-shots, voice
// pause and the listener's global volume and pause. A backend supplies only "channels" -
// one playing clip each (an OpenAL source, or a simulated playhead in the null twin).
//
// Threading: main thread only. Nothing here calls back into user code.
// Ownership: voices belong to the backend and are addressed by AudioVoiceId; clips and mixer
// groups are shared, and a voice keeps what it was given alive.
// Units: seconds, world units (right-handed, +y up), linear gains 0..1.

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioReverb.h"
#include "Engine/Audio/AudioVoiceId.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct AudioBackendConfig {
    int maxVoices = 128;       // voices alive at once; each owns one channel for its clip
    int oneShotChannels = 32;  // shared by the one-shots of all voices
};

class AudioBackend {
public:
    virtual ~AudioBackend();
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    // The backend that AudioListener's statics forward to; not owned. Setting one applies the
    // listener volume and pause held by AudioListener to it. A backend stops being current
    // when it is destroyed.
    static AudioBackend* Current();
    static void SetCurrent(AudioBackend* backend);

    // ---- voices ----------------------------------------------------------------------------
    // A new voice: no clip, volume 1, pitch 1, no loop, 2D, at the origin, distances 1..500,
    // no mixer group. Throws InvalidOperationException when maxVoices are alive.
    AudioVoiceId CreateVoice();
    // Stops the voice and its one-shots; the id (and every copy of it) becomes invalid.
    void DestroyVoice(AudioVoiceId voice);
    bool IsValid(AudioVoiceId voice) const;

    // Every operation below throws InvalidOperationException for an invalid id.

    // A different clip stops the voice's clip (its one-shots go on); the same clip changes nothing.
    void SetClip(AudioVoiceId voice, std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip(AudioVoiceId voice) const;
    void SetVolume(AudioVoiceId voice, float volume);  // clamped to 0..1
    float Volume(AudioVoiceId voice) const;
    void SetPitch(AudioVoiceId voice, float pitch);  // playback rate; throws ArgumentOutOfRangeException below 0
    float Pitch(AudioVoiceId voice) const;
    void SetLoop(AudioVoiceId voice, bool loop);
    bool Loop(AudioVoiceId voice) const;
    // 0: plays at the listener, unattenuated, centred; 1: fully 3D. Clamped to 0..1. In between
    // the distance gain is blended; on OpenAL the direction is panned as for 1.
    void SetSpatialBlend(AudioVoiceId voice, float blend);
    float SpatialBlend(AudioVoiceId voice) const;
    void SetPosition(AudioVoiceId voice, glm::vec3 position);
    glm::vec3 Position(AudioVoiceId voice) const;
    void SetMinDistance(AudioVoiceId voice, float distance);
    float MinDistance(AudioVoiceId voice) const;
    void SetMaxDistance(AudioVoiceId voice, float distance);
    float MaxDistance(AudioVoiceId voice) const;
    // Null routes the voice straight to the listener.
    void SetOutputGroup(AudioVoiceId voice, std::shared_ptr<const AudioMixerGroup> group);
    const std::shared_ptr<const AudioMixerGroup>& OutputGroup(AudioVoiceId voice) const;

    // Plays the clip from its start (also when paused or already playing); also unpauses the
    // voice's one-shots. Without a clip nothing plays.
    void Play(AudioVoiceId voice);
    // Stops the clip and the voice's one-shots; Time() reads 0 again.
    void Stop(AudioVoiceId voice);
    // Holds the clip and the one-shots where they are; UnPause continues them.
    void Pause(AudioVoiceId voice);
    void UnPause(AudioVoiceId voice);
    // The clip (not the one-shots) is playing: true from Play until it ends, is stopped or
    // paused. A voice held only by the listener's pause still reads as playing.
    bool IsPlaying(AudioVoiceId voice) const;
    // Position of the clip in seconds (0 when not started). SetTime seeks a started clip and is
    // ignored on a stopped voice; throws ArgumentOutOfRangeException outside [0, Length].
    // Seeking to Length ends a clip that does not loop and wraps a looping one to 0.
    float Time(AudioVoiceId voice) const;
    void SetTime(AudioVoiceId voice, float seconds);

    // Plays `clip` once over whatever the voice already plays, through the voice's volume
    // (times volumeScale), position, blend and group. Never loops; does not change Clip().
    // When all one-shot channels are busy the oldest one-shot is cut off. A null clip logs a
    // warning and plays nothing; a scale below 0 (or NaN) plays silently.
    void PlayOneShot(AudioVoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);
    int PlayingOneShots(AudioVoiceId voice) const;

    // What stands between the listener and the voice: `gain` scales the whole sound (it counts
    // in HeardGain), `gainHF` is a further low-pass on what lies above about 5 kHz (heard on
    // OpenAL, through its EFX direct filter; the null twin keeps the value only). Both clamped
    // to 0..1; 1 and 1 (the default) is the open path. Also applies to the voice's one-shots.
    void SetOcclusion(AudioVoiceId voice, float gain, float gainHF);
    float OcclusionGain(AudioVoiceId voice) const;
    float OcclusionGainHF(AudioVoiceId voice) const;

    // The gain the voice's clip is heard at now: volume x group x distance (blended) x occlusion
    // x listener volume; 0 when it is not playing or is paused (by itself or by the listener).
    float HeardGain(AudioVoiceId voice) const;

    // ---- rooms -----------------------------------------------------------------------------
    // Two reverb slots that every 3D voice sends to; the listener's room plays in one while the
    // other fades out, so a move between rooms cross-fades. Slot gains 0..1 (0: silent, the
    // start). Heard on OpenAL with EFX; the null twin and a device without EFX keep the values.
    static constexpr int kRoomSlots = 2;
    void SetRoomReverb(int slot, const ReverbProperties& properties);
    const ReverbProperties& RoomReverb(int slot) const;
    void SetRoomGain(int slot, float gain);
    float RoomGain(int slot) const;

    // ---- listener --------------------------------------------------------------------------
    // Forward and up need not be normalised but must not be parallel.
    void SetListenerTransform(glm::vec3 position, glm::vec3 forward, glm::vec3 up);
    glm::vec3 ListenerPosition() const { return listener_.position; }
    glm::vec3 ListenerForward() const { return listener_.forward; }
    glm::vec3 ListenerUp() const { return listener_.up; }
    void SetListenerVolume(float volume);  // clamped to 0..1; scales everything heard
    float ListenerVolume() const { return listener_.volume; }
    // True holds every voice where it is, silent; false continues them.
    void SetListenerPause(bool paused);
    bool ListenerPause() const { return listener_.paused; }

    // A clip a source will play as soon as the scene being read is woken. A backend that copies
    // clips into its own buffers may start decoding it on a worker now; what nobody played by
    // the next Update is dropped again. The default (the null twin) does nothing.
    virtual void PrepareClip(const std::shared_ptr<const AudioClip>& clip);

    // ---- frame -----------------------------------------------------------------------------
    // Once per frame with the real (unscaled) seconds since the last call: lets time pass where
    // the backend keeps it (the null twin), ends finished clips and one-shots, moves the mixers'
    // ducking by what plays, and applies mixer group changes (heard from the next Update on).
    void Update(float deltaSeconds);

protected:
    struct ChannelParams {
        float gain;    // everything but the listener volume
        float gainHF;  // occlusion low-pass, 1 for none
        float pitch;
        bool loop;
        bool spatial;  // false: at the listener, centred
        glm::vec3 position;
    };
    struct ListenerState {
        glm::vec3 position{0.0f};
        glm::vec3 forward{0.0f, 0.0f, -1.0f};
        glm::vec3 up{0.0f, 1.0f, 0.0f};
        float volume = 1.0f;
        bool paused = false;
    };

    explicit AudioBackend(AudioBackendConfig config);
    // Channels [0, maxVoices) carry the voices' clips, the rest the one-shots.
    int ChannelCount() const { return config_.maxVoices + config_.oneShotChannels; }
    const ListenerState& Listener() const { return listener_; }
    // Derived constructors call this once their channels exist.
    void ApplyListener() { OnListenerChanged(listener_); }

    // Binds the clip and starts it at `startSeconds`, or holds it there when `startPaused`.
    virtual void ChannelStart(int channel, const std::shared_ptr<const AudioClip>& clip, const ChannelParams& params,
                              float startSeconds, bool startPaused) = 0;
    // Stops and unbinds; the channel may be started again.
    virtual void ChannelStop(int channel) = 0;
    virtual void ChannelPause(int channel) = 0;
    // False when the clip had already ended; the caller then treats it as ended.
    virtual bool ChannelResume(int channel) = 0;
    // A running (not paused) channel reached the end of a clip that does not loop.
    virtual bool ChannelEnded(int channel) const = 0;
    virtual float ChannelTime(int channel) const = 0;
    virtual void ChannelSeek(int channel, float seconds) = 0;
    virtual void ChannelSetGain(int channel, float gain) = 0;
    virtual void ChannelSetPitch(int channel, float pitch) = 0;
    virtual void ChannelSetLoop(int channel, bool loop) = 0;
    virtual void ChannelSetPlacement(int channel, bool spatial, glm::vec3 position) = 0;
    // The occlusion low-pass of a bound channel (the broadband part is in its gain).
    virtual void ChannelSetFilter(int /*channel*/, float /*gainHF*/) {}
    virtual void OnListenerChanged(const ListenerState& listener) = 0;
    // A room slot's reverb or gain changed.
    virtual void OnRoomChanged(int /*slot*/, const ReverbProperties& /*properties*/, float /*gain*/) {}
    // Time passing, for backends that keep their own clock; called first in Update.
    virtual void AdvanceTime(float deltaSeconds) = 0;

private:
    struct Voice {
        std::uint32_t generation = 1;
        bool alive = false;
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<const AudioMixerGroup> group;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        float spatialBlend = 0.0f;
        glm::vec3 position{0.0f};
        float minDistance = 1.0f;
        float maxDistance = 500.0f;
        float occlusionGain = 1.0f;
        float occlusionGainHF = 1.0f;
        bool clipStarted = false;  // Play was called and the clip has not ended or been stopped
        bool paused = false;       // paused by the voice's own Pause
    };
    struct Channel {
        int voice = -1;  // owning voice slot; -1: free (one-shot channels only)
        bool bound = false;
        bool running = false;  // bound and neither the voice nor the listener holds it
        float volumeScale = 1.0f;
        float appliedGain = -1.0f;
        float appliedGainHF = 1.0f;
        std::uint64_t startOrder = 0;
    };

    Voice& Checked(AudioVoiceId voice);
    const Voice& Checked(AudioVoiceId voice) const;
    int SlotOf(AudioVoiceId voice) const { return static_cast<int>(voice.index1) - 1; }
    float SourceGain(const Voice& voice) const;
    ChannelParams ParamsFor(const Voice& voice, float volumeScale, bool loop) const;
    bool Holds(const Voice& voice) const { return voice.paused || listener_.paused; }
    bool IsOneShot(int channel) const { return channel >= config_.maxVoices; }
    void Release(int channel);
    void ReapIfEnded(int channel);
    void HoldChannel(int channel);
    void ContinueChannel(int channel);
    void RefreshGain(int channel);
    template <typename Fn>
    void ForEachChannelOf(int slot, Fn fn);
    int FindOneShotChannel();

    AudioBackendConfig config_;
    ListenerState listener_;
    std::vector<Voice> voices_;
    std::vector<Channel> channels_;
    std::vector<int> freeVoices_;
    std::uint64_t startCounter_ = 0;
    std::uint64_t updates_ = 0;
    ReverbProperties rooms_[kRoomSlots];
    float roomGains_[kRoomSlots] = {0.0f, 0.0f};
};

}  // namespace engine
