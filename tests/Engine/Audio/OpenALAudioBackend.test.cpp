#include "Engine/Audio/OpenALAudioBackend.h"

#include "AudioTestSignals.h"
#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(OpenALAudioBackend, OpensWithOrWithoutAnOutputDevice) {
    LogCapture log;
    auto backend = OpenALAudioBackend::Open();
    ASSERT_NE(backend, nullptr);
    EXPECT_GT(backend->Frequency(), 0);
    if (backend->IsFallback()) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning,
                                 "Audio: no OpenAL output device could be opened; playing silently without one."));
    }
}

// Without a device, Update is the clock: voices must still play, loop and end.
TEST(OpenALAudioBackend, FallbackPlaysAsTimePassesThroughUpdate) {
    LogCapture log;
    auto backend = OpenALAudioBackend::Open();
    ASSERT_NE(backend, nullptr);
    if (!backend->IsFallback()) GTEST_SKIP() << "an output device is present; its clock, not Update, drives playback";
    auto voice = backend->CreateVoice();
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
