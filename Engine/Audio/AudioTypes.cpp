/*
 * Ties the audio code to two lookups the engine uses: component classes are entered in the
 * caller's TypeRegistry under fixed names, and file extensions are paired with the functions that
 * load them. The registry is passed in, while the loaders go straight to Resources, so one call
 * sets up both.
 */
#include "Engine/Audio/AudioTypes.h"

#include "Engine/Audio/AudioClipLoader.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioMixerFile.h"
#include "Engine/Audio/AudioOccluder.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/ReverbZone.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& registry) {
    registry.AddComponent<AudioSource>("AudioSource");
    registry.AddComponent<AudioListener>("AudioListener");
    registry.AddComponent<ReverbZone>("ReverbZone");
    registry.AddComponent<AudioOccluder>("AudioOccluder");
    // Upper-case spellings too: asset files from other tools often carry them.
    Resources::RegisterLoader<const AudioClip>(
        {".ogg", ".wav", ".mp3", ".flac", ".OGG", ".WAV", ".MP3", ".FLAC"},
        [](const std::filesystem::path& file) { return LoadAudioClip(file.string()); });
    Resources::RegisterLoader<AudioMixer>({".json"}, LoadAudioMixerFile);
}

}  // namespace engine
