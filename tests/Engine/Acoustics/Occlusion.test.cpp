// Walls and doors between a source and the listener: what the tracer finds in the physics
// world, how the occlusion spreads its rays, and what is heard through a closed door and an
// open doorway (rendered on the loopback device).

#include "Engine/Acoustics/PhysicsOcclusionTracer.h"
#include "Engine/Audio/AudioAnalysis.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioOccluder.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSubsystem.h"
#include "Engine/Audio/LoopbackAudioBackend.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/PhysicsSubsystem.h"

#include "tests/Engine/Audio/AudioTestSignals.h"
#include "tests/Support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

namespace aa = audio_analysis;
constexpr int kRate = 48000;

class Occlusion : public grell::testing::EngineFixture {
protected:
    Occlusion() { engine_->AddSubsystem(&physics); }
    ~Occlusion() override {
        engine_.reset();
        audio.reset();
    }

    void Use(AudioBackend& backend) {
        audio = std::make_unique<AudioSubsystem>(backend);
        audio->Occlusion().SetTracer(&tracer);
        engine_->AddSubsystem(audio.get());
    }

    GameObject* Box(const char* name, glm::vec3 centre, glm::vec3 size) {
        GameObject* object = engine_->CreateGameObject(name);
        object->transform().SetPosition(centre);
        object->AddComponent<BoxCollider>()->SetSize(size);
        return object;
    }
    GameObject* Door(glm::vec3 centre) {
        GameObject* door = Box("Door", centre, {2.0f, 2.2f, 0.08f});
        door->AddComponent<AudioOccluder>()->material = AcousticMaterial::Door;
        return door;
    }
    // A wall across z = 3 with a 2 m doorway around x = 0.
    void WallWithDoorway() {
        Box("WallLeft", {-3.5f, 1.5f, 3.0f}, {5.0f, 3.0f, 0.2f});
        Box("WallRight", {3.5f, 1.5f, 3.0f}, {5.0f, 3.0f, 0.2f});
        Box("Lintel", {0.0f, 2.6f, 3.0f}, {2.0f, 0.8f, 0.2f});
    }
    std::size_t Trace(glm::vec3 from, glm::vec3 to, const GameObject* ignore = nullptr) {
        RunFor(0.05);  // colliders reach the world with the next physics step
        return tracer.Trace(from, to, ignore, hits);
    }

    PhysicsSubsystem physics;
    PhysicsOcclusionTracer tracer;
    std::unique_ptr<AudioSubsystem> audio;
    OcclusionObstacle hits[4];
};

// ---- the tracer -------------------------------------------------------------------------------

TEST_F(Occlusion, TheTracerFindsEveryWallAndDoorOnTheLineNearestFirst) {
    Box("Wall", {0, 1.5f, 2}, {4, 3, 0.2f});
    Door({0, 1.1f, 4});
    GameObject* glass = Box("Window", {0, 1.5f, 6}, {4, 3, 0.02f});
    auto* pane = glass->AddComponent<AudioOccluder>();
    pane->material = AcousticMaterial::Glass;
    pane->gain = 0.9f;  // thinner than the default pane; its highs keep the default

    ASSERT_EQ(Trace({0, 1.5f, 0}, {0, 1.5f, 8}), 3u);
    EXPECT_FLOAT_EQ(hits[0].gain, DefaultTransmission(AcousticMaterial::Wall).gain);
    EXPECT_FLOAT_EQ(hits[1].gain, DefaultTransmission(AcousticMaterial::Door).gain);
    EXPECT_FLOAT_EQ(hits[1].gainHF, DefaultTransmission(AcousticMaterial::Door).gainHF);
    EXPECT_FLOAT_EQ(hits[2].gain, 0.9f);
    EXPECT_FLOAT_EQ(hits[2].gainHF, DefaultTransmission(AcousticMaterial::Glass).gainHF);
    // Only what lies between: a source in front of the door hears just the wall.
    EXPECT_EQ(Trace({0, 1.5f, 0}, {0, 1.5f, 3}), 1u);
    // Both ways alike.
    EXPECT_EQ(Trace({0, 1.5f, 8}, {0, 1.5f, 0}), 3u);
    EXPECT_FLOAT_EQ(hits[0].gain, 0.9f);
    // No more than asked for.
    EXPECT_EQ(tracer.Trace({0, 1.5f, 0}, {0, 1.5f, 8}, nullptr, std::span(hits, 2)), 2u);
}

