/*
 * Checks the playback rules of NullAudioBackend with no audio device involved. Each test starts
 * with one fresh voice and a one-second sine clip, and playback time moves on through the calls to
 * Update that the fixture's Advance helper makes. A voice carries one clip and may have one-shots
 * on top of it, and the one-shots come from a pool shared by the voices. Tests read state back
 * through queries such as IsPlaying, Time and PlayingOneShots. The last test checks the computed
 * gain, which needs no rendered sound.
 */
#include "Engine/Audio/NullAudioBackend.h"

#include "AudioTestSignals.h"
#include "Engine/Core/Exceptions.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class NullVoice : public ::testing::Test {
protected:
    // Room for four voices and two one-shots. The voice limit and pool exhaustion tests below
    // depend on these two numbers.
    NullAudioBackend backend{AudioBackendConfig{4, 2}};
    AudioVoiceId voice = backend.CreateVoice();
    std::shared_ptr<const AudioClip> second = test::SineClip(1.0f);

    void Advance(float seconds, float step = 0.1f) {
        // The 1e-4 margin stops rounding in the running sum from adding a step: for 0.3 s, t runs
        // 0, 0.1, 0.2 and then about 0.3, which is no longer below 0.2999, so Update is called
        // three times. A length that is no multiple of step is rounded up to the next whole step.
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) backend.Update(step);
    }
};

TEST_F(NullVoice, ClipPlaysForItsLengthThenEnds) {
    backend.SetClip(voice, second);
    backend.Play(voice);
    EXPECT_TRUE(backend.IsPlaying(voice));
    Advance(0.5f);
    EXPECT_TRUE(backend.IsPlaying(voice));
    EXPECT_NEAR(backend.Time(voice), 0.5f, 1e-4f);
    // Goes to 1.1 s, a whole step beyond the 1 s clip, so that rounding cannot decide whether the
    // end was reached. An ended clip reads time 0, not its length.
    Advance(0.6f);
    EXPECT_FALSE(backend.IsPlaying(voice));
    EXPECT_EQ(backend.Time(voice), 0.0f);
}

TEST_F(NullVoice, PitchScalesHowFastTimePasses) {
    backend.SetClip(voice, second);
    backend.SetPitch(voice, 2.0f);
    backend.Play(voice);
    // Three steps of 0.1 s at pitch 2 cover 0.6 s of the clip. Three more would reach 1.2 s, so
    // the clip ends after less than its nominal second.
    Advance(0.3f);
    EXPECT_NEAR(backend.Time(voice), 0.6f, 1e-4f);
    Advance(0.3f);
    EXPECT_FALSE(backend.IsPlaying(voice));
    EXPECT_THROW(backend.SetPitch(voice, -1.0f), ArgumentOutOfRangeException);
}

TEST_F(NullVoice, LoopingWrapsAndKeepsPlaying) {
    backend.SetClip(voice, second);
    backend.SetLoop(voice, true);
    backend.Play(voice);
    // Two whole rounds of the clip plus 0.5 s. The tolerance is wider here because 25 steps add up
    // their rounding.
    Advance(2.5f);
    EXPECT_TRUE(backend.IsPlaying(voice));
    EXPECT_NEAR(backend.Time(voice), 0.5f, 1e-3f);
    // Switching looping off midway lets the current round finish: from 0.5 s, another 0.6 s passes
    // the end and the voice stops.
    backend.SetLoop(voice, false);
    Advance(0.6f);
    EXPECT_FALSE(backend.IsPlaying(voice));
}

TEST_F(NullVoice, PauseHoldsAndUnPauseContinues) {
    backend.SetClip(voice, second);
    backend.Play(voice);
    Advance(0.4f);
    backend.Pause(voice);
    EXPECT_FALSE(backend.IsPlaying(voice));
    // Five seconds is far beyond the clip's length, so a paused voice that still advanced would
    // have ended.
    Advance(5.0f);
    EXPECT_NEAR(backend.Time(voice), 0.4f, 1e-4f);
    backend.UnPause(voice);
    EXPECT_TRUE(backend.IsPlaying(voice));
    Advance(0.5f);
    EXPECT_NEAR(backend.Time(voice), 0.9f, 1e-4f);
}

