/*
 * Keeps the settings of a sound source and mirrors them onto a backend voice that is made when
 * first needed. Setters store their value and forward it only if LiveBackend finds a usable voice;
 * Voice sends the stored settings to each voice it makes, so they can be set before or after the
 * first Play. Play and PlayOneShot go through Voice and may create one, while Stop, Pause and the
 * queries settle for nothing when there is none. OnEnable and OnDisable also maintain the shared
 * list behind AllEnabled.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>

#include "Engine/Audio/AudioSubsystem.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"

namespace engine {
namespace {
// A function-local static exists from its first use, whatever the order of static initialisation.
// The pointers do not own their sources.
std::vector<AudioSource*>& EnabledList() {
    static std::vector<AudioSource*> list;
    return list;
}
}  // namespace

AudioSource::~AudioSource() {
    // Does nothing if OnDisable has already removed the source; otherwise it keeps a dangling
    // pointer out of AllEnabled.
    std::erase(EnabledList(), this);
    // A source that never woke gets no OnDestroy, yet Play may have given it a voice.
    if (AudioBackend* backend = LiveBackend()) backend->DestroyVoice(voice_);
}

// This is the live list, not a copy: enabling or disabling a source while looping over it changes
// the vector and can invalidate the loop's iterators.
const std::vector<AudioSource*>& AudioSource::AllEnabled() { return EnabledList(); }

void AudioSource::VisitFields(FieldVisitor& v) {
    v.Field("clip", clip_);
    RangedField(v, "volume", volume_, 0.0f, 1.0f, false, "a volume from 0 to 1");
    RangedField(v, "pitch", pitch_, 0.0f, 3.0f, true, "a pitch above 0 and at most 3");
    v.Field("loop", loop_);
    v.Field("playOnAwake", playOnAwake_);
    RangedField(v, "spatialBlend", spatialBlend_, 0.0f, 1.0f, false, "a spatial blend from 0 to 1");
    v.Field("minDistance", minDistance_);
    v.Field("maxDistance", maxDistance_);
    v.Field("outputAudioMixerGroup", outputGroupPath_);
    // Read from a scene: the clip plays when the scene wakes, so its decode can start now,
    // beside the rest of the scene's reading. A source that has a voice was read before.
    if (playOnAwake_ && clip_ && !LiveBackend())
        if (AudioBackend* backend = AudioBackend::Current()) backend->PrepareClip(clip_);
}

// A stored voice counts only while the backend that made it is current and still knows the id.
// backend_ is only compared here, never dereferenced, so it may point to a backend that is already
// gone.
AudioBackend* AudioSource::LiveBackend() const {
    AudioBackend* current = AudioBackend::Current();
    return current && current == backend_ && current->IsValid(voice_) ? current : nullptr;
}

// When the backend has changed or the old id is no longer valid, the next call makes a new voice
// from the stored settings; the playback position is not carried over.
AudioVoiceId AudioSource::Voice() {
    if (LiveBackend()) return voice_;
    AudioBackend* backend = AudioBackend::Current();
    if (!backend) return {};
    backend_ = backend;
    voice_ = backend->CreateVoice();
    // A path filled in by VisitFields has not gone through ResolveGroup yet, so it is looked up
    // here at the latest. A path that failed is tried again, with its warning, for each new voice.
    if (!outputGroupPath_.empty() && !group_) ResolveGroup();
    backend->SetClip(voice_, clip_);
    backend->SetVolume(voice_, volume_);
    backend->SetPitch(voice_, std::max(pitch_, 0.0f));
    backend->SetLoop(voice_, loop_);
    backend->SetSpatialBlend(voice_, spatialBlend_);
    backend->SetMinDistance(voice_, minDistance_);
    backend->SetMaxDistance(voice_, maxDistance_);
    backend->SetOutputGroup(voice_, group_);
    backend->SetPosition(voice_, AudioSubsystem::ToBackendSpace(transform().Position()));
    backend->SetOcclusion(voice_, occlusion_.gain, occlusion_.gainHF);
    return voice_;
}

void AudioSource::ResolveGroup() {
    // Cleared first, so that an empty path or a failed lookup does not leave the former group in
    // use.
    group_.reset();
    if (outputGroupPath_.empty()) return;
    // The last slash splits the path, as mixer paths contain slashes too: "Audio/GameMixer/Master"
    // is group "Master" of mixer "Audio/GameMixer". Without a slash no mixer is loaded and the
    // warning follows.
    const auto slash = outputGroupPath_.rfind('/');
    std::shared_ptr<AudioMixer> mixer =
        slash == std::string::npos ? nullptr : Resources::Load<AudioMixer>(outputGroupPath_.substr(0, slash));
    if (mixer) group_ = mixer->FindGroup(outputGroupPath_.substr(slash + 1));
    if (!group_)
        Log::Warning("AudioSource on \"" + gameObject().Path() + "\": no mixer group \"" + outputGroupPath_ +
                     "\"; it plays straight to the listener.");
}

void AudioSource::SetOutputAudioMixerGroup(std::string path) {
    outputGroupPath_ = std::move(path);
    ResolveGroup();
    if (AudioBackend* backend = LiveBackend()) backend->SetOutputGroup(voice_, group_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    if (AudioBackend* backend = LiveBackend()) backend->SetClip(voice_, clip_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (AudioBackend* backend = LiveBackend()) backend->SetVolume(voice_, volume_);
}

// Pitch() returns the value as set, but the backend gets no less than 0: -1 is stored as -1 and
// sent as 0.
void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    if (AudioBackend* backend = LiveBackend()) backend->SetPitch(voice_, std::max(pitch_, 0.0f));
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (AudioBackend* backend = LiveBackend()) backend->SetLoop(voice_, loop_);
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
    if (AudioBackend* backend = LiveBackend()) backend->SetSpatialBlend(voice_, spatialBlend_);
}

void AudioSource::SetMinDistance(float distance) {
    minDistance_ = distance;
    if (AudioBackend* backend = LiveBackend()) backend->SetMinDistance(voice_, minDistance_);
}

void AudioSource::SetMaxDistance(float distance) {
    maxDistance_ = distance;
    if (AudioBackend* backend = LiveBackend()) backend->SetMaxDistance(voice_, maxDistance_);
}

void AudioSource::UpdatePosition() {
    if (AudioBackend* backend = LiveBackend())
        backend->SetPosition(voice_, AudioSubsystem::ToBackendSpace(transform().Position()));
}

void AudioSource::ApplyOcclusion(float gain, float gainHF) {
    occlusion_.gain = gain;
    occlusion_.gainHF = gainHF;
    if (AudioBackend* backend = LiveBackend()) backend->SetOcclusion(voice_, gain, gainHF);
}

// A non-null id from Voice means that backend_ is the current backend, so it can be used directly.
// The position goes out before playback starts, since the object may have moved since the last
// frame's update.
void AudioSource::Play() {
    AudioVoiceId voice = Voice();
    if (voice.IsNull()) return;
    UpdatePosition();
    backend_->Play(voice);
}

void AudioSource::Stop() {
    if (AudioBackend* backend = LiveBackend()) backend->Stop(voice_);
}

void AudioSource::Pause() {
    if (AudioBackend* backend = LiveBackend()) backend->Pause(voice_);
}

void AudioSource::UnPause() {
    if (AudioBackend* backend = LiveBackend()) backend->UnPause(voice_);
}

bool AudioSource::IsPlaying() const {
    AudioBackend* backend = LiveBackend();
    return backend && backend->IsPlaying(voice_);
}

float AudioSource::Time() const {
    AudioBackend* backend = LiveBackend();
    return backend ? backend->Time(voice_) : 0.0f;
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    AudioVoiceId voice = Voice();
    if (voice.IsNull()) return;
    UpdatePosition();
    backend_->PlayOneShot(voice, clip, volumeScale);
}

void AudioSource::OnEnable() {
    // The search keeps a repeated OnEnable from listing the source twice.
    if (std::find(EnabledList().begin(), EnabledList().end(), this) == EnabledList().end())
        EnabledList().push_back(this);
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    std::erase(EnabledList(), this);
    Stop();
    // Where it is enabled again, the walls may stand otherwise: trace afresh.
    occlusion_ = OcclusionState{};
    // The stopped voice is kept for reuse and still has its old gains. AudioOcclusion sends only
    // gains that differ from occlusion_, so after the reset above an unobstructed source would
    // otherwise stay muffled.
    if (AudioBackend* backend = LiveBackend()) backend->SetOcclusion(voice_, 1.0f, 1.0f);
}

void AudioSource::OnDestroy() {
    if (AudioBackend* backend = LiveBackend()) backend->DestroyVoice(voice_);
    // With both cleared LiveBackend returns null, so the destructor does not destroy the voice a
    // second time.
    voice_ = {};
    backend_ = nullptr;
}

}  // namespace engine
