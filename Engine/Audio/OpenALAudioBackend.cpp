/*
 * Drives OpenAL Soft by forwarding each channel, listener and room call to one OpenALChannels
 * object, which holds the sources. Open decides once between two modes: a real device, whose own
 * mixer moves time, or a loopback context, where AdvanceTime mixes the elapsed frames into a
 * buffer nobody reads. Apart from that mixing, both modes run the same code. AdvanceTime also does
 * the housekeeping: it drops clips decoded ahead but not used, and collects buffers.
 */
#include "Engine/Audio/OpenALAudioBackend.h"

#include "Engine/Audio/Internal/OpenALChannels.h"
#include "Engine/Core/Log.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int kFallbackFrequency = 48000;
// The most frames mixed by one Render call in fallback mode; longer updates take several calls
// over the same buffer.
constexpr int kDiscardFrames = 4096;
}  // namespace

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::Open(AudioBackendConfig config, bool hrtf) {
    // Voices and one-shots draw on one pool of channels, so both limits add up to the number
    // requested.
    const int channelCount = config.maxVoices + config.oneShotChannels;
    if (auto channels = detail::OpenALChannels::OpenDefaultDevice(channelCount, hrtf)) {
        Log::Info("Audio: OpenAL output on '" + channels->DeviceName() + "'" +
                  (channels->HrtfActive() ? ", HRTF '" + channels->HrtfName() + "'" : std::string(", no HRTF")) +
                  (channels->HasEfx() ? ", EFX rooms." : ", no EFX."));
        if (hrtf && !channels->HrtfActive()) Log::Warning("Audio: HRTF was asked for but the device refused it.");
        // The constructor is protected, out of reach of std::make_unique, hence the plain `new`.
        // The last argument is false because the device itself moves time forward.
        return std::unique_ptr<OpenALAudioBackend>(new OpenALAudioBackend(std::move(channels), config, false));
    }
    // OpenAL Soft picks its driver once, at its first call, so switching to its null driver
    // after a failed open has no effect; a loopback context mixed from Update behaves alike.
    auto channels = detail::OpenALChannels::OpenLoopback(channelCount, kFallbackFrequency, hrtf);
    if (!channels) {
        Log::Error("Audio: no OpenAL output device and no loopback context; audio is unavailable.");
        return nullptr;
    }
    // Only a warning, since the caller still gets a working backend; IsFallback() tells the two
    // cases apart.
    Log::Warning("Audio: no OpenAL output device could be opened; playing silently without one.");
    return std::unique_ptr<OpenALAudioBackend>(new OpenALAudioBackend(std::move(channels), config, true));
}

OpenALAudioBackend::OpenALAudioBackend(std::unique_ptr<detail::OpenALChannels> channels, AudioBackendConfig config,
                                       bool fallback)
    : AudioBackend(config), channels_(std::move(channels)), fallback_(fallback) {
    // Two floats per frame, as the mix is stereo. With a real device nothing is allocated and
    // discard_ stays null, so it may only be used when fallback_ is set.
    if (fallback_) discard_ = std::make_unique<float[]>(static_cast<std::size_t>(kDiscardFrames) * 2);
    ApplyListener();
}

// Defined here because the header only forward-declares OpenALChannels, and unique_ptr needs the
// complete type to delete it.
OpenALAudioBackend::~OpenALAudioBackend() = default;

const std::string& OpenALAudioBackend::DeviceName() const { return channels_->DeviceName(); }
int OpenALAudioBackend::Frequency() const { return channels_->Frequency(); }
bool OpenALAudioBackend::HrtfActive() const { return channels_->HrtfActive(); }
std::string OpenALAudioBackend::HrtfName() const { return channels_->HrtfName(); }
bool OpenALAudioBackend::HasEfx() const { return channels_->HasEfx(); }

