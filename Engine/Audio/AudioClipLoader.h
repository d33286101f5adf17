#pragma once
// Decoding of sound files (WAV, Ogg Vorbis, FLAC, MP3) into AudioClips. Expected failures
// (a missing or unreadable file) return null and write an engine log warning that names the
// file and the decoder's reason; nothing throws.

#include "Engine/Audio/AudioClip.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace engine {

// The clip is named after the file's stem ("Assets/Sounds/door.ogg" -> "door"). Only the header
// is read here for WAV, AIFF, FLAC and Ogg, whose headers give the exact length: the samples
// are decoded from the file on first use (AudioClip::Deferred). MP3 is decoded at once.
std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& path,
                                               AudioSampleFormat format = AudioSampleFormat::Float32);

// Decodes an encoded file held in memory (a downloaded bundle, a streamed sound). The bytes are
// only read during the call; `name` names the clip and the log warning.
std::shared_ptr<const AudioClip> LoadAudioClipFromMemory(std::string name, std::span<const std::byte> bytes,
                                                         AudioSampleFormat format = AudioSampleFormat::Float32);

}  // namespace engine
