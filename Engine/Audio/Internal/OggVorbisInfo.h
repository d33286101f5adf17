#pragma once
// What an Ogg Vorbis file's pages say about it, read without libvorbis: opening the file
// through libsndfile unpacks every codebook of the setup header, which cost more than the rest
// of a scene's load when a scene names dozens of clips and plays few of them at once.

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct OggVorbisInfo {
    int channels = 0;
    int sampleRate = 0;
    std::int64_t frames = 0;  // the last page's granule position: samples per channel
};

// Reads the identification header of the first page and the granule position of the last.
// Nothing (the caller asks libsndfile instead) unless the file is one plain Vorbis stream: it
// begins with a Vorbis identification page and ends, at the end of the file, with that
// stream's end-of-stream page whose checksum holds.
std::optional<OggVorbisInfo> ReadOggVorbisInfo(const std::string& path);

}  // namespace engine
