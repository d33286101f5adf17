// AudioSource and AudioListener in a running engine: what is heard through the loopback
// twin (OpenAL mixing into memory) and the levels the null twin reports.
#include <gtest/gtest.h>

#include "AudioTestSignals.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioMixerFile.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSubsystem.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Audio/LoopbackAudioBackend.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/JsonFields.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Core/TypeRegistry.h"
#include "tests/Support/EngineFixture.h"

namespace engine {
namespace {

// Shared base for tests that run audio components inside an engine. It owns the subsystem but not
// the backend, which a derived fixture holds and hands to Use(). Lifetimes therefore nest: the
// engine refers to the subsystem and the subsystem to the backend, so they have to be released in
// that order.
class AudioComponents : public grell::testing::EngineFixture {
protected:
    AudioComponents() { RegisterAudioTypes(TypeRegistry::Instance()); }
    // The engine goes first because it was given a bare pointer to the subsystem. Volume and pause
    // are static, so they are put back to 1 and unpaused or they would carry over into the next
    // test. The resets do nothing when a derived destructor has already done them.
    ~AudioComponents() override {
        engine_.reset();
        subsystem_.reset();
        AudioListener::SetVolume(1.0f);
        AudioListener::SetPause(false);
    }
    // Called from a derived SetUp(), before a test creates its sources. The backend is passed by
    // reference and stays owned by the caller.
    void Use(AudioBackend& backend) {
        subsystem_ = std::make_unique<AudioSubsystem>(backend);
        engine_->AddSubsystem(subsystem_.get());
    }
    GameObject* Listener() {
        GameObject* object = engine_->CreateGameObject("Listener");
        object->AddComponent<AudioListener>();
        return object;
    }
    // Returns a fully spatial source that is set to loop but not yet started, so the test decides
    // when to call Play(). Looping keeps a tone sounding however many blocks a test renders. Tests
    // that want no distance effect set the blend back to 0.
    AudioSource* Source(glm::vec3 position, float seconds = 2.0f) {
        GameObject* object = engine_->CreateGameObject("Source");
        object->transform().SetPosition(position);
        auto* source = object->AddComponent<AudioSource>();
        source->SetClip(test::SineClip(seconds));
        source->SetSpatialBlend(1.0f);
        source->SetLoop(true);
        return source;
    }

    // Stays null when SetUp() skips the test before Use(), which the destructors cope with.
    std::unique_ptr<AudioSubsystem> subsystem_;
};

// Sources as a scene sets them: one plays on awake, one is played later, and one would play on
// awake but its object starts inactive.
constexpr const char* kThreeSourcesScene = R"({"objects": [
  {"name": "Drone", "components": [{"type": "AudioSource", "clip": "Sounds/Ambience/drone_loop",
                                    "loop": true, "playOnAwake": true}]},
  {"name": "Door", "components": [{"type": "AudioSource", "clip": "Sounds/Props/door_open"}]},
  {"name": "Sting", "active": false,
   "components": [{"type": "AudioSource", "clip": "Sounds/UI/win_sting", "playOnAwake": true}]}]})";

// Returns the source of the first object with this name, or null if no object has it. Inactive
// objects have to be found too, since the scene test looks up "Sting" before it has ever been
// active.
AudioSource* SourceOn(Engine& engine, const std::string& name) {
    for (const auto& object : engine.Objects())
        if (object->Name() == name) return object->GetComponent<AudioSource>();
    return nullptr;
}

// Measures real mixed output. Where loopback rendering is missing the tests are skipped, and
// nothing past SetUp() may then assume a backend.
class HeardThroughLoopback : public AudioComponents {
protected:
    void SetUp() override {
        loopback_ = LoopbackAudioBackend::Open();
        if (!loopback_) GTEST_SKIP() << "this OpenAL has no loopback rendering";
        Use(*loopback_);
    }
    // Members of this class are destroyed before the base destructor runs, so leaving the resets
    // to the base would let the engine and subsystem outlive loopback_. Releasing them here keeps
    // the backend alive until both are gone.
    ~HeardThroughLoopback() override {
        engine_.reset();
        subsystem_.reset();
    }
    // A frame of the engine, then a tenth of a second of what it sounds like.
    std::pair<float, float> Hear() {
        // The frame comes first so that transforms and settings changed since the last call are in
        // place before anything is rendered.
        Tick();
        loopback_->Render(2400);  // let the mixer settle on the new placement
        // A tenth of a second of the 440 Hz test tone is 44 whole cycles, so the RMS does not
        // depend on the phase at which the block starts.
        auto out = loopback_->Render(4800);
        return {test::ChannelRms(out, 0), test::ChannelRms(out, 1)};
    }
    std::unique_ptr<LoopbackAudioBackend> loopback_;
};

