#include "Assets/Scripts/ListeningEar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioAnalysis.h"

namespace {
namespace aa = engine::audio_analysis;

constexpr int kRate = 48000;
constexpr std::size_t kFrame = kRate / 60;
constexpr double kPi = 3.14159265358979323846;

// A room's rumble: white noise through one low-pass at 320 Hz, steady, as a house's still air
// or a fridge sounds. `left`/`right` place it to one side.
class Rumble {
public:
    Rumble(float left, float right) : left_(left), right_(right), filter_(aa::Biquad::LowPass(320.0, 0.707, kRate)) {}
    void Add(std::vector<float>& stereo) {
        for (std::size_t i = 0; i < stereo.size() / 2; ++i) {
            state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
            const float white = static_cast<float>(static_cast<double>(state_ >> 11) / 9007199254740992.0 * 2.0 - 1.0);
            const float x = 2.0f * filter_.Process(white);
            stereo[2 * i] += left_ * x;
            stereo[2 * i + 1] += right_ * x;
        }
    }

private:
    float left_, right_;
    aa::Biquad filter_;
    std::uint64_t state_ = 12345;
};

// A voice straight ahead (the same in both ears): a 140 Hz buzz with harmonics falling off
// towards 4 kHz, in words of 0.4 s with 0.15 s between them.
void AddVoiceAhead(std::vector<float>& stereo, std::size_t& sample, float gain) {
    for (std::size_t i = 0; i < stereo.size() / 2; ++i, ++sample) {
        const double t = static_cast<double>(sample) / kRate;
        if (std::fmod(t, 0.55) > 0.4) continue;
        double x = 0.0;
        for (int k = 1; k * 140 < 4000; ++k) x += std::sin(2.0 * kPi * 140.0 * k * t) / k;
        stereo[2 * i] += gain * static_cast<float>(x);
        stereo[2 * i + 1] += gain * static_cast<float>(x);
    }
}

// A room's steady rumble off to one side, as loud as the room tones are against a voice
// across the room, neither keeps a voice from being heard nor pulls the ears off it: a
// listener who turned by the louder ear would face the rumble instead. The quieter voice was
// lost under the rumble; the louder one heard 1 dB or more to the rumble's side.
TEST(ListeningEarTest, ASteadyRumbleToOneSideNeitherHidesNorPullsAVoiceAhead) {
    for (const float voiceGain : {0.004f, 0.006f}) {
        SCOPED_TRACE(voiceGain);
        ListeningEar ear(kRate);
        Rumble rumble(0.02f, 0.006f);
        std::vector<float> frame(kFrame * 2);
        for (int i = 0; i < 360; ++i) {  // 6 s of the room alone
            std::fill(frame.begin(), frame.end(), 0.0f);
            rumble.Add(frame);
            ear.Hear(frame);
        }
        EXPECT_FALSE(ear.Speaking());

        std::size_t voiceSample = 0;
        bool spoke = false;
        float worstBalance = 0.0f;
        for (int i = 0; i < 120; ++i) {  // 2 s of words
            std::fill(frame.begin(), frame.end(), 0.0f);
            rumble.Add(frame);
            AddVoiceAhead(frame, voiceSample, voiceGain);
            ear.Hear(frame);
            spoke = spoke || ear.Speaking();
            // Frames whose 0.2 s window lies inside a word (words are 24 frames, 33 apart).
            if (ear.Speaking() && i % 33 >= 13 && i % 33 < 24)
                worstBalance = std::max(worstBalance, std::abs(ear.BalanceDb()));
        }
        EXPECT_TRUE(spoke) << "level " << ear.LevelDb() << " dB over a quiet of " << ear.FloorDb() << " dB";
        // The built-in player stops turning once the ears are within 0.8 dB.
        EXPECT_LT(worstBalance, 0.8f);
    }
}

}  // namespace