TEST_F(NullVoice, ListenerPauseHoldsEveryVoiceWhichStillReadsAsPlaying) {
    auto other = backend.CreateVoice();
    backend.SetClip(voice, second);
    backend.SetClip(other, second);
    backend.Play(voice);
    Advance(0.2f);
    backend.SetListenerPause(true);
    backend.Play(other);  // started during the pause: held at its start
    backend.PlayOneShot(voice, second);
    // Three times the length of the one-shot, which still counts as playing afterwards because the
    // listener pause holds one-shots as well.
    Advance(3.0f);
    EXPECT_TRUE(backend.IsPlaying(voice));
    EXPECT_EQ(backend.HeardGain(voice), 0.0f);
    EXPECT_NEAR(backend.Time(voice), 0.2f, 1e-4f);
    EXPECT_EQ(backend.Time(other), 0.0f);
    EXPECT_EQ(backend.PlayingOneShots(voice), 1);
    backend.SetListenerPause(false);
    Advance(0.5f);
    EXPECT_NEAR(backend.Time(voice), 0.7f, 1e-4f);
    EXPECT_NEAR(backend.Time(other), 0.5f, 1e-4f);
    EXPECT_GT(backend.HeardGain(voice), 0.0f);
}

TEST_F(NullVoice, ListenerPauseDoesNotUndoAVoicesOwnPause) {
    backend.SetClip(voice, second);
    backend.Play(voice);
    backend.Pause(voice);
    backend.SetListenerPause(true);
    backend.SetListenerPause(false);
    Advance(0.5f);
    EXPECT_FALSE(backend.IsPlaying(voice));
    EXPECT_EQ(backend.Time(voice), 0.0f);
}

TEST_F(NullVoice, OneShotsOverlapTheClipAndEndOnTheirOwn) {
    backend.SetClip(voice, second);
    backend.SetLoop(voice, true);
    backend.Play(voice);
    auto blip = test::SineClip(0.25f);
    backend.PlayOneShot(voice, blip);
    // Staggers the two blips by 0.1 s. At 0.3 s the first is past its 0.25 s while the second is
    // at 0.2 s, and at 0.4 s the second has ended too.
    Advance(0.1f);
    backend.PlayOneShot(voice, blip, 0.5f);
    EXPECT_EQ(backend.PlayingOneShots(voice), 2);
    EXPECT_EQ(backend.Clip(voice), second);
    Advance(0.2f);
    EXPECT_EQ(backend.PlayingOneShots(voice), 1);
    Advance(0.1f);
    EXPECT_EQ(backend.PlayingOneShots(voice), 0);
    EXPECT_TRUE(backend.IsPlaying(voice));
}

TEST_F(NullVoice, ExhaustedOneShotPoolCutsOffTheOldest) {
    auto other = backend.CreateVoice();
    backend.PlayOneShot(voice, second);
    backend.PlayOneShot(other, second);
    backend.PlayOneShot(other, second);  // the pool holds two: the voice's one-shot goes
    EXPECT_EQ(backend.PlayingOneShots(voice), 0);
    EXPECT_EQ(backend.PlayingOneShots(other), 2);
}

TEST_F(NullVoice, StopEndsClipAndOneShots) {
    backend.SetClip(voice, second);
    backend.Play(voice);
    backend.PlayOneShot(voice, second);
    backend.Stop(voice);
    EXPECT_FALSE(backend.IsPlaying(voice));
    EXPECT_EQ(backend.PlayingOneShots(voice), 0);
}

TEST_F(NullVoice, ChangingTheClipStopsItButSameClipDoesNot) {
    backend.SetClip(voice, second);
    backend.Play(voice);
    backend.SetClip(voice, second);
    EXPECT_TRUE(backend.IsPlaying(voice));
    // A different clip object stops the voice, whereas setting the clip it already has leaves
    // playback alone.
    backend.SetClip(voice, test::SineClip(2.0f));
    EXPECT_FALSE(backend.IsPlaying(voice));
}

TEST_F(NullVoice, PlayWithoutClipPlaysNothing) {
    backend.Play(voice);
    EXPECT_FALSE(backend.IsPlaying(voice));
}