// The source keeps its world position throughout and only the listener turns, so the swap of sides
// can come only from the listener's orientation.
TEST_F(HeardThroughLoopback, ASourceToTheRightIsLouderRightUntilTheListenerTurnsAround) {
    GameObject* listener = Listener();
    Source({3, 0, 0})->Play();
    auto [left, right] = Hear();
    EXPECT_GT(right, left * 1.5f) << "facing +z, +x is on the right: left " << left << ", right " << right;

    // Half a turn about y takes the facing direction from +z to -z, which puts the unchanged point
    // (3, 0, 0) on the left.
    listener->transform().SetEulerAngles({0, 180, 0});
    std::tie(left, right) = Hear();
    EXPECT_GT(left, right * 1.5f) << "turned around, +x is on the left: left " << left << ", right " << right;
}

// Going from 2 to 8 units away should scale the level by 2/8 = 0.25. The limit of 0.4 leaves room
// for the mixer, and the final check rules out passing merely because the source fell silent.
TEST_F(HeardThroughLoopback, ASourceAheadIsCentredAndFartherIsQuieter) {
    Listener();
    AudioSource* source = Source({0, 0, 2});
    source->Play();
    auto [left, right] = Hear();
    EXPECT_NEAR(left, right, 0.1f * std::max(left, right)) << "ahead is in the middle";
    const float near = left + right;
    source->transform().SetPosition({0, 0, 8});
    std::tie(left, right) = Hear();
    EXPECT_LT(left + right, near * 0.4f) << "inverse distance: 4 times as far is about a quarter as loud";
    EXPECT_GT(left + right, 0.0f);
}

// Pausing goes through the listener's static switch and leaves the source alone. That is why
// IsPlaying() stays true while the output is silent, and why the tone returns without a second
// Play().
TEST_F(HeardThroughLoopback, ListenerPauseSilencesAndResumes) {
    Listener();
    AudioSource* source = Source({0, 0, 1});
    source->Play();
    EXPECT_GT(Hear().first, 0.01f);
    AudioListener::SetPause(true);
    auto [left, right] = Hear();
    EXPECT_LT(left + right, 1e-4f);
    EXPECT_TRUE(source->IsPlaying()) << "held, not stopped";
    AudioListener::SetPause(false);
    EXPECT_GT(Hear().first, 0.01f);
}

// On OpenAL the clips of sources that play on awake are decoded on a worker while the scene is
// read: the one that plays takes its samples as it starts; the inactive one's are dropped at
// the next frame, so it is decoded when it is first played, like the source played later.
TEST_F(HeardThroughLoopback, ASceneDecodesWhatPlaysOnAwakeAheadAndDropsWhatDidNotPlay) {
    Listener();
    SceneFile::BuildFromText(*engine_, kThreeSourcesScene);
    AudioSource* drone = SourceOn(*engine_, "Drone");
    AudioSource* door = SourceOn(*engine_, "Door");
    AudioSource* sting = SourceOn(*engine_, "Sting");
    // Stops the test here if an object, its source or its clip is absent, because the lines below
    // dereference all of them.
    ASSERT_TRUE(drone && door && sting && drone->Clip() && door->Clip() && sting->Clip());
    EXPECT_TRUE(drone->IsPlaying());
    EXPECT_FALSE(drone->Clip()->HasDecodeAhead()) << "taken when it started";
    EXPECT_FALSE(door->Clip()->HasDecodeAhead()) << "not played on awake";
    // This has to be read before Hear(), whose Tick() is the frame that drops the unused samples.
    EXPECT_TRUE(sting->Clip()->HasDecodeAhead()) << "asked for while the scene was read";
    EXPECT_GT(Hear().first, 0.001f);
    EXPECT_FALSE(sting->Clip()->HasDecodeAhead());
    EXPECT_FALSE(sting->Clip()->IsDecoded()) << "nothing held for a sound not played yet";
}

// Runs without sound output: the tests ask the null backend which gain, routing and playing state
// it holds for a voice, and move time on with Tick() or RunFor().
class LevelsThroughNullBackend : public AudioComponents {
protected:
    void SetUp() override { Use(backend_); }
    // As in the loopback fixture, backend_ would otherwise be destroyed while the engine and
    // subsystem still refer to it.
    ~LevelsThroughNullBackend() override {
        engine_.reset();
        subsystem_.reset();
    }
    NullAudioBackend backend_;
};

TEST_F(LevelsThroughNullBackend, OneShotsOverlapWithoutTouchingTheClip) {
    AudioSource* source = Source({0, 0, 0});
    source->PlayOneShot(test::SineClip(1.0f));
    source->PlayOneShot(test::SineClip(1.0f), 0.5f);
    Tick();
    EXPECT_EQ(backend_.PlayingOneShots(source->Voice()), 2);
    EXPECT_FALSE(source->IsPlaying()) << "one-shots do not start the source's clip";
    // Both shots last one second, so 1.2 seconds is enough for them to end and leave the count at
    // zero.
    RunFor(1.2);
    EXPECT_EQ(backend_.PlayingOneShots(source->Voice()), 0);
}

