// What the ear gets from the spatial mix, measured on the loopback device: plain panning for
// loudspeakers and HRTF for headphones, with pink noise and with the game's own voice clip.
// Thresholds come from this machine's OpenAL Soft 1.19.1, with margin.

#include "Engine/Audio/AudioAnalysis.h"
#include "Engine/Audio/AudioClipLoader.h"
#include "Engine/Audio/LoopbackAudioBackend.h"

#include "AudioTestSignals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace engine {
namespace {

namespace aa = audio_analysis;

constexpr int kRate = 48000;

struct Signal {
    const char* name;
    std::shared_ptr<const AudioClip> (*make)();
};

std::shared_ptr<const AudioClip> Pink() { return test::PinkNoiseClip(3.0f); }
std::shared_ptr<const AudioClip> Voice() {
    return LoadAudioClip(std::string(GRELL_SOURCE_DIR) + "/Assets/Resources/Sounds/Voices/voice_default.ogg");
}

// Where a source stands relative to a listener at the origin facing -z (AL's axes): azimuth
// in degrees, positive to the left; elevation positive up; 2 m away.
glm::vec3 At(float azimuthLeft, float elevation = 0.0f) {
    const float az = azimuthLeft * std::numbers::pi_v<float> / 180.0f;
    const float el = elevation * std::numbers::pi_v<float> / 180.0f;
    return 2.0f * glm::vec3(-std::sin(az) * std::cos(el), std::sin(el), -std::cos(az) * std::cos(el));
}

class Hearing : public ::testing::TestWithParam<Signal> {
protected:
    std::unique_ptr<LoopbackAudioBackend> Open(LoopbackPanning panning) {
        auto backend = LoopbackAudioBackend::Open(kRate, {}, panning);
        if (backend && panning == LoopbackPanning::Hrtf && !backend->HrtfActive()) backend.reset();
        return backend;
    }

    // The stereo mix of the clip looping at `position`, after a lead-in for AL's gain ramps.
    std::vector<float> Render(LoopbackAudioBackend& backend, glm::vec3 position, float seconds = 2.0f) {
        auto clip = GetParam().make();
        EXPECT_TRUE(clip);
        auto voice = backend.CreateVoice();
        backend.SetClip(voice, clip);
        backend.SetLoop(voice, true);
        backend.SetSpatialBlend(voice, 1.0f);
        backend.SetPosition(voice, position);
        backend.Play(voice);
        backend.Update(0.0f);
        backend.Render(2048);
        auto block = backend.Render(static_cast<int>(seconds * kRate));
        std::vector<float> out(block.begin(), block.end());
        backend.DestroyVoice(voice);
        return out;
    }

    static float LeftOverRightDb(const std::vector<float>& stereo) {
        return 20.0f * std::log10(test::ChannelRms(stereo, 0) / test::ChannelRms(stereo, 1));
    }
    // Energy of 4-10 kHz over 0.5-2 kHz, both ears together, in dB.
    static float HighOverMidDb(const std::vector<float>& stereo) {
        const auto mono = aa::Channel(stereo, -1);
        return aa::PowerDecibels(aa::BandPower(mono, kRate, 4000.0f, 10000.0f)) -
               aa::PowerDecibels(aa::BandPower(mono, kRate, 500.0f, 2000.0f));
    }
};

TEST_P(Hearing, PlainPanningPutsALeftSourceInTheLeftChannel) {
    auto backend = Open(LoopbackPanning::Plain);
    if (!backend) GTEST_SKIP() << "no OpenAL loopback here";
    EXPECT_GE(LeftOverRightDb(Render(*backend, At(90.0f))), 10.0f);
}

TEST_P(Hearing, WithHrtfASourceToTheLeftIsLouderOnTheLeft) {
    auto backend = Open(LoopbackPanning::Hrtf);
    if (!backend) GTEST_SKIP() << "no OpenAL loopback with HRTF here";
    for (float azimuth : {45.0f, 90.0f}) {
        SCOPED_TRACE("azimuth " + std::to_string(azimuth));
        EXPECT_GE(LeftOverRightDb(Render(*backend, At(azimuth))), 3.0f);
        // And the mirror image on the right.
        EXPECT_LE(LeftOverRightDb(Render(*backend, At(-azimuth))), -3.0f);
    }
}

TEST_P(Hearing, WithHrtfSourcesAheadAndBehindAreLevelInBothEars) {
    auto backend = Open(LoopbackPanning::Hrtf);
    if (!backend) GTEST_SKIP() << "no OpenAL loopback with HRTF here";
    EXPECT_NEAR(LeftOverRightDb(Render(*backend, At(0.0f))), 0.0f, 0.1f);
    EXPECT_NEAR(LeftOverRightDb(Render(*backend, At(180.0f))), 0.0f, 0.1f);
}

TEST_P(Hearing, WithHrtfFrontAndBackDifferInSpectrumAndPlainPanningCannotTellThem) {
    if (auto hrtf = Open(LoopbackPanning::Hrtf)) {
        const float front = HighOverMidDb(Render(*hrtf, At(0.0f)));
        const float back = HighOverMidDb(Render(*hrtf, At(180.0f)));
        EXPECT_GE(front - back, 1.0f) << "front " << front << " dB, back " << back << " dB";
    } else {
        ADD_FAILURE() << "no OpenAL loopback with HRTF here";
    }
    auto plain = Open(LoopbackPanning::Plain);
    if (!plain) GTEST_SKIP() << "no OpenAL loopback here";
    const float front = HighOverMidDb(Render(*plain, At(0.0f)));
    const float back = HighOverMidDb(Render(*plain, At(180.0f)));
    EXPECT_NEAR(front - back, 0.0f, 0.05f);
}

TEST_P(Hearing, WithHrtfASourceAboveSoundsUnlikeOneAtEarLevel) {
    auto backend = Open(LoopbackPanning::Hrtf);
    if (!backend) GTEST_SKIP() << "no OpenAL loopback with HRTF here";
    const float level = HighOverMidDb(Render(*backend, At(0.0f)));
    const float above = HighOverMidDb(Render(*backend, At(0.0f, 45.0f)));
    EXPECT_GE(std::abs(above - level), 4.0f) << "ear level " << level << " dB, 45 deg up " << above << " dB";
}

INSTANTIATE_TEST_SUITE_P(Signals, Hearing, ::testing::Values(Signal{"PinkNoise", &Pink}, Signal{"GameVoice", &Voice}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace engine