// Succeeds only if the output ends up as asked. A device that accepts the request but still
// renders without HRTF gives false for SetHrtf(true), with the rooms reloaded all the same.
bool OpenALAudioBackend::SetHrtf(bool hrtf) {
    if (!channels_->RequestHrtf(hrtf)) return false;
    // A reset keeps sources and effect slots; the rooms are loaded again to be sure.
    for (int slot = 0; slot < kRoomSlots; ++slot) channels_->SetRoom(slot, RoomReverb(slot), RoomGain(slot));
    return HrtfActive() == hrtf;
}

void OpenALAudioBackend::ChannelStart(int channel, const std::shared_ptr<const AudioClip>& clip,
                                      const ChannelParams& params, float startSeconds, bool startPaused) {
    channels_->Start(channel, clip, params.gain, params.gainHF, params.pitch, params.loop, params.spatial,
                     params.position, startSeconds, startPaused);
}
void OpenALAudioBackend::ChannelStop(int channel) { channels_->Stop(channel); }
void OpenALAudioBackend::ChannelPause(int channel) { channels_->Pause(channel); }
bool OpenALAudioBackend::ChannelResume(int channel) { return channels_->Resume(channel); }
bool OpenALAudioBackend::ChannelEnded(int channel) const { return channels_->Ended(channel); }
float OpenALAudioBackend::ChannelTime(int channel) const { return channels_->Time(channel); }
void OpenALAudioBackend::ChannelSeek(int channel, float seconds) { channels_->Seek(channel, seconds); }
void OpenALAudioBackend::ChannelSetGain(int channel, float gain) { channels_->SetGain(channel, gain); }
void OpenALAudioBackend::ChannelSetPitch(int channel, float pitch) { channels_->SetPitch(channel, pitch); }
void OpenALAudioBackend::ChannelSetLoop(int channel, bool loop) { channels_->SetLoop(channel, loop); }
void OpenALAudioBackend::ChannelSetPlacement(int channel, bool spatial, glm::vec3 position) {
    channels_->SetPlacement(channel, spatial, position);
}

void OpenALAudioBackend::ChannelSetFilter(int channel, float gainHF) { channels_->SetFilter(channel, gainHF); }

void OpenALAudioBackend::OnRoomChanged(int slot, const ReverbProperties& properties, float gain) {
    channels_->SetRoom(slot, properties, gain);
}

void OpenALAudioBackend::OnListenerChanged(const ListenerState& listener) {
    channels_->SetListener(listener.position, listener.forward, listener.up, listener.volume);
}

void OpenALAudioBackend::PrepareClip(const std::shared_ptr<const AudioClip>& clip) {
    // A null clip, or one that already has its samples, is not listed, so the next update does not
    // discard anything of it.
    if (!clip || clip->IsDecoded()) return;
    clip->DecodeAhead();
    // Stored as a weak_ptr: being prepared does not keep a clip alive, and AdvanceTime skips those
    // that are gone by then.
    prepared_.push_back(clip);
}

void OpenALAudioBackend::AdvanceTime(float deltaSeconds) {
    // A prepared clip whose source did not wake (its object is inactive) is decoded again when
    // it is first played, so it holds no samples until then.
    for (const std::weak_ptr<const AudioClip>& prepared : prepared_)
        if (const std::shared_ptr<const AudioClip> clip = prepared.lock()) clip->DiscardDecodeAhead();
    prepared_.clear();
    // Stands before the early return below, so it runs in both modes and also when no time has
    // passed.
    channels_->CollectBuffers();
    if (!fallback_ || deltaSeconds <= 0.0f) return;
    // The fraction of a frame is carried over, so short updates lose no time: 0.00103 s at 48000
    // Hz is 49.44 frames, of which 49 are mixed now and 0.44 waits for the next update.
    pendingFrames_ += static_cast<double>(deltaSeconds) * channels_->Frequency();
    while (pendingFrames_ >= 1.0) {
        // Capped to what discard_ holds: 0.1 s at 48000 Hz is 4800 frames, mixed as 4096 and then
        // 704.
        const int frames = static_cast<int>(std::min<double>(pendingFrames_, kDiscardFrames));
        channels_->Render(discard_.get(), frames);
        pendingFrames_ -= frames;
    }
}

}  // namespace engine