TEST_F(LevelsThroughNullBackend, MixerAssetDecibelsScaleTheRoutedSource) {
    AudioSource* source = Source({0, 0, 0});
    // A blend of 0 takes distance out of the result, leaving the mixer groups as the only thing
    // that changes the gain.
    source->SetSpatialBlend(0.0f);
    source->SetOutputAudioMixerGroup("Engine/Audio/TestMixer/Steps");
    source->Play();
    Tick();
    EXPECT_NEAR(backend_.HeardGain(source->Voice()), 1.0f, 1e-4f);

    // The source was routed by path, so this load has to yield the same mixer object for the
    // changes below to reach it.
    auto mixer = Resources::Load<AudioMixer>("Engine/Audio/TestMixer");
    ASSERT_TRUE(mixer);
    EXPECT_TRUE(mixer->SetFloat("EffectsVolume", -20.0f));
    EXPECT_TRUE(mixer->SetFloat("MasterVolume", -6.0f));
    Tick();
    // Gains multiply down the group chain: -20 dB is 0.1 and -6 dB is about 0.501, so the source
    // is heard at about 0.0501.
    EXPECT_NEAR(backend_.HeardGain(source->Voice()), 0.1f * DecibelsToGain(-6.0f), 1e-4f)
        << "Steps sits under Effects under Master";
    EXPECT_FALSE(mixer->SetFloat("NoSuchParameter", 0.0f));
}

TEST_F(LevelsThroughNullBackend, AnUnknownMixerGroupWarnsAndPlaysUnrouted) {
    AudioSource* source = Source({0, 0, 0});
    source->SetOutputAudioMixerGroup("Engine/Audio/TestMixer/Music");
    // The warning is expected as soon as the group is set, before Play(). Routing failure is not
    // fatal: the voice still plays, with a null output group.
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "AudioSource on \"/Source\": no mixer group \"Engine/Audio/TestMixer/Music\"; "
                             "it plays straight to the listener."));
    source->Play();
    Tick();
    EXPECT_EQ(backend_.OutputGroup(source->Voice()), nullptr);
}

TEST_F(LevelsThroughNullBackend, DisablingTheSourceStopsItAndPlayOnAwakeStartsIt) {
    GameObject* object = engine_->CreateGameObject("Radio");
    // The object is made inactive before the component is added, so the clip and the play-on-awake
    // flag are set before the source wakes. SetActive(true) then wakes it with both in place.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(test::SineClip(1.0f));
    source->SetPlayOnAwake(true);
    EXPECT_FALSE(source->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
}

// A source that never woke (its object was never active) gets no OnDestroy; its voice must
// still go with it, or it keeps sounding and holds its slot for ever.
TEST_F(LevelsThroughNullBackend, ASourcePlayedOnAnInactiveObjectTakesItsVoiceAlongWhenDestroyed) {
    GameObject* object = engine_->CreateGameObject("Shelved");
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(test::SineClip(1.0f));
    source->SetLoop(true);
    source->Play();
    // The id is copied now because the source must not be touched once its object has been
    // destroyed, while the backend can still be asked about the id.
    const AudioVoiceId voice = source->Voice();
    ASSERT_TRUE(backend_.IsValid(voice));
    GameObject::Destroy(object);
    Tick();
    EXPECT_FALSE(backend_.IsValid(voice));
}

// Each row pairs a broken mixer with a fragment its error must contain, so the wording around the
// fragment may change freely. Only DataFileError is caught, and another exception type fails the
// test. Groups must be listed parent first, and indices count from zero: the second "A" is
// reported as groups[1].
TEST(AudioMixerFile, RefusesBrokenMixers) {
    struct Case {
        const char* what;
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {"wrong type", R"({"$type": "Material"})", "\"$type\": \"AudioMixer\""},
        {"parent after child", R"({"$type": "AudioMixer", "groups": [{"name": "A", "parent": "B"}, "B"]})",
         "no group \"B\""},
        {"exposing a missing group", R"({"$type": "AudioMixer", "exposed": {"V": "Nope"}})", "no group \"Nope\""},
        {"duplicate group", R"({"$type": "AudioMixer", "groups": ["A", "A"]})", "groups[1]"},
        {"unknown field", R"({"$type": "AudioMixer", "volume": 1})", "unknown field \"volume\""},
    };
    for (const Case& c : cases) {
        try {
            ParseAudioMixerJson(c.json, "m.json", "m");
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const DataFileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

// Counterpart of the loopback scene test, with the same scene on the null backend. Sting is
// checked before a frame has run, at the point where the loopback test finds a decode under way,
// so the result cannot come from the per-frame drop.
TEST_F(LevelsThroughNullBackend, HeadlessNothingIsDecodedAhead) {
    SceneFile::BuildFromText(*engine_, kThreeSourcesScene);
    AudioSource* sting = SourceOn(*engine_, "Sting");
    ASSERT_TRUE(sting && sting->Clip());
    EXPECT_TRUE(SourceOn(*engine_, "Drone")->IsPlaying());
    EXPECT_FALSE(sting->Clip()->HasDecodeAhead());
    EXPECT_FALSE(sting->Clip()->IsDecoded());
}

}  // namespace
}  // namespace engine
