/*
 * Checks how mixer groups turn decibels into gain, how exposed parameters reach a group by name,
 * and how ducking rules lower one group while another is heard. Mixers are built in code or parsed
 * from JSON text. The ducking test plays voices on the null backend and steps time by hand with
 * Update(), so the order and length of the steps decide the expected levels.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Audio/AudioMixerFile.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/JsonFields.h"
#include "Engine/Core/Log.h"

#include "AudioTestSignals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

// Gain is 10^(dB/20), so -20 dB gives 0.1. The scale ends at -80 dB, where the gain is a true zero
// instead of 0.0001; the exact value is checked through the master group below.
TEST(AudioMixer, DecibelsToGain) {
    const struct {
        float decibels, gain;
    } cases[] = {{0.0f, 1.0f}, {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {6.0206f, 2.0f}, {-80.0f, 0.0f}, {-120.0f, 0.0f}};
    for (const auto& c : cases) EXPECT_NEAR(DecibelsToGain(c.decibels), c.gain, 1e-4f) << c.decibels << " dB";
}

class ExposedMaster : public ::testing::Test {
protected:
    // Each test gets its own fixture object and so a fresh mixer, which lets tests change or
    // release it freely.
    std::shared_ptr<AudioMixer> mixer = AudioMixer::Create("GameMixer");
    void SetUp() override { mixer->ExposeVolume("MasterVolume", *mixer->Master()); }
};

TEST_F(ExposedMaster, SetFloatSetsTheMasterAttenuation) {
    EXPECT_TRUE(mixer->SetFloat("MasterVolume", -80.0f));
    EXPECT_EQ(mixer->Master()->Gain(), 0.0f);
    // Starts at a value other than the expected one, so reading -80 proves that GetFloat wrote it.
    float decibels = 1.0f;
    EXPECT_TRUE(mixer->GetFloat("MasterVolume", decibels));
    EXPECT_EQ(decibels, -80.0f);
    EXPECT_TRUE(mixer->SetFloat("MasterVolume", 0.0f));
    EXPECT_EQ(mixer->Master()->Gain(), 1.0f);
}

TEST_F(ExposedMaster, UnknownParameterWarnsAndChangesNothing) {
    mixer->SetFloat("MasterVolume", -6.0f);
    LogCapture log;
    EXPECT_FALSE(mixer->SetFloat("MusicVolume", -80.0f));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AudioMixer 'GameMixer': exposed parameter 'MusicVolume' not found."));
    EXPECT_NEAR(mixer->Master()->Gain(), DecibelsToGain(-6.0f), 1e-6f);
    // An arbitrary marker: a failed GetFloat must leave the caller's variable as it was.
    float decibels = 42.0f;
    EXPECT_FALSE(mixer->GetFloat("MusicVolume", decibels));
    EXPECT_EQ(decibels, 42.0f);
}

TEST_F(ExposedMaster, ChildGroupsAreScaledByTheirParents) {
    auto music = mixer->AddGroup("Music", *mixer->Master());
    mixer->ExposeVolume("MusicVolume", *music);
    mixer->SetFloat("MusicVolume", -6.0206f);
    mixer->SetFloat("MasterVolume", -6.0206f);
    // Each group is at about half gain, and a child's gain includes its parent's: 0.5 * 0.5 =
    // 0.25.
    EXPECT_NEAR(music->Gain(), 0.25f, 1e-4f);
    EXPECT_EQ(music->Parent(), mixer->Master().get());
    EXPECT_EQ(mixer->FindGroup("Music"), music);
    EXPECT_EQ(mixer->FindGroup("Voices"), nullptr);
}

// A group handle shares ownership of the whole mixer, so code that holds only a group can keep
// using it after the mixer's own handle is released.
TEST_F(ExposedMaster, GroupHandleKeepsTheMixerAlive) {
    auto master = mixer->Master();
    std::weak_ptr<AudioMixer> weak = mixer;
    mixer.reset();
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(master->Name(), "Master");
}

// Setup mistakes throw, unlike an unknown parameter in SetFloat, which only warns. The cases are a
// parameter name already exposed, a group name already taken by the built-in master, and twice a
// group that belongs to another mixer.
TEST_F(ExposedMaster, ConfigurationErrorsThrow) {
    EXPECT_THROW(mixer->ExposeVolume("MasterVolume", *mixer->Master()), ArgumentException);
    EXPECT_THROW(mixer->AddGroup("Master", *mixer->Master()), ArgumentException);
    auto other = AudioMixer::Create("Other");
    EXPECT_THROW(mixer->AddGroup("Sfx", *other->Master()), ArgumentException);
    EXPECT_THROW(mixer->ExposeVolume("OtherVolume", *other->Master()), ArgumentException);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The ambience steps back while a voice plays through the voices group, and comes back after.
TEST(Ducking, AVoiceDucksTheAmbienceByItsRuleAndLetsItGoAfter) {
    // The rule moves in a straight line in decibels: 4 dB over the 0.2 second attack is 20 dB per
    // second down, and 4 dB over the 1 second release is 4 dB per second up.
    auto mixer = ParseAudioMixerJson(R"({"$type": "AudioMixer", "groups": ["Voices", "Ambience", "Effects"],
        "exposed": {"MasterVolume": "Master"},
        "ducking": [{"group": "Ambience", "by": "Voices", "decibels": -4, "attack": 0.2, "release": 1.0}]})",
                                     "GameMixer.json", "GameMixer");
    NullAudioBackend backend;
    auto clip = test::SineClip(1.0f);
    auto voice = backend.CreateVoice();
    backend.SetClip(voice, clip);
    backend.SetOutputGroup(voice, mixer->FindGroup("Voices"));
    auto drone = backend.CreateVoice();
    backend.SetClip(drone, clip);
    backend.SetLoop(drone, true);
    backend.SetOutputGroup(drone, mixer->FindGroup("Ambience"));
    backend.Play(drone);
    auto door = backend.CreateVoice();
    backend.SetClip(door, clip);
    backend.SetOutputGroup(door, mixer->FindGroup("Effects"));

    // Not usable for a silent drone, since the logarithm of zero is minus infinity. The muted case
    // below therefore compares the gain itself.
    auto droneDb = [&] { return 20.0f * std::log10(backend.HeardGain(drone)); };
    backend.Play(door);  // an effect ducks nothing
    backend.Update(0.1f);
    EXPECT_NEAR(droneDb(), 0.0f, 1e-4f);

    backend.Play(voice);
    // Half of the 0.2 second attack has passed, so half of the 4 dB is applied.
    backend.Update(0.1f);
    EXPECT_NEAR(droneDb(), -2.0f, 1e-3f) << "halfway through the attack";
    backend.Update(0.1f);
    EXPECT_NEAR(droneDb(), -4.0f, 1e-3f);
    backend.Update(0.5f);
    EXPECT_NEAR(droneDb(), -4.0f, 1e-3f) << "held while the voice plays, never deeper";
    // The master group (the sound switch) still rules over all of it.
    mixer->SetFloat("MasterVolume", -80.0f);
    // A step of zero length takes up the mixer change without moving the clips or the ducking on.
    backend.Update(0.0f);
    EXPECT_EQ(backend.HeardGain(drone), 0.0f);
    mixer->SetFloat("MasterVolume", 0.0f);

    // The voice has played 0.7 seconds and reaches its end 0.3 seconds into this step. The whole
    // step counts as release, so the level rises by 0.5 * 4 = 2 dB, from -4 to -2.
    backend.Update(0.5f);  // the one-second clip ends during this update, which then releases
    EXPECT_NEAR(droneDb(), -2.0f, 1e-3f) << "half the release";
    backend.Update(0.25f);
    EXPECT_NEAR(droneDb(), -1.0f, 1e-3f);
    backend.Update(2.0f);
    EXPECT_NEAR(droneDb(), 0.0f, 1e-4f);
    // A paused voice (the ad pause) is not heard, so it ducks nothing.
    backend.Play(voice);
    backend.SetListenerPause(true);
    // Half a second is longer than the whole attack, so the drone would be at -4 dB now if a
    // paused voice counted.
    backend.Update(0.5f);
    backend.SetListenerPause(false);
    EXPECT_NEAR(droneDb(), 0.0f, 1e-4f);
}

TEST(Ducking, MixerFilesSayWhatIsWrongWithARule) {
    // Left without its closing brace; each case adds its rules and then the brace to complete the
    // document.
    const std::string head = R"({"$type": "AudioMixer", "groups": ["Voices", "Ambience"], "ducking": )";
    struct Case {
        const char* rules;
        const char* message;
    } cases[] = {
        {R"({"group": "Ambience"})", "field \"ducking\": expected a list"},
        {R"([{"group": "Ambience"}])", "field \"ducking[0]\": \"by\" must be a group name"},
        {R"([{"group": "Ambience", "by": "Music"}])", "no group \"Music\""},
        {R"([{"group": "Ambience", "by": "Voices", "decibels": 6}])", "\"decibels\" must lie from"},
        {R"([{"group": "Ambience", "by": "Voices", "sidechain": 1}])", "unknown field \"sidechain\""},
        {R"([{"group": "Voices", "by": "Voices"}])", "cannot duck itself"},
    };
    for (const Case& c : cases) {
        try {
            ParseAudioMixerJson(head + c.rules + "}", "GameMixer.json", "GameMixer");
            ADD_FAILURE() << "accepted " << c.rules;
        } catch (const DataFileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            // The message must also name the file, so that whoever edits the mixer knows where to
            // look.
            EXPECT_NE(std::string(error.what()).find("GameMixer.json"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace engine
