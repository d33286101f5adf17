#pragma once
// Registers the audio components (AudioSource, AudioListener) and the loaders of clips
// (.ogg, .wav, .mp3, .flac) and AudioMixer assets (.json).

namespace engine {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace engine