TEST_F(NullVoice, SetTimeSeeksAStartedClipOnly) {
    backend.SetTime(voice, 0.5f);  // stopped: ignored
    EXPECT_EQ(backend.Time(voice), 0.0f);
    backend.SetClip(voice, second);
    backend.Play(voice);
    backend.SetTime(voice, 0.75f);
    EXPECT_NEAR(backend.Time(voice), 0.75f, 1e-6f);
    EXPECT_THROW(backend.SetTime(voice, 1.5f), ArgumentOutOfRangeException);
    // From 0.75 s this reaches 1.05 s, just past the end. It also shows that the rejected seek to
    // 1.5 s left the clip running from where it was.
    Advance(0.3f);
    EXPECT_FALSE(backend.IsPlaying(voice));
}

TEST_F(NullVoice, DestroyedIdReadsInvalidEvenWhenTheSlotIsReused) {
    backend.SetClip(voice, second);
    backend.PlayOneShot(voice, second);
    backend.DestroyVoice(voice);
    EXPECT_FALSE(backend.IsValid(voice));
    EXPECT_THROW(backend.Play(voice), InvalidOperationException);
    // The old id must stay invalid after a new voice exists, and the new voice must not inherit
    // the clip or one-shot of the destroyed one.
    auto reused = backend.CreateVoice();
    EXPECT_TRUE(backend.IsValid(reused));
    EXPECT_FALSE(backend.IsValid(voice));
    EXPECT_EQ(backend.PlayingOneShots(reused), 0);
    EXPECT_EQ(backend.Clip(reused), nullptr);
    EXPECT_FALSE(backend.IsValid(AudioVoiceId{}));
}

TEST_F(NullVoice, VoiceLimitIsAConfigurationError) {
    // With the fixture's own voice these three fill the limit of four.
    for (int i = 0; i < 3; ++i) backend.CreateVoice();
    EXPECT_THROW(backend.CreateVoice(), InvalidOperationException);
}

// The gain rules are shared by every backend; the null twin shows them without a device.
TEST_F(NullVoice, HeardGainCombinesVolumeGroupDistanceAndListener) {
    auto mixer = AudioMixer::Create("GameMixer");
    mixer->ExposeVolume("MasterVolume", *mixer->Master());
    // -6.0206 dB is a factor of 10^(-6.0206/20), or 0.5, which is the first 0.5 in the products
    // below.
    mixer->SetFloat("MasterVolume", -6.0206f);
    backend.SetClip(voice, second);
    backend.SetLoop(voice, true);
    backend.SetVolume(voice, 0.8f);
    backend.SetOutputGroup(voice, mixer->Master());
    backend.SetSpatialBlend(voice, 1.0f);
    backend.SetMinDistance(voice, 2.0f);
    // At distance 8 with a minimum distance of 2 the attenuation is 2/8 = 0.25, so the full
    // product is 0.8 * 0.5 * 0.25 * 0.5 = 0.05.
    backend.SetPosition(voice, {0.0f, 0.0f, -8.0f});
    backend.SetListenerVolume(0.5f);
    backend.Play(voice);
    EXPECT_NEAR(backend.HeardGain(voice), 0.8f * 0.5f * (2.0f / 8.0f) * 0.5f, 1e-5f);
    // Half blend mixes the flat gain 1 and the distance gain 0.25 equally: 0.5 * 1 + 0.5 * 0.25 =
    // 0.625. At blend 0 distance drops out altogether.
    backend.SetSpatialBlend(voice, 0.5f);
    EXPECT_NEAR(backend.HeardGain(voice), 0.8f * 0.5f * 0.625f * 0.5f, 1e-5f);
    backend.SetSpatialBlend(voice, 0.0f);
    EXPECT_NEAR(backend.HeardGain(voice), 0.8f * 0.5f * 0.5f, 1e-5f);
    // Volume above 1 is clamped, not rejected with an exception as a negative pitch is.
    backend.SetVolume(voice, 3.0f);
    EXPECT_EQ(backend.Volume(voice), 1.0f);
}

}  // namespace
}  // namespace engine
