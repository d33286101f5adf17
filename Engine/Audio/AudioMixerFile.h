#pragma once
// AudioMixer assets are JSON files under Assets/Resources:
//
//   {"$type": "AudioMixer",
//    "groups": ["Music", {"name": "Steps", "parent": "Effects"}, ...],
//    "exposed": {"MasterVolume": "Master"}}
//
// "Master" always exists; a group given by name alone is a child of Master, and a parent
// must be listed before its children. "exposed" maps parameter names to groups whose volume
// (decibels) they set.

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Audio/AudioMixer.h"

namespace engine {

// Throws DataFileError "<sourceName>: <what is wrong>". The mixer is named `name`.
std::shared_ptr<AudioMixer> ParseAudioMixerJson(const std::string& text, const std::string& sourceName,
                                                std::string name);
std::shared_ptr<AudioMixer> LoadAudioMixerFile(const std::filesystem::path& file);

}  // namespace engine
