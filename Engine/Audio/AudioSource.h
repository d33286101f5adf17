#pragma once
// Plays clips at its object's position through the current AudioBackend (one voice each).
// The position follows the object's transform every frame (AudioSubsystem). Disabling the
// source, or deactivating its object, stops it; with `playOnAwake` it plays when enabled.
// Volume and spatial blend 0..1; pitch is the playback rate; distances in world units;
// Time() in seconds. Without a current backend it keeps its settings and plays nothing.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    ~AudioSource() override;
    void VisitFields(FieldVisitor& v) override;

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    float MinDistance() const { return minDistance_; }
    void SetMinDistance(float distance);
    float MaxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance);
    // "<mixer asset path>/<group name>", e.g. "Audio/GameMixer/Master"; empty: no group. A
    // mixer or group that does not exist logs a warning and routes to no group.
    const std::string& OutputAudioMixerGroup() const { return outputGroupPath_; }
    void SetOutputAudioMixerGroup(std::string path);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    // Plays `clip` once over what this source plays; one-shots overlap.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);
    float Time() const;

    // The voice on the current backend (made on first use), or a null id without a backend.
    AudioVoiceId Voice();
    // Moves the voice to the object's position (the audio subsystem calls it every frame).
    void UpdatePosition();

    // Enabled sources of active objects.
    static const std::vector<AudioSource*>& AllEnabled();

    // What the listener hears this source through, kept by AudioOcclusion: the last result of
    // each of its probe rays and the smoothed gains applied to the voice (linear, 1: open).
    struct OcclusionState {
        static constexpr int kProbes = 3;
        float probeGain[kProbes] = {1.0f, 1.0f, 1.0f};
        float probeGainHF[kProbes] = {1.0f, 1.0f, 1.0f};
        int nextProbe = 0;
        int tracedProbes = 0;  // probes traced since the source was enabled, up to kProbes
        bool settled = false;  // all probes known once: from then on changes glide
        float gain = 1.0f;
        float gainHF = 1.0f;
    };
    OcclusionState& Occlusion() { return occlusion_; }
    const OcclusionState& Occlusion() const { return occlusion_; }
    // Sets the smoothed occlusion gains and hands them to the voice (now or when it is made).
    void ApplyOcclusion(float gain, float gainHF);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioBackend* LiveBackend() const;
    void ResolveGroup();

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = false;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    std::string outputGroupPath_;
    std::shared_ptr<const AudioMixerGroup> group_;

    AudioBackend* backend_ = nullptr;
    AudioVoiceId voice_;
    OcclusionState occlusion_;
};

}  // namespace engine
