// Cost of one audio frame in a steady scene: 16 looping 3D voices that move, a listener that
// turns, and a one-shot every few frames. "allocs/frame" counts heap allocations made inside
// the measured frames (counted by tests/Support/AllocationCounter.h); it should read 0.

#include "Engine/Audio/LoopbackAudioBackend.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "tests/Support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

namespace {

using namespace engine;

std::shared_ptr<const AudioClip> Tone(float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * 48000.0f));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::sin(0.0576f * static_cast<float>(i));
    return AudioClip::FromSamples("tone", std::move(samples), 1, 48000);
}

struct Scene {
    std::vector<AudioVoiceId> voices;
    std::shared_ptr<const AudioClip> loop = Tone(1.0f);
    std::shared_ptr<const AudioClip> step = Tone(0.1f);
    std::shared_ptr<AudioMixer> mixer = AudioMixer::Create("GameMixer");
    int frame = 0;

    explicit Scene(AudioBackend& backend) {
        mixer->ExposeVolume("MasterVolume", *mixer->Master());
        for (int i = 0; i < 16; ++i) {
            auto voice = backend.CreateVoice();
            backend.SetClip(voice, loop);
            backend.SetLoop(voice, true);
            backend.SetSpatialBlend(voice, 1.0f);
            backend.SetOutputGroup(voice, mixer->Master());
            backend.Play(voice);
            voices.push_back(voice);
        }
    }

    void Frame(AudioBackend& backend) {
        const float t = static_cast<float>(frame++) / 60.0f;
        backend.SetListenerTransform({std::sin(t), 1.7f, 0.0f}, {std::sin(t), 0.0f, -std::cos(t)}, {0.0f, 1.0f, 0.0f});
        for (std::size_t i = 0; i < voices.size(); ++i) {
            const float a = t + static_cast<float>(i);
            backend.SetPosition(voices[i], {10.0f * std::cos(a), 0.0f, 10.0f * std::sin(a)});
        }
        if (frame % 8 == 0) backend.PlayOneShot(voices[static_cast<std::size_t>(frame) % voices.size()], step, 0.7f);
        if (frame % 120 == 0) mixer->SetFloat("MasterVolume", frame % 240 == 0 ? 0.0f : -6.0f);
        backend.Update(1.0f / 60.0f);
    }
};

template <typename Render>
void RunFrames(benchmark::State& state, AudioBackend& backend, Render render) {
    Scene scene(backend);
    for (int i = 0; i < 600; ++i) {  // warm up: every clip uploaded, buffers sized, pool cycled
        scene.Frame(backend);
        render();
    }
    const std::size_t before = grell::testing::AllocationsSoFar();
    long frames = 0;
    for (auto _ : state) {
        scene.Frame(backend);
        render();
        ++frames;
    }
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(grell::testing::AllocationsSoFar() - before) / static_cast<double>(frames));
}

void NullBackendFrame(benchmark::State& state) {
    NullAudioBackend backend;
    RunFrames(state, backend, [] {});
}
BENCHMARK(NullBackendFrame);

// Includes mixing one 60 Hz frame (800 stereo frames) of all voices in OpenAL Soft.
void LoopbackBackendFrame(benchmark::State& state) {
    auto backend = LoopbackAudioBackend::Open(48000);
    if (!backend) {
        state.SkipWithError("OpenAL loopback is not available");
        return;
    }
    RunFrames(state, *backend, [&] { benchmark::DoNotOptimize(backend->Render(800).data()); });
}
BENCHMARK(LoopbackBackendFrame);

}  // namespace

BENCHMARK_MAIN();
