/*
 * Keeps the enabled listeners in the order they were enabled and follows the front one. Holds the
 * process-wide volume and pause as well, so both can be set and read while no backend is current.
 */
#include "Engine/Audio/AudioListener.h"

#include "Engine/Audio/AudioBackend.h"

#include <algorithm>

namespace engine {
namespace {
float gVolume = 1.0f;
bool gPaused = false;

std::vector<AudioListener*>& EnabledList() {
    static std::vector<AudioListener*> list;
    return list;
}
}  // namespace

// Erased here too, so the list cannot keep a pointer to a destroyed listener.
AudioListener::~AudioListener() { std::erase(EnabledList(), this); }

void AudioListener::OnEnable() {
    // An already listed listener keeps its place; one disabled and enabled again goes to the back.
    if (std::find(EnabledList().begin(), EnabledList().end(), this) == EnabledList().end())
        EnabledList().push_back(this);
}

void AudioListener::OnDisable() { std::erase(EnabledList(), this); }

AudioListener* AudioListener::Active() { return EnabledList().empty() ? nullptr : EnabledList().front(); }

void AudioListener::SetVolume(float volume) {
    gVolume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioBackend* backend = AudioBackend::Current()) backend->SetListenerVolume(gVolume);
}

float AudioListener::Volume() { return gVolume; }

void AudioListener::SetPause(bool paused) {
    gPaused = paused;
    if (AudioBackend* backend = AudioBackend::Current()) backend->SetListenerPause(paused);
}

bool AudioListener::Pause() { return gPaused; }

}  // namespace engine