TEST_F(Occlusion, TheSoundingObjectAndTriggersAreNoObstacle) {
    GameObject* radio = Box("Radio", {0, 1.0f, 5}, {0.4f, 0.3f, 0.3f});
    GameObject* knob = Box("Knob", {0, 1.0f, 4.8f}, {0.05f, 0.05f, 0.1f});
    knob->transform().SetParent(&radio->transform());
    GameObject* trigger = Box("DoorwayTrigger", {0, 1.0f, 3}, {2, 2, 1});
    trigger->GetComponent<BoxCollider>()->SetIsTrigger(true);
    EXPECT_EQ(Trace({0, 1.0f, 0}, {0, 1.0f, 5}, radio), 0u);
    EXPECT_EQ(Trace({0, 1.0f, 0}, {0, 1.0f, 5}), 2u) << "heard from elsewhere, the radio is furniture like any box";
}

TEST_F(Occlusion, ASourceOnTheFloorOrAtAWallsEndIsNotBehindIt) {
    Box("Floor", {0, -0.05f, 0}, {20, 0.1f, 20});
    Box("WallEnd", {-3.0f, 1.5f, 4.0f}, {4.0f, 3.0f, 0.2f});  // ends at x = -1
    // A door's hinge at floor level in the end of a wall, heard from across the room.
    EXPECT_EQ(Trace({0.5f, 1.67f, 5.8f}, {-1.0f, 0.0f, 4.0f}), 0u);
    // Further along the same line the floor is in the way.
    EXPECT_EQ(Trace({0.5f, 1.67f, 5.8f}, {0.5f, -0.5f, 3.0f}), 1u);
}

// ---- the cost and the glide -------------------------------------------------------------------

TEST_F(Occlusion, RaysPerFrameStayWithinTheBudgetAndEverySourceGetsItsTurn) {
    NullAudioBackend backend;
    Use(backend);
    engine_->CreateGameObject("Listener")->AddComponent<AudioListener>();
    Box("Wall", {0, 1.5f, 3}, {40, 3, 0.2f});
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 10; ++i) {
        GameObject* object = engine_->CreateGameObject("Source");
        object->transform().SetPosition({static_cast<float>(i) - 5.0f, 1.5f, 6.0f});
        sources.push_back(object->AddComponent<AudioSource>());
        sources.back()->SetSpatialBlend(1.0f);
    }
    GameObject* flat = engine_->CreateGameObject("Music");
    flat->AddComponent<AudioSource>();  // 2D: never traced
    audio->Occlusion().raysPerFrame = 4;
    RunFor(0.05);
    const std::uint64_t before = tracer.CastCount();
    Tick(10);
    // Each probe costs at most a cast per obstacle and one that finds nothing more.
    EXPECT_LE(tracer.CastCount() - before, 10u * 4u * 2u);
    // 10 frames x 4 probes: 40 probes cover 10 sources x 3 probes, so every one is known.
    for (AudioSource* source : sources) {
        EXPECT_EQ(source->Occlusion().tracedProbes, AudioSource::OcclusionState::kProbes);
        EXPECT_NEAR(source->Occlusion().gain, DefaultTransmission(AcousticMaterial::Wall).gain, 1e-4f);
    }
    EXPECT_EQ(flat->GetComponent<AudioSource>()->Occlusion().tracedProbes, 0);
}

