// What sound costs in "Gane". GaneOcclusionAndRooms: the game-thread work of occlusion (probe
// rays through the physics world, round-robin under the per-frame budget) and of the reverb
// zones (the listener's room and the cross-fade) for every source of the level, as the
// listener walks a loop through the house; goal under 0.2 ms a frame and "allocs/frame" 0.
// MixerWithHrtfRoomsAndFilters: OpenAL Soft's own mixing of the level's sources with HRTF,
// both room reverbs and the occlusion low-pass on each; "realtime%" is the share of one core
// that mixing in real time takes, goal under 10 %.
// Run pinned to a benchmark core: taskset -c 12 build/default/bench/Engine/Acoustics/grell_engine_acoustics_bench

#include <chrono>
#include <cmath>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "Engine/Acoustics/PhysicsOcclusionTracer.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSubsystem.h"
#include "Engine/Audio/LoopbackAudioBackend.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Audio/ReverbZone.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/PhysicsSubsystem.h"
#include "bench/Engine/Acoustics/GaneSoundScene.h"
#include "tests/Support/AllocationCounter.h"

namespace {

using namespace engine;

// A loop through the house at eye height: hall, living room, kitchen, hall, study, bedroom.
glm::vec3 WalkAt(float t) {
    static const glm::vec3 points[] = {{0, 1.67f, 1.5f}, {0, 1.67f, 4},  {6, 1.67f, 4},  {0, 1.67f, 4},
                                       {0, 1.67f, 12},   {6, 1.67f, 12}, {0, 1.67f, 12}, {-6, 1.67f, 12},
                                       {0, 1.67f, 12},   {0, 1.67f, 4},  {-6, 1.67f, 3}, {0, 1.67f, 4}};
    constexpr int count = sizeof(points) / sizeof(points[0]);
    const float s = std::fmod(t, static_cast<float>(count));
    const int i = static_cast<int>(s);
    return points[i] + (points[(i + 1) % count] - points[i]) * (s - static_cast<float>(i));
}

void GaneOcclusionAndRooms(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    NullAudioBackend backend;
    PhysicsSubsystem physics;
    PhysicsOcclusionTracer tracer;
    AudioSubsystem audio(backend);
    {
        Engine engine;
        engine.AddSubsystem(&physics);
        grell::bench::BuildGaneSoundScene(engine);
        for (int i = 0; i < 3; ++i) engine.Tick();  // every collider in the world
        audio.Occlusion().SetTracer(&tracer);
        int spatial = 0;
        for (AudioSource* source : AudioSource::AllEnabled()) spatial += source->SpatialBlend() > 0.0f ? 1 : 0;
        // The player's footsteps are a source the player script adds at run time.
        GameObject* feet = engine.CreateGameObject("Footsteps");
        feet->AddComponent<AudioSource>()->SetSpatialBlend(1.0f);
        ++spatial;
        const float dt = 1.0f / 60.0f;
        float t = 0.0f;
        auto frame = [&] {
            t += dt * 0.25f;
            const glm::vec3 ear = WalkAt(t);
            feet->transform().SetPosition(ear - glm::vec3(0, 1.5f, 0));
            const ReverbZone* zone = ReverbZone::Around(ear);
            const ReverbProperties room = zone ? PresetProperties(zone->preset) : ReverbProperties{};
            audio.Rooms().Update(backend, zone ? &room : nullptr, dt);
            audio.Occlusion().Update(ear, dt);
        };
        for (int i = 0; i < 600; ++i) frame();  // warm up: every probe traced, every vector sized
        const std::size_t before = grell::testing::AllocationsSoFar();
        const std::uint64_t castsBefore = tracer.CastCount();
        long frames = 0;
        for (auto _ : state) {
            frame();
            ++frames;
        }
        state.counters["allocs/frame"] = benchmark::Counter(
            static_cast<double>(grell::testing::AllocationsSoFar() - before) / static_cast<double>(frames));
        state.counters["casts/frame"] =
            benchmark::Counter(static_cast<double>(tracer.CastCount() - castsBefore) / static_cast<double>(frames));
        state.counters["3D sources"] = spatial;
    }
}
BENCHMARK(GaneOcclusionAndRooms)->Unit(benchmark::kMicrosecond);

std::shared_ptr<const AudioClip> Noise(float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * 48000.0f));
    unsigned state = 7;
    for (float& s : samples) {
        state = state * 1664525u + 1013904223u;
        s = 0.1f * (static_cast<float>(state >> 8) / 8388608.0f - 1.0f);
    }
    return AudioClip::FromSamples("noise", std::move(samples), 1, 48000);
}

// The level's 17 3D sources (6 voices, 5 lamps, 3 doors, the creature, the footsteps, the
// hand light) plus the flat drone, all sounding at once: more than ever play together.
void MixerWithHrtfRoomsAndFilters(benchmark::State& state) {
    auto backend = LoopbackAudioBackend::Open(48000, {}, LoopbackPanning::Hrtf);
    if (!backend || !backend->HrtfActive() || !backend->HasEfx()) {
        state.SkipWithError("no OpenAL loopback with HRTF and EFX");
        return;
    }
    auto clip = Noise(2.0f);
    for (int i = 0; i < 18; ++i) {
        auto voice = backend->CreateVoice();
        backend->SetClip(voice, clip);
        backend->SetLoop(voice, true);
        backend->SetSpatialBlend(voice, i == 17 ? 0.0f : 1.0f);
        backend->SetPosition(voice,
                             {4.0f * std::cos(static_cast<float>(i)), 0.5f, 4.0f * std::sin(static_cast<float>(i))});
        backend->SetOcclusion(voice, 0.5f, i % 2 ? 0.15f : 0.1f);
        backend->Play(voice);
    }
    backend->SetRoomReverb(0, PresetProperties(ReverbPreset::Hallway));
    backend->SetRoomReverb(1, PresetProperties(ReverbPreset::Room));
    backend->SetRoomGain(0, 0.6f);
    backend->SetRoomGain(1, 0.4f);
    backend->Update(0.0f);
    backend->Render(48000);
    constexpr int kFrames = 800;  // one 60 Hz frame
    long blocks = 0;
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(backend->Render(kFrames).data());
        ++blocks;
    }
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double heard = static_cast<double>(blocks) * kFrames / 48000.0;
    state.counters["realtime%"] = 100.0 * spent / heard;
}
BENCHMARK(MixerWithHrtfRoomsAndFilters)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
