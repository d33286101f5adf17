/*
 * Checks the parts of OpenALAudioBackend that can be tested whether or not the machine has an
 * output device. Opening must give a usable backend either way, with a logged warning when it
 * falls back to silence. The sample conversion is tested as a plain function, and the playback
 * test runs just on the fallback, where the test itself controls time.
 */
#include "Engine/Audio/OpenALAudioBackend.h"

#include "AudioTestSignals.h"
#include "Engine/Audio/Internal/OpenALChannels.h"
#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

TEST(OpenALAudioBackend, OpensWithOrWithoutAnOutputDevice) {
    // The capture has to exist before Open, since the fallback warning is logged while opening.
    LogCapture log;
    auto backend = OpenALAudioBackend::Open();
    ASSERT_NE(backend, nullptr);
    EXPECT_GT(backend->Frequency(), 0);
    if (backend->IsFallback()) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning,
                                 "Audio: no OpenAL output device could be opened; playing silently without one."));
    }
}

// Float clips go into OpenAL's buffers as 16-bit samples.
TEST(OpenALAudioBackend, FloatSamplesBecomeSixteenBitsRoundedAndHeldAtTheEnds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> in = {0.0f,
                                   1.0f,
                                   -1.0f,
                                   0.5f,
                                   -0.5f,
                                   1.5f,
                                   -1.5f,
                                   inf,
                                   -inf,
                                   nan,
                                   0.25f / 32767.0f,
                                   0.75f / 32767.0f,
                                   -0.75f / 32767.0f};
    // Full scale is 32767 on both sides, so -1 gives -32767 and not -32768. 0.5 * 32767 = 16383.5
    // rounds away from zero to 16384, infinities are held at the ends like other values out of
    // range, and NaN becomes silence.
    const std::vector<std::int16_t> expected = {0,     32767,  -32767, 16384, -16384, 32767, -32767,
                                                32767, -32767, 0,      0,     1,      -1};
    EXPECT_EQ(detail::ToInt16Samples(in), expected);
    EXPECT_TRUE(detail::ToInt16Samples({}).empty());
}

// Without a device, Update is the clock: voices must still play, loop and end.
TEST(OpenALAudioBackend, FallbackPlaysAsTimePassesThroughUpdate) {
    LogCapture log;
    auto backend = OpenALAudioBackend::Open();
    ASSERT_NE(backend, nullptr);
    if (!backend->IsFallback()) GTEST_SKIP() << "an output device is present; its clock, not Update, drives playback";
    auto voice = backend->CreateVoice();
    // 4800 mono samples at 48000 Hz last 0.1 s, so the first update of 0.05 s stops halfway and
    // the second brings the total to 0.11 s, past the end.
    backend->SetClip(voice, AudioClip::FromSamples("silence", std::vector<float>(4800), 1, 48000));
    backend->Play(voice);
    backend->Update(0.05f);
    EXPECT_TRUE(backend->IsPlaying(voice));
    EXPECT_NEAR(backend->Time(voice), 0.05f, 0.005f);
    backend->Update(0.06f);
    EXPECT_FALSE(backend->IsPlaying(voice));
}

}  // namespace
}  // namespace engine
