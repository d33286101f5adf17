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

// White noise, as a door's knock or a creak sounds in the ear's band; `left`/`right` place it.
class Noise {
public:
    Noise(float left, float right) : left_(left), right_(right) {}
    void Add(std::vector<float>& stereo) {
        for (std::size_t i = 0; i < stereo.size() / 2; ++i) {
            state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
            const float white = static_cast<float>(static_cast<double>(state_ >> 11) / 9007199254740992.0 * 2.0 - 1.0);
            stereo[2 * i] += left_ * white;
            stereo[2 * i + 1] += right_ * white;
        }
    }

private:
    float left_, right_;
    std::uint64_t state_ = 987654321;
};

// A voice (a 140 Hz buzz with harmonics falling off towards 4 kHz) in words of 0.4 s with
// 0.15 s between them; straight ahead unless `rightShare` makes the right ear hear less.
void AddVoiceAhead(std::vector<float>& stereo, std::size_t& sample, float gain, float rightShare = 1.0f) {
    for (std::size_t i = 0; i < stereo.size() / 2; ++i, ++sample) {
        const double t = static_cast<double>(sample) / kRate;
        if (std::fmod(t, 0.55) > 0.4) continue;
        double x = 0.0;
        for (int k = 1; k * 140 < 4000; ++k) x += std::sin(2.0 * kPi * 140.0 * k * t) / k;
        stereo[2 * i] += gain * static_cast<float>(x);
        stereo[2 * i + 1] += rightShare * gain * static_cast<float>(x);
    }
}

// Feeds `frames` frames of 1/60 s, each made by `make` into a cleared buffer.
template <typename Make>
void HearFrames(ListeningEar& ear, int frames, Make make) {
    std::vector<float> frame(kFrame * 2);
    for (int i = 0; i < frames; ++i) {
        std::fill(frame.begin(), frame.end(), 0.0f);
        make(frame);
        ear.Hear(frame);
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

// Words from the left (6 dB louder there) right after a knock from the right 15 dB louder
// than them, with a quiet hiss from the right between the words: the ears weigh the words
// alone. The loudest moment sinks away, so the knock does not keep the quieter words from
// being weighed at all (they were, when it held the knock's level for the whole stretch).
TEST(ListeningEarTest, WordsAreWeighedWithoutTheKnockBeforeThemOrTheHissBetweenThem) {
    ListeningEar ear(kRate);
    Noise hiss(0.0f, 0.0004f);
    HearFrames(ear, 360, [&](std::vector<float>& frame) { hiss.Add(frame); });
    ASSERT_FALSE(ear.Speaking());
    Noise knock(0.0f, 0.04f);
    HearFrames(ear, 15, [&](std::vector<float>& frame) {
        hiss.Add(frame);
        knock.Add(frame);
    });
    ear.BeginBalance();
    std::size_t voiceSample = 0;
    HearFrames(ear, 150, [&](std::vector<float>& frame) {
        hiss.Add(frame);
        AddVoiceAhead(frame, voiceSample, 0.004f, 0.5f);
    });
    EXPECT_TRUE(ear.Speaking());
    EXPECT_GE(ear.WordsFrames(), 20) << "peak " << ear.PeakDb() << " dB, level " << ear.LevelDb() << " dB";
    EXPECT_NEAR(ear.WordsBalanceDb(), 6.0f, 0.5f);
}

// A knock of a second is over sooner than a voice's words of three: the ear tells how long
// each went on, so that the player does not follow a door or a creak as if it were the voice.
TEST(ListeningEarTest, HowLongASoundWentOnTellsAKnockFromWords) {
    ListeningEar ear(kRate);
    Noise quiet(0.0003f, 0.0003f);
    HearFrames(ear, 360, [&](std::vector<float>& frame) { quiet.Add(frame); });
    Noise knock(0.01f, 0.01f);
    HearFrames(ear, 60, [&](std::vector<float>& frame) {
        quiet.Add(frame);
        knock.Add(frame);
    });
    HearFrames(ear, 60, [&](std::vector<float>& frame) { quiet.Add(frame); });
    EXPECT_FALSE(ear.Speaking());
    EXPECT_GT(ear.LastStretchSeconds(), 0.8);
    EXPECT_LT(ear.LastStretchSeconds(), 1.3);

    HearFrames(ear, 240, [&](std::vector<float>& frame) { quiet.Add(frame); });
    std::size_t voiceSample = 0;
    double longest = 0.0;
    for (int i = 0; i < 180; ++i) {
        HearFrames(ear, 1, [&](std::vector<float>& frame) {
            quiet.Add(frame);
            AddVoiceAhead(frame, voiceSample, 0.004f);
        });
        longest = std::max(longest, ear.SpeakingSeconds());
    }
    EXPECT_GT(longest, 2.5);
    HearFrames(ear, 60, [&](std::vector<float>& frame) { quiet.Add(frame); });
    EXPECT_FALSE(ear.Speaking());
    EXPECT_GT(ear.LastStretchSeconds(), 2.5);
}

// A listener who walked from a quiet room into a louder one learns the new quiet afresh once
// told to: the steady sound of the new place is not taken for someone speaking. Without
// forgetting, the old room's quiet held for seconds and every moment in the new one counted as
// speech.
TEST(ListeningEarTest, AfterWalkingOnTheQuietOfTheNewPlaceIsNotSpeech) {
    for (const bool forget : {false, true}) {
        SCOPED_TRACE(forget);
        ListeningEar ear(kRate);
        Noise stillRoom(0.0002f, 0.0002f);
        HearFrames(ear, 360, [&](std::vector<float>& frame) { stillRoom.Add(frame); });
        ear.Restart();
        if (forget) ear.ForgetQuiet();
        Noise humRoom(0.0016f, 0.0016f);  // 18 dB louder, steady
        bool spoke = false;
        for (int i = 0; i < 120; ++i) {
            HearFrames(ear, 1, [&](std::vector<float>& frame) { humRoom.Add(frame); });
            spoke = spoke || ear.Speaking();
        }
        EXPECT_EQ(spoke, !forget) << "floor " << ear.FloorDb() << " dB, level " << ear.LevelDb() << " dB";
    }
}

}  // namespace
