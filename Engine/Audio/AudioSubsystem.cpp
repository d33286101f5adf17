/*
 * Passes one frame's listener, room, occlusion and source positions to the audio backend. The
 * backend's Update comes last so that it works with this frame's values.
 */
#include "Engine/Audio/AudioSubsystem.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

namespace engine {

AudioSubsystem::AudioSubsystem(AudioBackend& backend) : backend_(backend) { AudioBackend::SetCurrent(&backend_); }

AudioSubsystem::~AudioSubsystem() {
    // If another backend has been made current in the meantime, it stays current.
    if (AudioBackend::Current() == &backend_) AudioBackend::SetCurrent(nullptr);
}

void AudioSubsystem::Render() {
    const float delta = Time::UnscaledDeltaTime();
    if (const AudioListener* listener = AudioListener::Active()) {
        const Transform& t = listener->transform();
        backend_.SetListenerTransform(ToBackendSpace(t.Position()), ToBackendSpace(t.Forward()),
                                      ToBackendSpace(t.Up()));
        const ReverbZone* zone = ReverbZone::Around(t.Position());
        const ReverbProperties room = zone ? PresetProperties(zone->preset) : ReverbProperties{};
        rooms_.Update(backend_, zone ? &room : nullptr, delta);
        occlusion_.Update(t.Position(), delta);
    } else {
        // Without a listener the room tracker still runs, with no room as its target, while
        // occlusion is skipped and sources keep their last gains.
        rooms_.Update(backend_, nullptr, delta);
    }
    for (AudioSource* source : AudioSource::AllEnabled()) source->UpdatePosition();
    backend_.Update(delta);
}

}  // namespace engine
