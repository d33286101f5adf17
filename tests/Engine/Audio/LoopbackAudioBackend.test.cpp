/*
 * Listens to the OpenAL backend by rendering into memory and comparing RMS levels. A test sets up
 * voices directly on the backend, without an engine, then calls Listen() or Level(), which applies
 * pending changes, throws away a lead-in and measures the next block. Rendering is what moves
 * playback forward, so clip lengths have to cover the blocks a test renders. Most checks are
 * ratios between two levels, which keeps them independent of how loud OpenAL plays one tone.
 */
#include "Engine/Audio/LoopbackAudioBackend.h"

#include "AudioTestSignals.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int kRate = 48000;
constexpr int kBlock = 4800;  // 0.1 s

// What is heard, through OpenAL's own mixing. Each test renders a short lead-in first so that
// AL's gain ramps have settled before a level is measured.
class Heard : public ::testing::Test {
protected:
    std::unique_ptr<LoopbackAudioBackend> backend;
    // Two seconds, long enough for several measurements even when a test turns looping off.
    std::shared_ptr<const AudioClip> tone = test::SineClip(2.0f);

    void SetUp() override {
        backend = LoopbackAudioBackend::Open(kRate);
        if (!backend) GTEST_SKIP() << "OpenAL loopback (ALC_SOFT_loopback) could not be opened here";
    }

    // The voice is returned without being started, so a test can still change it before Play().
    AudioVoiceId LoopingVoice(float spatialBlend, glm::vec3 position) {
        auto voice = backend->CreateVoice();
        backend->SetClip(voice, tone);
        backend->SetLoop(voice, true);
        backend->SetSpatialBlend(voice, spatialBlend);
        backend->SetPosition(voice, position);
        return voice;
    }

    // A flat looping voice playing through `mixer`'s master group, whose volume is exposed as
    // "MasterVolume".
    AudioVoiceId VoiceThroughMaster(AudioMixer& mixer) {
        // Exposing a name twice throws, so this helper can be used once per mixer.
        mixer.ExposeVolume("MasterVolume", *mixer.Master());
        auto voice = LoopingVoice(0.0f, {});
        backend->SetOutputGroup(voice, mixer.Master());
        backend->Play(voice);
        return voice;
    }

    // Left and right RMS of the next block, after a lead-in.
    std::pair<float, float> Listen() {
        // Lets the backend take up changes made since the last block without adding time of its
        // own; the two renders below are what advance the clips.
        backend->Update(0.0f);
        backend->Render(1024);
        // The block holds 44 whole cycles of the 440 Hz tone, so levels match whatever phase it
        // starts at.
        auto block = backend->Render(kBlock);
        return {test::ChannelRms(block, 0), test::ChannelRms(block, 1)};
    }
    float Level() {
        auto [left, right] = Listen();
        return (left + right) * 0.5f;
    }
};

TEST_F(Heard, FarSourceIsQuieterThanNearOne) {
    auto voice = LoopingVoice(1.0f, {0.0f, 0.0f, -2.0f});
    backend->Play(voice);
    const float near = Level();
    backend->SetPosition(voice, {0.0f, 0.0f, -20.0f});
    const float far = Level();
    EXPECT_GT(near, 0.01f);
    EXPECT_NEAR(far / near, 0.1f, 0.02f);  // min distance 1: gain 1/2 against 1/20
}

TEST_F(Heard, TwoDimensionalSourceIgnoresDistance) {
    auto voice = LoopingVoice(0.0f, {0.0f, 0.0f, 0.0f});
    backend->Play(voice);
    const auto [atLeft, atRight] = Listen();
    // Far to the right, where a spatial voice would be both fainter and off centre. With a blend
    // of 0 neither channel may change by more than 1 percent.
    backend->SetPosition(voice, {300.0f, 0.0f, 0.0f});
    const auto [farLeft, farRight] = Listen();
    EXPECT_GT(atLeft, 0.01f);
    EXPECT_NEAR(atLeft, atRight, atLeft * 0.01f);  // centred
    EXPECT_NEAR(farLeft, atLeft, atLeft * 0.01f);
    EXPECT_NEAR(farRight, atRight, atRight * 0.01f);
}