TEST_F(Occlusion, AClosingDoorMufflesASourceOverAFewFramesNotAtOnce) {
    NullAudioBackend backend;
    Use(backend);
    engine_->CreateGameObject("Listener")->AddComponent<AudioListener>();
    WallWithDoorway();
    GameObject* object = engine_->CreateGameObject("Voice");
    object->transform().SetPosition({0, 1.5f, 6});
    auto* source = object->AddComponent<AudioSource>();
    source->SetSpatialBlend(1.0f);
    source->SetClip(test::SineClip(1.0f));
    source->SetLoop(true);
    source->Play();
    RunFor(0.5);
    EXPECT_FLOAT_EQ(backend.OcclusionGain(source->Voice()), 1.0f) << "through the open doorway";
    Door({0, 1.1f, 3});
    Tick(4);  // the door reaches the world, then its probes are traced
    const float early = backend.OcclusionGain(source->Voice());
    EXPECT_LT(early, 1.0f);
    EXPECT_GT(early, 0.5f) << "glides, not a jump";
    RunFor(1.0);
    EXPECT_NEAR(backend.OcclusionGain(source->Voice()), 0.5f, 1e-3f);
    EXPECT_NEAR(backend.OcclusionGainHF(source->Voice()), 0.15f, 1e-3f);
}

// ---- what is heard ----------------------------------------------------------------------------

class HeardThroughDoors : public Occlusion {
protected:
    void SetUp() override {
        backend = LoopbackAudioBackend::Open(kRate);
        if (!backend || !backend->HasEfx()) GTEST_SKIP() << "no OpenAL loopback with EFX here";
        Use(*backend);
        GameObject* ear = engine_->CreateGameObject("Listener");
        ear->transform().SetPosition({0, 1.5f, 0});
        ear->AddComponent<AudioListener>();
        GameObject* object = engine_->CreateGameObject("Voice");
        object->transform().SetPosition({0, 1.5f, 6});
        source = object->AddComponent<AudioSource>();
        source->SetSpatialBlend(1.0f);
        source->SetClip(test::PinkNoiseClip(3.0f));
        source->SetLoop(true);
        source->Play();
    }
    ~HeardThroughDoors() override {
        engine_.reset();
        audio.reset();
        backend.reset();
    }

    struct Bands {
        float low;   // 125-500 Hz, dB
        float high;  // 2-8 kHz, dB
    };
    Bands Listen() {
        RunFor(1.0);  // the occlusion settles
        backend->Render(4096);
        auto block = backend->Render(kRate * 2);
        const auto mono = aa::Channel(std::vector<float>(block.begin(), block.end()), -1);
        return {aa::PowerDecibels(aa::BandPower(mono, kRate, 125.0f, 500.0f)),
                aa::PowerDecibels(aa::BandPower(mono, kRate, 2000.0f, 8000.0f))};
    }

    std::unique_ptr<LoopbackAudioBackend> backend;
    AudioSource* source = nullptr;
};

TEST_F(HeardThroughDoors, AClosedDoorTakesItsSetAmountOffTheLowsAndMoreOffTheHighs) {
    const Bands open = Listen();
    WallWithDoorway();
    const Bands doorway = Listen();
    EXPECT_NEAR(doorway.low, open.low, 0.2f) << "an open doorway changes nothing";
    EXPECT_NEAR(doorway.high, open.high, 0.2f);
    Door({0, 1.1f, 3});
    const Bands closed = Listen();
    const float set = 20.0f * std::log10(DefaultTransmission(AcousticMaterial::Door).gain);
    EXPECT_NEAR(closed.low - open.low, set, 0.2f);
    EXPECT_LE(closed.high - open.high, (closed.low - open.low) - 6.0f)
        << "lows " << closed.low - open.low << " dB, highs " << closed.high - open.high << " dB";
}

}  // namespace
}  // namespace engine
