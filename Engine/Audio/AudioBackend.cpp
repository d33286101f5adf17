/*
 * Keeps the state of voices and channels and decides when a channel starts, holds, resumes, stops
 * or gets a new gain; the Channel... and On... calls carry the decision out. The first maxVoices
 * channels belong to the voice of the same index, and those after them are a shared pool for
 * one-shots. Setters store a value on the voice and push it to its bound channels. Update then
 * frees ended channels, feeds the mixer's ducking and refreshes gains, in that order, once per
 * frame.
 */
#include "Engine/Audio/AudioBackend.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioRolloff.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <glm/geometric.hpp>

namespace engine {
namespace {
// Not owned: whoever creates a backend also destroys it, and the destructor clears this pointer.
AudioBackend* gCurrent = nullptr;
// Numbers every backend's updates apart, so the marks on a mixer shared by two never collide.
std::uint64_t gUpdates = 0;
}  // namespace

AudioBackend* AudioBackend::Current() { return gCurrent; }

// Volume and pause live in AudioListener, apart from any backend, so a newly current one is
// brought up to date here. Null leaves no current backend.
void AudioBackend::SetCurrent(AudioBackend* backend) {
    gCurrent = backend;
    if (backend != nullptr) {
        backend->SetListenerVolume(AudioListener::Volume());
        backend->SetListenerPause(AudioListener::Pause());
    }
}

AudioBackend::AudioBackend(AudioBackendConfig config) : config_(config) {
    // Zero one-shot channels is allowed; PlayOneShot then plays nothing.
    if (config_.maxVoices < 1 || config_.oneShotChannels < 0) {
        throw ArgumentOutOfRangeException("AudioBackend: needs at least one voice and no negative channel count.");
    }
    voices_.resize(static_cast<std::size_t>(config_.maxVoices));
    channels_.resize(static_cast<std::size_t>(ChannelCount()));
    freeVoices_.reserve(voices_.size());
    // Filled in descending order because CreateVoice takes from the back: slot 0 is handed out
    // first.
    for (int slot = config_.maxVoices - 1; slot >= 0; --slot) freeVoices_.push_back(slot);
}

void AudioBackend::PrepareClip(const std::shared_ptr<const AudioClip>& /*clip*/) {}

AudioBackend::~AudioBackend() {
    // A backend that was already replaced must not unset its successor.
    if (gCurrent == this) gCurrent = nullptr;
}

// ---- voices ---------------------------------------------------------------------------------

AudioVoiceId AudioBackend::CreateVoice() {
    if (freeVoices_.empty()) {
        throw InvalidOperationException("AudioBackend: all " + std::to_string(config_.maxVoices) +
                                        " voices are in use.");
    }
    const int slot = freeVoices_.back();
    freeVoices_.pop_back();
    Voice& voice = voices_[static_cast<std::size_t>(slot)];
    // The generation outlives the reset of the slot, otherwise ids of its earlier voices could
    // become valid again.
    const std::uint32_t generation = voice.generation;
    voice = Voice{};
    voice.generation = generation;
    voice.alive = true;
    channels_[static_cast<std::size_t>(slot)] = Channel{};
    channels_[static_cast<std::size_t>(slot)].voice = slot;
    // The id carries slot + 1, so that number is never 0 for a created voice.
    return AudioVoiceId{static_cast<std::uint32_t>(slot) + 1, generation};
}

void AudioBackend::DestroyVoice(AudioVoiceId id) {
    Checked(id);
    const int slot = SlotOf(id);
    // Must come while the voice is still alive, since Stop checks the id and throws otherwise. It
    // also frees the voice's one-shots, so no channel keeps pointing at a slot that is about to be
    // reused.
    Stop(id);
    Voice& voice = voices_[static_cast<std::size_t>(slot)];
    voice.alive = false;
    voice.clip.reset();
    voice.group.reset();
    // From here on, ids already handed out for this slot fail IsValid, even after the slot gets a
    // new voice. A count that wraps continues at 1, not 0.
    ++voice.generation;
    if (voice.generation == 0) voice.generation = 1;
    freeVoices_.push_back(slot);
}

bool AudioBackend::IsValid(AudioVoiceId id) const {
    const int slot = SlotOf(id);
    if (slot < 0 || slot >= config_.maxVoices) return false;
    const Voice& voice = voices_[static_cast<std::size_t>(slot)];
    // Alive alone is not enough: a reused slot is alive too, and only the generation tells its new
    // voice from the old one.
    return voice.alive && voice.generation == id.generation;
}

AudioBackend::Voice& AudioBackend::Checked(AudioVoiceId id) {
    // Casting const away is permitted because this overload runs on a non-const object.
    return const_cast<Voice&>(std::as_const(*this).Checked(id));
}

const AudioBackend::Voice& AudioBackend::Checked(AudioVoiceId id) const {
    if (!IsValid(id)) throw InvalidOperationException("AudioBackend: the voice was destroyed or never existed.");
    return voices_[static_cast<std::size_t>(SlotOf(id))];
}

// Calls fn for the voice's own channel, bound or not, and then for the one-shot channels it holds,
// so fn has to cope with an unbound channel. Walking by index lets fn release the channel it is
// given.
template <typename Fn>
void AudioBackend::ForEachChannelOf(int slot, Fn fn) {
    fn(slot);
    for (int channel = config_.maxVoices; channel < ChannelCount(); ++channel) {
        if (channels_[static_cast<std::size_t>(channel)].voice == slot) fn(channel);
    }
}

// Gain before the one-shot's scale and the listener's volume. The blend fades between no
// attenuation and the full distance attenuation: volume 0.8, group gain 0.5, attenuation 0.2 and
// blend 0.5 give 0.4 x 0.6 = 0.24, which the occlusion gain then multiplies.
float AudioBackend::SourceGain(const Voice& voice) const {
    float gain = voice.volume * (voice.group ? voice.group->Gain() : 1.0f);
    if (voice.spatialBlend > 0.0f) {
        const float distance = glm::length(voice.position - listener_.position);
        const float attenuation = InverseDistanceClampedGain(distance, voice.minDistance, voice.maxDistance);
        gain *= 1.0f + (attenuation - 1.0f) * voice.spatialBlend;
    }
    return gain * voice.occlusionGain;
}

// A snapshot for starting a channel; later changes reach it through the setters and RefreshGain.
AudioBackend::ChannelParams AudioBackend::ParamsFor(const Voice& voice, float volumeScale, bool loop) const {
    return ChannelParams{SourceGain(voice) * volumeScale, voice.occlusionGainHF, voice.pitch, loop,
                         voice.spatialBlend > 0.0f,       voice.position};
}

void AudioBackend::SetClip(AudioVoiceId id, std::shared_ptr<const AudioClip> clip) {
    Voice& voice = Checked(id);
    // Setting the same clip again must not interrupt it.
    if (voice.clip == clip) return;
    const int slot = SlotOf(id);
    // Only the voice's own channel stops; one-shots were started with clips of their own and play
    // on.
    if (channels_[static_cast<std::size_t>(slot)].bound) Release(slot);
    voice.clipStarted = false;
    voice.clip = std::move(clip);
}

const std::shared_ptr<const AudioClip>& AudioBackend::Clip(AudioVoiceId id) const { return Checked(id).clip; }

void AudioBackend::SetVolume(AudioVoiceId id, float volume) {
    Checked(id).volume = std::clamp(volume, 0.0f, 1.0f);
    ForEachChannelOf(SlotOf(id), [this](int channel) { RefreshGain(channel); });
}
float AudioBackend::Volume(AudioVoiceId id) const { return Checked(id).volume; }

void AudioBackend::SetPitch(AudioVoiceId id, float pitch) {
    Voice& voice = Checked(id);
    // Written as a negation so that NaN is refused as well; zero is accepted.
    if (!(pitch >= 0.0f)) throw ArgumentOutOfRangeException("AudioBackend: pitch must not be negative.");
    voice.pitch = pitch;
    ForEachChannelOf(SlotOf(id), [this, pitch](int channel) {
        if (channels_[static_cast<std::size_t>(channel)].bound) ChannelSetPitch(channel, pitch);
    });
}
float AudioBackend::Pitch(AudioVoiceId id) const { return Checked(id).pitch; }

void AudioBackend::SetLoop(AudioVoiceId id, bool loop) {
    Checked(id).loop = loop;
    const int slot = SlotOf(id);
    // One-shots are left out: they start unlooped and stay so.
    if (channels_[static_cast<std::size_t>(slot)].bound) ChannelSetLoop(slot, loop);
}
bool AudioBackend::Loop(AudioVoiceId id) const { return Checked(id).loop; }

void AudioBackend::SetSpatialBlend(AudioVoiceId id, float blend) {
    Voice& voice = Checked(id);
    voice.spatialBlend = std::clamp(blend, 0.0f, 1.0f);
    ForEachChannelOf(SlotOf(id), [this, &voice](int channel) {
        if (!channels_[static_cast<std::size_t>(channel)].bound) return;
        // Any blend above 0 places the channel in space; how far it is blended shows only in the
        // gain, so both calls are needed.
        ChannelSetPlacement(channel, voice.spatialBlend > 0.0f, voice.position);
        RefreshGain(channel);
    });
}
float AudioBackend::SpatialBlend(AudioVoiceId id) const { return Checked(id).spatialBlend; }

void AudioBackend::SetPosition(AudioVoiceId id, glm::vec3 position) {
    Voice& voice = Checked(id);
    voice.position = position;
    ForEachChannelOf(SlotOf(id), [this, &voice](int channel) {
        if (!channels_[static_cast<std::size_t>(channel)].bound) return;
        ChannelSetPlacement(channel, voice.spatialBlend > 0.0f, voice.position);
        // Moving the voice changes its distance to the listener, which SourceGain turns into
        // attenuation.
        RefreshGain(channel);
    });
}
glm::vec3 AudioBackend::Position(AudioVoiceId id) const { return Checked(id).position; }

void AudioBackend::SetMinDistance(AudioVoiceId id, float distance) {
    Checked(id).minDistance = distance;
    ForEachChannelOf(SlotOf(id), [this](int channel) { RefreshGain(channel); });
}
float AudioBackend::MinDistance(AudioVoiceId id) const { return Checked(id).minDistance; }

void AudioBackend::SetMaxDistance(AudioVoiceId id, float distance) {
    Checked(id).maxDistance = distance;
    ForEachChannelOf(SlotOf(id), [this](int channel) { RefreshGain(channel); });
}
float AudioBackend::MaxDistance(AudioVoiceId id) const { return Checked(id).maxDistance; }

void AudioBackend::SetOutputGroup(AudioVoiceId id, std::shared_ptr<const AudioMixerGroup> group) {
    Checked(id).group = std::move(group);
    ForEachChannelOf(SlotOf(id), [this](int channel) { RefreshGain(channel); });
}
const std::shared_ptr<const AudioMixerGroup>& AudioBackend::OutputGroup(AudioVoiceId id) const {
    return Checked(id).group;
}

// ---- play state -----------------------------------------------------------------------------

void AudioBackend::Play(AudioVoiceId id) {
    Voice& voice = Checked(id);
    const int slot = SlotOf(id);
    // A clip still sounding is dropped, so Play starts over from the beginning; one-shots are not
    // touched.
    if (channels_[static_cast<std::size_t>(slot)].bound) Release(slot);
    voice.clipStarted = false;
    // Play also lifts a pause, and one-shots held by it continue, even when the voice has no clip
    // of its own.
    if (voice.paused) {
        voice.paused = false;
        ForEachChannelOf(slot, [this](int channel) { ContinueChannel(channel); });
    }
    if (!voice.clip) return;
    Channel& channel = channels_[static_cast<std::size_t>(slot)];
    // When Holds is true the channel is prepared but not set going: it is bound with running
    // false, the state from which ContinueChannel can resume it.
    ChannelStart(slot, voice.clip, ParamsFor(voice, 1.0f, voice.loop), 0.0f, Holds(voice));
    channel.bound = true;
    channel.running = !Holds(voice);
    // Recording what the start already applied keeps the next RefreshGain from sending the same
    // values again.
    channel.appliedGain = SourceGain(voice);
    channel.appliedGainHF = voice.occlusionGainHF;
    voice.clipStarted = true;
}

// Ends the clip and the voice's one-shots, and clears the pause, so a later UnPause has nothing to
// do.
void AudioBackend::Stop(AudioVoiceId id) {
    Voice& voice = Checked(id);
    ForEachChannelOf(SlotOf(id), [this](int channel) {
        if (channels_[static_cast<std::size_t>(channel)].bound) Release(channel);
    });
    voice.clipStarted = false;
    voice.paused = false;
}

void AudioBackend::Pause(AudioVoiceId id) {
    Voice& voice = Checked(id);
    if (voice.paused) return;
    // Set even when nothing sounds; the flag belongs to the voice, not to its channels.
    voice.paused = true;
    ForEachChannelOf(SlotOf(id), [this](int channel) { HoldChannel(channel); });
}

void AudioBackend::UnPause(AudioVoiceId id) {
    Voice& voice = Checked(id);
    if (!voice.paused) return;
    voice.paused = false;
    ForEachChannelOf(SlotOf(id), [this](int channel) { ContinueChannel(channel); });
}

bool AudioBackend::IsPlaying(AudioVoiceId id) const {
    const Voice& voice = Checked(id);
    if (!voice.clipStarted || voice.paused) return false;
    const int slot = SlotOf(id);
    const Channel& channel = channels_[static_cast<std::size_t>(slot)];
    // A channel that is bound but held, as under a listener pause, still counts as playing. A
    // running one is asked directly, so a clip that ended since the last Update is not reported.
    return !(channel.running && ChannelEnded(slot));
}

float AudioBackend::Time(AudioVoiceId id) const {
    Checked(id);
    const int slot = SlotOf(id);
    return channels_[static_cast<std::size_t>(slot)].bound ? ChannelTime(slot) : 0.0f;
}

void AudioBackend::SetTime(AudioVoiceId id, float seconds) {
    Voice& voice = Checked(id);
    const int slot = SlotOf(id);
    // Without a bound clip the call has no effect, not even a range check.
    if (!channels_[static_cast<std::size_t>(slot)].bound) return;
    // For a clip of 2 s, 2.1, a negative time and NaN throw, while exactly 2.0 is accepted and
    // handled below.
    if (!(seconds >= 0.0f && seconds <= voice.clip->Length())) {
        throw ArgumentOutOfRangeException("AudioBackend: time " + std::to_string(seconds) + " s is outside clip '" +
                                          voice.clip->Name() + "'.");
    }
    // The very end is no place to play from (AL refuses the offset): a looping clip wraps,
    // any other has ended.
    if (seconds >= voice.clip->Length()) {
        if (!voice.loop) {
            Release(slot);
            return;
        }
        seconds = 0.0f;
    }
    ChannelSeek(slot, seconds);
}

void AudioBackend::PlayOneShot(AudioVoiceId id, const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    Voice& voice = Checked(id);
    // A missing clip only warns, whereas an invalid voice has already thrown above.
    if (!clip) {
        Log::Warning("AudioBackend: PlayOneShot was called without a clip.");
        return;
    }
    // AL refuses a negative gain and would keep the channel's last one instead.
    if (!(volumeScale > 0.0f)) volumeScale = 0.0f;
    const int channelIndex = FindOneShotChannel();
    if (channelIndex < 0) return;  // no one-shot channels configured
    Channel& channel = channels_[static_cast<std::size_t>(channelIndex)];
    // With the pool full, this cuts off the oldest one-shot, whichever voice it came from. It has
    // to precede the next line, because Release sets the channel's voice to -1.
    if (channel.voice >= 0) Release(channelIndex);
    channel.voice = SlotOf(id);
    // Kept on the channel so that RefreshGain can multiply it in again whenever the voice's gain
    // changes.
    channel.volumeScale = volumeScale;
    channel.startOrder = ++startCounter_;
    ChannelStart(channelIndex, clip, ParamsFor(voice, volumeScale, false), 0.0f, Holds(voice));
    channel.bound = true;
    channel.running = !Holds(voice);
    channel.appliedGain = SourceGain(voice) * volumeScale;
    channel.appliedGainHF = voice.occlusionGainHF;
}

int AudioBackend::PlayingOneShots(AudioVoiceId id) const {
    Checked(id);
    const int slot = SlotOf(id);
    int count = 0;
    for (int index = config_.maxVoices; index < ChannelCount(); ++index) {
        const Channel& channel = channels_[static_cast<std::size_t>(index)];
        // Held one-shots count as playing; ended ones do not, even before Update frees them.
        if (channel.voice == slot && !(channel.running && ChannelEnded(index))) ++count;
    }
    return count;
}

void AudioBackend::SetOcclusion(AudioVoiceId id, float gain, float gainHF) {
    Voice& voice = Checked(id);
    // NaN would reach AL as an invalid value and be refused; treat it as a closed path.
    voice.occlusionGain = std::isnan(gain) ? 0.0f : std::clamp(gain, 0.0f, 1.0f);
    voice.occlusionGainHF = std::isnan(gainHF) ? 0.0f : std::clamp(gainHF, 0.0f, 1.0f);
    ForEachChannelOf(SlotOf(id), [this](int channel) { RefreshGain(channel); });
}
float AudioBackend::OcclusionGain(AudioVoiceId id) const { return Checked(id).occlusionGain; }
float AudioBackend::OcclusionGainHF(AudioVoiceId id) const { return Checked(id).occlusionGainHF; }

// Speaks for the voice's own clip only: with nothing but one-shots sounding, IsPlaying is false
// and the result is 0. The listener's volume enters here because SourceGain leaves it out.
float AudioBackend::HeardGain(AudioVoiceId id) const {
    const Voice& voice = Checked(id);
    if (!IsPlaying(id) || listener_.paused) return 0.0f;
    return SourceGain(voice) * listener_.volume;
}

// A free one-shot channel, else the one whose one-shot started first.
int AudioBackend::FindOneShotChannel() {
    int oldest = -1;
    for (int index = config_.maxVoices; index < ChannelCount(); ++index) {
        // Freeing ended channels on the way means a sounding one-shot is replaced only when no
        // channel is free.
        ReapIfEnded(index);
        const Channel& channel = channels_[static_cast<std::size_t>(index)];
        if (channel.voice < 0) return index;
        if (oldest < 0 || channel.startOrder < channels_[static_cast<std::size_t>(oldest)].startOrder) oldest = index;
    }
    return oldest;
}

// ---- channels -------------------------------------------------------------------------------

void AudioBackend::Release(int index) {
    // Returns a channel to its idle state. Calling it on an unbound channel is harmless, as the
    // stop is skipped.
    Channel& channel = channels_[static_cast<std::size_t>(index)];
    if (channel.bound) ChannelStop(index);
    channel.bound = false;
    channel.running = false;
    channel.appliedGain = -1.0f;
    channel.appliedGainHF = 1.0f;
    // A one-shot channel goes back to the pool by losing its voice. A voice's own channel keeps
    // that link for good, so clearing clipStarted is what makes IsPlaying false.
    if (IsOneShot(index)) {
        channel.voice = -1;
    } else {
        voices_[static_cast<std::size_t>(index)].clipStarted = false;
    }
}

void AudioBackend::ReapIfEnded(int index) {
    const Channel& channel = channels_[static_cast<std::size_t>(index)];
    // Only a running channel is asked whether it ended, so a held one is never freed here and can
    // still resume.
    if (channel.running && ChannelEnded(index)) Release(index);
}

// Ends a finished clip first: pausing it would otherwise replay it from the start on resume.
void AudioBackend::HoldChannel(int index) {
    ReapIfEnded(index);
    Channel& channel = channels_[static_cast<std::size_t>(index)];
    if (!channel.running) return;
    ChannelPause(index);
    // The channel stays bound, which is how ContinueChannel tells a held channel from an idle one.
    channel.running = false;
}

void AudioBackend::ContinueChannel(int index) {
    Channel& channel = channels_[static_cast<std::size_t>(index)];
    if (!channel.bound || channel.running || channel.voice < 0) return;
    // Lifting one cause may leave another; the channel then stays held until a later call finds
    // Holds false.
    if (Holds(voices_[static_cast<std::size_t>(channel.voice)])) return;
    if (ChannelResume(index)) {
        channel.running = true;
    } else {
        // A channel that cannot resume is given up; left bound and not running, it would count as
        // playing without end.
        Release(index);
    }
}

// Runs for each channel in every Update, so it compares with the values last applied and sends
// only what differs. Exact comparison is enough, because unchanged inputs give the same result
// again. High-frequency occlusion goes to the filter, all else into the gain.
void AudioBackend::RefreshGain(int index) {
    Channel& channel = channels_[static_cast<std::size_t>(index)];
    if (!channel.bound) return;
    const Voice& voice = voices_[static_cast<std::size_t>(channel.voice)];
    if (voice.occlusionGainHF != channel.appliedGainHF) {
        ChannelSetFilter(index, voice.occlusionGainHF);
        channel.appliedGainHF = voice.occlusionGainHF;
    }
    const float gain = SourceGain(voice) * channel.volumeScale;
    if (gain == channel.appliedGain) return;
    ChannelSetGain(index, gain);
    channel.appliedGain = gain;
}

// ---- listener -------------------------------------------------------------------------------

void AudioBackend::SetListenerTransform(glm::vec3 position, glm::vec3 forward, glm::vec3 up) {
    listener_.position = position;
    listener_.forward = forward;
    listener_.up = up;
    OnListenerChanged(listener_);
    // Distances are measured from the listener, so its move changes the gain of spatial voices
    // that stood still.
    for (int index = 0; index < ChannelCount(); ++index) RefreshGain(index);
}

void AudioBackend::SetListenerVolume(float volume) {
    // Passed on as listener state, not multiplied into channel gains, so no channel needs a
    // refresh.
    listener_.volume = std::clamp(volume, 0.0f, 1.0f);
    OnListenerChanged(listener_);
}

void AudioBackend::SetListenerPause(bool paused) {
    if (listener_.paused == paused) return;
    // Stored before the channels are visited, so code reached from the loop sees the new state.
    listener_.paused = paused;
    for (int index = 0; index < ChannelCount(); ++index) {
        if (paused) {
            HoldChannel(index);
        } else {
            ContinueChannel(index);
        }
    }
    OnListenerChanged(listener_);
}

// ---- rooms ----------------------------------------------------------------------------------

namespace {
// Shared by the room calls, so a bad slot throws before any array is indexed.
void CheckRoomSlot(int slot) {
    if (slot < 0 || slot >= AudioBackend::kRoomSlots)
        throw ArgumentOutOfRangeException("AudioBackend: room slot " + std::to_string(slot) + " does not exist.");
}
}  // namespace

void AudioBackend::SetRoomReverb(int slot, const ReverbProperties& properties) {
    CheckRoomSlot(slot);
    rooms_[slot] = properties;
    // Passed on even when the properties are the same, unlike a repeated gain in SetRoomGain.
    OnRoomChanged(slot, rooms_[slot], roomGains_[slot]);
}

const ReverbProperties& AudioBackend::RoomReverb(int slot) const {
    CheckRoomSlot(slot);
    return rooms_[slot];
}

void AudioBackend::SetRoomGain(int slot, float gain) {
    CheckRoomSlot(slot);
    // NaN closes the room, since clamp alone would let it through.
    gain = std::isnan(gain) ? 0.0f : std::clamp(gain, 0.0f, 1.0f);
    if (roomGains_[slot] == gain) return;
    roomGains_[slot] = gain;
    OnRoomChanged(slot, rooms_[slot], gain);
}

float AudioBackend::RoomGain(int slot) const {
    CheckRoomSlot(slot);
    return roomGains_[slot];
}

// ---- frame ----------------------------------------------------------------------------------

void AudioBackend::Update(float deltaSeconds) {
    AdvanceTime(deltaSeconds);
    // The same number goes to MarkSounding and to the ducking call below, which ties this pass's
    // marks to this pass.
    updates_ = ++gUpdates;
    for (int index = 0; index < ChannelCount(); ++index) {
        // Freed before marking, so a clip that has just ended no longer ducks other groups.
        ReapIfEnded(index);
        const Channel& channel = channels_[static_cast<std::size_t>(index)];
        // Held channels are silent and leave their group unmarked.
        if (channel.running && channel.voice >= 0) {
            if (const auto& group = voices_[static_cast<std::size_t>(channel.voice)].group)
                group->MarkSounding(updates_);
        }
    }
    // A voice that plays makes its groups duck others; the new gains are applied below.
    AudioMixer::UpdateAllDucking(updates_, deltaSeconds);
    // Group gains are read here, not pushed by the mixer, so this pass is also what brings mixer
    // changes to sounding channels.
    for (int index = 0; index < ChannelCount(); ++index) RefreshGain(index);
}

}  // namespace engine
