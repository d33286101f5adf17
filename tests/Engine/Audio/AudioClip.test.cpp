/*
 * Tests how audio clips are built from raw samples, loaded from files or memory, and decoded on
 * first use. Sine signals are written into a directory made for the running test, loaded back and
 * compared by length, channels, rate and peak, because lossy formats do not return the exact
 * samples. A deferred clip with a counting decoder shows when decoding runs and who keeps the
 * result, and the Ogg page reader is held against libsndfile's view of the same file. Failure
 * paths are checked through LogCapture, which has to exist before the call whose warnings it
 * counts.
 */
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioClipLoader.h"
#include "Engine/Audio/Internal/OggVorbisInfo.h"

#include "AudioTestSignals.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "SoundFiles.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(AudioClip, FromSamplesDescribesTheSamples) {
    auto stereo = AudioClip::FromSamples("pair", std::vector<std::int16_t>(2 * std::size_t{22050}), 2, 44100);
    EXPECT_EQ(stereo->Name(), "pair");
    EXPECT_EQ(stereo->Format(), AudioSampleFormat::Int16);
    EXPECT_EQ(stereo->Channels(), 2);
    // Samples() counts frames per channel, not stored values: 44100 interleaved values over 2
    // channels are 22050 frames, and 22050 / 44100 Hz gives the half second expected below.
    EXPECT_EQ(stereo->Samples(), 22050);
    EXPECT_FLOAT_EQ(stereo->Length(), 0.5f);
    EXPECT_EQ(stereo->Int16Data().size(), 44100u);
    EXPECT_TRUE(stereo->FloatData().empty());
}

// Each rejected call breaks one rule only, so a throw points at that rule: 6 values divide evenly
// by 3 channels, leaving the channel count as the fault; then a rate of 0; then 5 values, which
// are no whole number of stereo frames. An empty clip is valid and has length 0.
TEST(AudioClip, FromSamplesRejectsMalformedLayouts) {
    EXPECT_THROW(AudioClip::FromSamples("x", std::vector<float>(6), 3, 48000), ArgumentException);
    EXPECT_THROW(AudioClip::FromSamples("x", std::vector<float>(6), 1, 0), ArgumentException);
    EXPECT_THROW(AudioClip::FromSamples("x", std::vector<float>(5), 2, 48000), ArgumentException);
    EXPECT_EQ(AudioClip::FromSamples("empty", std::vector<float>{}, 1, 48000)->Length(), 0.0f);
}

// Files are written with libsndfile itself, so the decoder is checked against an encoder.
class ClipFiles : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        // The test's name is part of the path, so tests of this fixture do not share files even
        // though they reuse names such as tone.wav.
        dir = fs::temp_directory_path() /
              ("grell-audio-clip-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    // GoogleTest also runs this after a failed ASSERT or a skip, so the directory goes away in
    // those cases too.
    void TearDown() override { fs::remove_all(dir); }

    // The samples are interleaved, so for two channels the vector holds twice as many values as
    // the file has frames. The returned path is what the tests load.
    fs::path Write(const std::string& name, int format, int channels, const std::vector<float>& samples) {
        return test::WriteSoundFile(dir / name, format, channels, samples);
    }
};

