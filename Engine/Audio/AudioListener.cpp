#include "Engine/Audio/AudioListener.h"

#include "Engine/Audio/AudioBackend.h"

#include <algorithm>

namespace engine {
namespace {
float gVolume = 1.0f;
bool gPaused = false;
}  // namespace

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
