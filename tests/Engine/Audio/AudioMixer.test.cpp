#include "Engine/Audio/AudioMixer.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AudioMixer, DecibelsToGain) {
    const struct {
        float decibels, gain;
    } cases[] = {{0.0f, 1.0f}, {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {6.0206f, 2.0f}, {-80.0f, 0.0f}, {-120.0f, 0.0f}};
    for (const auto& c : cases) EXPECT_NEAR(DecibelsToGain(c.decibels), c.gain, 1e-4f) << c.decibels << " dB";
}

class ExposedMaster : public ::testing::Test {
protected:
    std::shared_ptr<AudioMixer> mixer = AudioMixer::Create("GameMixer");
    void SetUp() override { mixer->ExposeVolume("MasterVolume", *mixer->Master()); }
};

TEST_F(ExposedMaster, SetFloatSetsTheMasterAttenuation) {
    EXPECT_TRUE(mixer->SetFloat("MasterVolume", -80.0f));
    EXPECT_EQ(mixer->Master()->Gain(), 0.0f);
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
    float decibels = 42.0f;
    EXPECT_FALSE(mixer->GetFloat("MusicVolume", decibels));
    EXPECT_EQ(decibels, 42.0f);
}

TEST_F(ExposedMaster, ChildGroupsAreScaledByTheirParents) {
    auto music = mixer->AddGroup("Music", *mixer->Master());
    mixer->ExposeVolume("MusicVolume", *music);
    mixer->SetFloat("MusicVolume", -6.0206f);
    mixer->SetFloat("MasterVolume", -6.0206f);
    EXPECT_NEAR(music->Gain(), 0.25f, 1e-4f);
    EXPECT_EQ(music->Parent(), mixer->Master().get());
    EXPECT_EQ(mixer->FindGroup("Music"), music);
    EXPECT_EQ(mixer->FindGroup("Voices"), nullptr);
}

TEST_F(ExposedMaster, GroupHandleKeepsTheMixerAlive) {
    auto master = mixer->Master();
    std::weak_ptr<AudioMixer> weak = mixer;
    mixer.reset();
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(master->Name(), "Master");
}

TEST_F(ExposedMaster, ConfigurationErrorsThrow) {
    EXPECT_THROW(mixer->ExposeVolume("MasterVolume", *mixer->Master()), ArgumentException);
    EXPECT_THROW(mixer->AddGroup("Master", *mixer->Master()), ArgumentException);
    auto other = AudioMixer::Create("Other");
    EXPECT_THROW(mixer->AddGroup("Sfx", *other->Master()), ArgumentException);
    EXPECT_THROW(mixer->ExposeVolume("OtherVolume", *other->Master()), ArgumentException);
}

}  // namespace
}  // namespace engine