TEST_F(ClipFiles, DecodesEveryFormatToItsFullLength) {
    const auto tone = test::SineSamples(440.0f, 0.5f, 0.5f, 44100);
    std::vector<float> stereo;
    for (float s : tone) {
        // The right channel is the left one negated: both have the same peak of 0.5, so one peak
        // check serves mono and stereo alike.
        stereo.push_back(s);
        stereo.push_back(-s);
    }
    const struct {
        const char* file;
        int format;
        int channels;
        // How far the decoded peak may lie from 0.5: tightest for float samples, wider for 16-bit
        // rounding, and widest for Vorbis, which is lossy.
        float peakTolerance;
    } cases[] = {
        {"tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 1e-3f},
        {"stereo.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 1e-6f},
        {"tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 1e-3f},
        {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 0.05f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto path = Write(c.file, c.format, c.channels, c.channels == 1 ? tone : stereo);
        auto clip = LoadAudioClip(path.string());
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), fs::path(c.file).stem().string());
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->Frequency(), 44100);
        // Compared with the mono tone for the stereo file too, since the length is in frames: 0.5
        // s at 44100 Hz is 22050 for either layout.
        EXPECT_EQ(clip->Samples(), static_cast<int>(tone.size()));
        float peak = 0.0f;
        // FloatData() makes the clip decode here; the checks above need only what loading already
        // provides.
        for (float s : clip->FloatData()) peak = std::max(peak, std::abs(s));
        EXPECT_NEAR(peak, 0.5f, c.peakTolerance);
    }
}

TEST_F(ClipFiles, DecodesToInt16OnRequest) {
    const auto path =
        Write("tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, test::SineSamples(440.0f, 0.1f, 0.5f, 44100));
    auto clip = LoadAudioClip(path.string(), AudioSampleFormat::Int16);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Format(), AudioSampleFormat::Int16);
    // 0.1 s of mono at 44100 Hz is 4410 values.
    EXPECT_EQ(clip->Int16Data().size(), 4410u);
}

TEST_F(ClipFiles, DecodesFromMemory) {
    const auto path =
        Write("tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, test::SineSamples(440.0f, 0.25f, 0.5f, 44100));
    std::ifstream in(path, std::ios::binary);
    // istreambuf_iterator reads raw bytes without skipping whitespace, which would corrupt binary
    // data. The extra parentheses around the first argument keep the line from being parsed as a
    // function declaration.
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto clip = LoadAudioClipFromMemory("streamed", std::as_bytes(std::span<const char>(raw)));
    ASSERT_NE(clip, nullptr);
    // There is no path to take a stem from, so the clip bears the name passed in.
    EXPECT_EQ(clip->Name(), "streamed");
    EXPECT_EQ(clip->Samples(), 11025);
}

TEST_F(ClipFiles, DecodesMp3ReadToTheEnd) {
    const auto wav =
        Write("tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, test::SineSamples(440.0f, 1.0f, 0.5f, 44100));
    const auto mp3 = dir / "tone.mp3";
    const std::string command = "sox " + wav.string() + " " + mp3.string() + " >/dev/null 2>&1";
    // A nonzero status covers a missing sox as well as one that cannot write MP3. The test is then
    // skipped rather than failed, as the machine lacks the tool and the loader was never
    // exercised.
    if (std::system(command.c_str()) != 0 || !fs::exists(mp3)) {
        GTEST_SKIP() << "sox with MP3 output (libsox-fmt-mp3) is not available to make an MP3 file";
    }
    auto clip = LoadAudioClip(mp3.string());
    ASSERT_NE(clip, nullptr);
    // Encoder padding adds up to a few frames of 1152 samples at either end.
    EXPECT_NEAR(clip->Length(), 1.0f, 0.1f);
    float peak = 0.0f;
    for (float s : clip->FloatData()) peak = std::max(peak, std::abs(s));
    EXPECT_NEAR(peak, 0.5f, 0.1f);
}

// Loading reads the header only; the samples come on first use, and a file that went away in
// between plays as silence of the stated length rather than changing the clip's length.
TEST_F(ClipFiles, DecodesOnFirstUseAtTheHeadersLength) {
    const auto tone = test::SineSamples(440.0f, 0.2f, 0.5f, 44100);
    for (const char* file : {"tone.wav", "tone.ogg"}) {
        SCOPED_TRACE(file);
        const int format =
            fs::path(file).extension() == ".ogg" ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        const auto path = Write(file, format, 1, tone);
        auto clip = LoadAudioClip(path.string());
        ASSERT_NE(clip, nullptr);
        // The order matters: the length has to be right while the clip is still undecoded, and the
        // FloatData() call after it is what triggers the decode.
        EXPECT_FALSE(clip->IsDecoded());
        EXPECT_EQ(clip->Samples(), static_cast<int>(tone.size()));
        EXPECT_EQ(clip->FloatData().size(), tone.size());
        EXPECT_TRUE(clip->IsDecoded());
        float peak = 0.0f;
        for (float s : clip->FloatData()) peak = std::max(peak, std::abs(s));
        EXPECT_NEAR(peak, 0.5f, 0.05f);

        // Loaded while the file still exists, so its length is known, then the file is removed
        // before anything has asked for the samples.
        auto orphan = LoadAudioClip(path.string(), AudioSampleFormat::Int16);
        ASSERT_NE(orphan, nullptr);
        fs::remove(path);
        // Created after loading, so that the single line expected below can only come from the
        // failed decode.
        LogCapture log;
        const auto data = orphan->Int16Data();
        EXPECT_EQ(data.size(), tone.size());
        EXPECT_TRUE(std::all_of(data.begin(), data.end(), [](std::int16_t s) { return s == 0; }));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].text.find(path.string()), std::string::npos) << log.Lines()[0].text;
        EXPECT_EQ(orphan->Samples(), static_cast<int>(tone.size()));
    }
}

// A reader that copies the samples (OpenAL) gets what FloatData() or Int16Data() would give,
// padded or cut to the header's length, without the clip keeping them; once the clip is
// decoded for itself, the reader gets the kept samples and nothing is decoded again.
TEST(AudioClip, ReadSamplesDecodesForTheReaderAloneUntilTheClipIsDecoded) {
    struct Case {
        const char* name;
        AudioSampleFormat format;
        // Four stereo frames are 8 values. A decode of 2 frames gives 4 values and 4 zeros of
        // padding; one of 6 frames gives 12 values, of which the last 4 are cut.
        int decodedFrames;  // what the decoder returns, against the header's 4 stereo frames
    };
    for (const Case& c : {Case{"float, as long", AudioSampleFormat::Float32, 4},
                          Case{"float, short: padded", AudioSampleFormat::Float32, 2},
                          Case{"int16, long: cut", AudioSampleFormat::Int16, 6}}) {
        SCOPED_TRACE(c.name);
        int decodes = 0;
        auto clip = AudioClip::Deferred("clip", c.format, 2, 8000, 4, [&] {
            ++decodes;
            AudioClip::Decoded d;
            const bool shorts = c.format == AudioSampleFormat::Int16;
            // Values start at 1, so a real sample is never mistaken for zero padding. Sixteenths
            // are exact in binary floating point, which lets the vectors be compared for equality.
            for (int i = 0; i < c.decodedFrames * 2; ++i) {
                if (shorts)
                    d.shorts.push_back(static_cast<std::int16_t>(i + 1));
                else
                    d.floats.push_back(static_cast<float>(i + 1) / 16.0f);
            }
            // A stray vector of the other format is not passed on.
            if (shorts)
                d.floats.assign(3, 7.0f);
            else
                d.shorts.assign(3, 7);
            return d;
        });
        // Only the vector of the clip's own format is filled; the other stays empty, so comparing
        // both also proves that the decoder's stray samples were dropped.
        std::vector<float> expectedFloats;
        std::vector<std::int16_t> expectedShorts;
        for (int i = 0; i < 8; ++i) {
            const bool decoded = i < c.decodedFrames * 2;
            if (c.format == AudioSampleFormat::Float32)
                expectedFloats.push_back(decoded ? static_cast<float>(i + 1) / 16.0f : 0.0f);
            else
                expectedShorts.push_back(decoded ? static_cast<std::int16_t>(i + 1) : std::int16_t{0});
        }
        const auto expectRead = [&] {
            // The comparisons sit inside the callback and would pass unnoticed if it never ran, so
            // the calls are counted as well.
            int calls = 0;
            clip->ReadSamples([&](std::span<const float> floats, std::span<const std::int16_t> shorts) {
                ++calls;
                EXPECT_EQ(std::vector<float>(floats.begin(), floats.end()), expectedFloats);
                EXPECT_EQ(std::vector<std::int16_t>(shorts.begin(), shorts.end()), expectedShorts);
            });
            EXPECT_EQ(calls, 1);
        };

        expectRead();
        expectRead();
        EXPECT_EQ(decodes, 2) << "decoded for each reader, kept by none";
        EXPECT_FALSE(clip->IsDecoded());

        // Decoded for itself: the same samples, read from the clip.
        EXPECT_EQ(clip->FloatData().size(), expectedFloats.size());
        EXPECT_EQ(clip->Int16Data().size(), expectedShorts.size());
        EXPECT_EQ(decodes, 3);
        expectRead();
        EXPECT_EQ(decodes, 3);
    }
}

// Ogg Vorbis clips take their format and length from the first and last pages instead of from
// libsndfile's decoder: for every shipped clip and for files written here they agree with what
// libsndfile reads. A file cut short, with a damaged last page or not Vorbis at all is left to
// libsndfile, and still loads as libsndfile reads it.
TEST_F(ClipFiles, OggPagesGiveTheFormatAndLengthLibsndfileReads) {
    const auto sndfileInfo = [](const fs::path& path) {
        SF_INFO info{};
        SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
        if (file) sf_close(file);
        // The flag tells a real result from the zeroed SF_INFO left when the file does not open.
        // The info is a copy, still usable after the handle is closed.
        return std::make_pair(file != nullptr, info);
    };
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(GRELL_SOURCE_DIR) / "Assets"))
        if (entry.path().extension() == ".ogg") files.push_back(entry.path());
    // Without this, a tree with no Ogg assets would leave the loop below checking just the two
    // files written here.
    ASSERT_FALSE(files.empty());
    std::vector<float> stereo;
    for (float s : test::SineSamples(300.0f, 0.7f, 0.5f, 48000)) stereo.insert(stereo.end(), {s, -s});
    files.push_back(Write("stereo.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, stereo));
    files.push_back(
        Write("mono.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, test::SineSamples(440.0f, 1.3f, 0.5f, 22050)));
    for (const fs::path& path : files) {
        SCOPED_TRACE(path.string());
        const auto [opened, info] = sndfileInfo(path);
        ASSERT_TRUE(opened);
        const std::optional<OggVorbisInfo> pages = ReadOggVorbisInfo(path.string());
        ASSERT_TRUE(pages.has_value());
        EXPECT_EQ(pages->channels, info.channels);
        EXPECT_EQ(pages->sampleRate, info.samplerate);
        EXPECT_EQ(pages->frames, info.frames);
    }

    // The last file added is the mono one written above; its bytes are the base of each damaged
    // variant except the empty one.
    std::ifstream in(files.back(), std::ios::binary);
    const std::string ogg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string damagedLastPage = ogg;
    // Flips bits in a byte near the end of the last page. The file keeps its size and page layout,
    // but the Ogg page checksum no longer matches.
    damagedLastPage[damagedLastPage.size() - 3] ^= 0x5a;
    const struct {
        const char* file;
        // The cut drops the final 700 bytes and with them the end of the last page. The "RIFF"
        // variant overwrites the 4-byte "OggS" marker that starts an Ogg page, leaving the rest in
        // place.
        std::string bytes;
    } cases[] = {{"cut.ogg", ogg.substr(0, ogg.size() - 700)},
                 {"damaged.ogg", damagedLastPage},
                 {"riff.ogg", "RIFF" + ogg.substr(4)},
                 {"empty.ogg", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path path = dir / c.file;
        std::ofstream(path, std::ios::binary) << c.bytes;
        EXPECT_FALSE(ReadOggVorbisInfo(path.string()).has_value());
        LogCapture log;
        const auto clip = LoadAudioClip(path.string());
        const auto [opened, info] = sndfileInfo(path);
        // Whether such a file loads is libsndfile's decision, so the test fixes no outcome: a clip
        // must exist exactly when sf_open succeeds. Length is not compared, just channels and
        // rate.
        ASSERT_EQ(clip != nullptr, opened);
        if (clip) {
            EXPECT_EQ(clip->Channels(), info.channels);
            EXPECT_EQ(clip->Frequency(), info.samplerate);
        }
    }
}

TEST_F(ClipFiles, UnreadableInputReturnsNullAndNamesIt) {
    const struct {
        const char* what;
        std::string content;
    } cases[] = {{"missing.wav", ""}, {"garbage.ogg", "this is not a sound file"}};
    for (const auto& c : cases) {
        const auto path = dir / c.what;
        // Empty content means the file is not created at all, so the first case tests a missing
        // path and the second an existing file with unusable bytes.
        if (!c.content.empty()) std::ofstream(path) << c.content;
        LogCapture log;
        EXPECT_EQ(LoadAudioClip(path.string()), nullptr) << c.what;
        ASSERT_EQ(log.Lines().size(), 1u) << c.what;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        // The file and libsndfile's reason after it.
        const std::string prefix = "AudioClip: cannot load '" + path.string() + "': ";
        // rfind with position 0 matches at the start only, so this is a prefix test. The size
        // check after it requires some reason to follow the prefix.
        EXPECT_EQ(log.Lines()[0].text.rfind(prefix, 0), 0u) << log.Lines()[0].text;
        EXPECT_GT(log.Lines()[0].text.size(), prefix.size());
    }
    LogCapture log;
    const std::string junk = "junk";
    // Data from memory has no path, so the warning names the clip by the name the caller gave.
    EXPECT_EQ(LoadAudioClipFromMemory("download", std::as_bytes(std::span(junk))), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text.rfind("AudioClip: cannot load 'download': ", 0), 0u) << log.Lines()[0].text;
}

}  // namespace
}  // namespace engine