TEST_F(Heard, SourceOnTheRightIsLouderOnTheRightAlsoAfterTurning) {
    auto voice = LoopingVoice(1.0f, {3.0f, 0.0f, 0.0f});
    backend->Play(voice);
    // Default listener at the origin looks down -z: +x is to the right.
    const auto [left, right] = Listen();
    EXPECT_GT(right, left * 2.0f);
    // Turned to look down +x, the right-hand side is +z.
    backend->SetListenerTransform({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    backend->SetPosition(voice, {0.0f, 0.0f, 3.0f});
    const auto [turnedLeft, turnedRight] = Listen();
    EXPECT_GT(turnedRight, turnedLeft * 2.0f);
    backend->SetPosition(voice, {0.0f, 0.0f, -3.0f});
    const auto [otherLeft, otherRight] = Listen();
    EXPECT_GT(otherLeft, otherRight * 2.0f);
}

TEST_F(Heard, ListenerPauseSilencesAndResumeContinues) {
    auto voice = LoopingVoice(0.0f, {});
    // Without looping the play time cannot wrap, so the comparisons with heldAt are meaningful.
    // The three measurements render about 0.36 seconds, well inside the 2 second tone.
    backend->SetLoop(voice, false);
    backend->Play(voice);
    const float playing = Level();
    backend->SetListenerPause(true);
    // Read once the pause is in force. The next block must leave it unchanged, and only the block
    // after resuming may move it.
    const float heldAt = backend->Time(voice);
    const float paused = Level();
    EXPECT_EQ(paused, 0.0f);
    EXPECT_NEAR(backend->Time(voice), heldAt, 1e-6f);
    EXPECT_TRUE(backend->IsPlaying(voice));
    backend->SetListenerPause(false);
    const float resumed = Level();
    EXPECT_NEAR(resumed, playing, playing * 0.02f);
    EXPECT_GT(backend->Time(voice), heldAt);
}

TEST_F(Heard, ListenerVolumeScalesEverything) {
    auto voice = LoopingVoice(0.0f, {});
    backend->Play(voice);
    const float full = Level();
    backend->SetListenerVolume(0.5f);
    EXPECT_NEAR(Level() / full, 0.5f, 0.02f);
    backend->SetListenerVolume(0.0f);
    EXPECT_EQ(Level(), 0.0f);
}

TEST_F(Heard, OneShotsOverlapAndSum) {
    auto voice = backend->CreateVoice();
    auto shot = test::SineClip(0.5f);
    backend->PlayOneShot(voice, shot);
    const float one = Level();
    // Stop() ends one-shots as well. Otherwise the first shot would still sound and three would be
    // measured below instead of two.
    backend->Stop(voice);
    backend->PlayOneShot(voice, shot);
    // Nothing is rendered between the two calls, so both shots start on the same frame and their
    // waves line up. Shots out of step would not add up to exactly twice the level.
    backend->PlayOneShot(voice, shot);
    const float two = Level();
    EXPECT_GT(one, 0.01f);
    EXPECT_NEAR(two / one, 2.0f, 0.05f);  // same phase: amplitudes add
}

TEST_F(Heard, OneShotEndsAndFallsSilent) {
    auto voice = backend->CreateVoice();
    backend->PlayOneShot(voice, test::SineClip(0.05f));
    // Renders 0.1 seconds, twice the length of the shot, so it has ended before the count is read.
    backend->Render(kRate / 10);
    backend->Update(0.1f);
    EXPECT_EQ(backend->PlayingOneShots(voice), 0);
    EXPECT_EQ(Level(), 0.0f);
}

// A clip decoded on first play goes into OpenAL's buffer without a copy kept beside it; played
// again (a voice and a one-shot, then after its voice is gone) it is still heard whole.
TEST_F(Heard, AClipDecodedForOpenALPlaysEveryTimeWithoutKeepingItsSamples) {
    const std::vector<float> samples = test::SineSamples(440.0f, 0.5f, 0.25f, kRate);
    int decodes = 0;
    // The decoder refers to samples and decodes by reference, so both must outlive the clip's last
    // possible decode. The counter shows how often the backend asks for the data.
    auto clip = AudioClip::Deferred("deferred sine", AudioSampleFormat::Float32, 1, kRate,
                                    static_cast<int>(samples.size()), [&] {
                                        ++decodes;
                                        return AudioClip::Decoded{samples, {}};
                                    });
    // Measures the same tone from an ordinary clip, then destroys the voice and renders half a
    // second so that nothing of it is left in the measurements that follow.
    const float reference = [&] {
        auto voice = backend->CreateVoice();
        backend->PlayOneShot(voice, test::SineClip(0.5f));
        const float level = Level();
        backend->DestroyVoice(voice);
        backend->Render(kRate / 2);
        return level;
    }();
    ASSERT_GT(reference, 0.01f);

    auto voice = backend->CreateVoice();
    backend->SetClip(voice, clip);
    backend->Play(voice);
    EXPECT_NEAR(Level(), reference, reference * 0.05f);
    // The first play is stopped so that the one-shot is measured alone and can be held against the
    // same reference.
    backend->Stop(voice);
    backend->PlayOneShot(voice, clip);
    EXPECT_NEAR(Level(), reference, reference * 0.05f);
    backend->DestroyVoice(voice);
    backend->Render(kRate / 2);

    // The earlier voice is gone, so this play works only if the OpenAL buffer outlasted it: the
    // clip has no samples of its own to fall back on.
    auto again = backend->CreateVoice();
    backend->SetClip(again, clip);
    backend->Play(again);
    EXPECT_NEAR(Level(), reference, reference * 0.05f);
    EXPECT_EQ(decodes, 1) << "one decode for OpenAL's buffer, shared by every play";
    EXPECT_FALSE(clip->IsDecoded()) << "the clip keeps no copy of what OpenAL holds";
}

TEST_F(Heard, MixerDecibels) {
    auto mixer = AudioMixer::Create("GameMixer");
    VoiceThroughMaster(*mixer);
    const float unity = Level();
    mixer->SetFloat("MasterVolume", -6.0f);
    // -6 dB is 10^(-0.3), about 0.501.
    EXPECT_NEAR(Level() / unity, 0.501f, 0.01f);
    mixer->SetFloat("MasterVolume", -80.0f);
    EXPECT_EQ(Level(), 0.0f);
    mixer->SetFloat("MasterVolume", 0.0f);
    EXPECT_NEAR(Level(), unity, unity * 0.01f);
}

// A group above 0 dB boosts what is routed to it, as the gain the backend reports says.
TEST_F(Heard, MixerDecibelsAboveUnityAreHeardAsABoost) {
    auto mixer = AudioMixer::Create("GameMixer");
    const AudioVoiceId voice = VoiceThroughMaster(*mixer);
    const float unity = Level();
    // The steps are gains of 2 and 4. The tone's amplitude of 0.25 leaves room for that, since 4 *
    // 0.25 is no more than full scale.
    for (const float decibels : {6.0206f, 12.0412f}) {
        mixer->SetFloat("MasterVolume", decibels);
        const float expected = DecibelsToGain(decibels);
        EXPECT_NEAR(Level() / unity, expected, expected * 0.02f) << decibels << " dB";
        // OpenAL limits a source's gain to AL_MAX_GAIN, which is 1 by default, so a boost could be
        // reported without being heard. Both are therefore checked.
        EXPECT_NEAR(backend->HeardGain(voice), expected, 1e-4f) << decibels << " dB";
    }
}

TEST_F(Heard, OneShotVolumeScaleAboveOneIsHeardLouder) {
    auto voice = backend->CreateVoice();
    auto shot = test::SineClip(0.5f);
    backend->PlayOneShot(voice, shot);
    const float one = Level();
    backend->Stop(voice);
    backend->PlayOneShot(voice, shot, 2.0f);
    EXPECT_NEAR(Level() / one, 2.0f, 0.05f);
}

TEST_F(Heard, ANegativeOneShotScaleIsSilentNotTheChannelsLastGain) {
    auto voice = backend->CreateVoice();
    auto shot = test::SineClip(0.5f);
    // Leaves the channel at full gain first. OpenAL rejects a negative gain and keeps the old
    // value, so a scale passed on unchecked would play the second shot at this one's level.
    backend->PlayOneShot(voice, shot, 1.0f);
    EXPECT_GT(Level(), 0.01f);
    backend->Stop(voice);
    backend->PlayOneShot(voice, shot, -1.0f);
    EXPECT_EQ(Level(), 0.0f);
}

// Seeking to the end behaves as the null twin does: the clip ends, or wraps when it loops.
TEST_F(Heard, SeekingToTheEndEndsTheClipOrWrapsALoop) {
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        auto voice = backend->CreateVoice();
        auto clip = test::SineClip(1.0f);
        backend->SetClip(voice, clip);
        backend->SetLoop(voice, loop);
        backend->Play(voice);
        // Moves playback to the middle of the clip, so that the time near zero below has to come
        // from the seek.
        backend->Render(kRate / 2);
        backend->SetTime(voice, clip->Length());
        backend->Update(0.0f);
        // The two runs differ only here and in the level: a looping voice goes on from the start,
        // the other has stopped. Both report a time near zero.
        EXPECT_EQ(backend->IsPlaying(voice), loop);
        EXPECT_LT(backend->Time(voice), 0.01f);
        if (loop) {
            EXPECT_GT(Level(), 0.01f);
        } else {
            EXPECT_EQ(Level(), 0.0f);
        }
        backend->DestroyVoice(voice);
    }
}

TEST_F(Heard, VoicePlaysForItsClipLengthInRenderedTime) {
    auto voice = backend->CreateVoice();
    backend->SetClip(voice, test::SineClip(0.25f));
    backend->Play(voice);
    // 0.2 seconds of the 0.25 second clip, so it is still playing. The further 0.1 seconds below
    // pass its end, and the voice must report that from rendering alone, with no Update() in
    // between.
    backend->Render(kRate / 5);
    EXPECT_TRUE(backend->IsPlaying(voice));
    EXPECT_NEAR(backend->Time(voice), 0.2f, 0.01f);
    backend->Render(kRate / 10);
    EXPECT_FALSE(backend->IsPlaying(voice));
}

}  // namespace
}  // namespace engine
