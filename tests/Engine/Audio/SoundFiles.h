#pragma once
// Writing sound files for the audio tests, through libsndfile as any other tool would.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <vector>

namespace engine::test {

// Writes interleaved float samples at 44.1 kHz in the given libsndfile format; a file that
// cannot be opened fails the test and the path is returned as it is.
inline std::filesystem::path WriteSoundFile(const std::filesystem::path& path, int format, int channels,
                                            const std::vector<float>& samples) {
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    if (file == nullptr) return path;
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()) / channels);
    sf_close(file);
    return path;
}

}  // namespace engine::test
