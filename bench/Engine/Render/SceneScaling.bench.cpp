// How load, unload and a frame grow with the number of objects (1k, 10k, 100k), headless:
// creating N idle objects, destroying them all at the end of one frame (goal: 100,000 in
// under 0.2 s), and a frame that collects N drawn boxes for the null renderer (goal: the time
// per object stays flat). The "us/object" counters show the curve directly.
// Figures and commands: bench/README.md.

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include "Engine/Core/Engine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/RenderSubsystem.h"

namespace {

struct Idle : engine::Component {};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// Microseconds per object of the timed part of the iterations.
double PerObject(const benchmark::State& state, double seconds) {
    return seconds * 1e6 / static_cast<double>(state.iterations()) / static_cast<double>(state.range(0));
}

void BM_LoadIdleObjects(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        engine::Engine engine;
        const auto start = Clock::now();
        for (int i = 0; i < state.range(0); ++i) engine.CreateGameObject("Object")->AddComponent<Idle>();
        engine.Tick();  // the first frame wakes and starts them
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["us/object"] = PerObject(state, total);
}
BENCHMARK(BM_LoadIdleObjects)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_UnloadIdleObjects(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        engine::Engine engine;
        for (int i = 0; i < state.range(0); ++i) engine.CreateGameObject("Object")->AddComponent<Idle>();
        engine.Tick();
        const auto start = Clock::now();
        for (const auto& object : engine.Objects()) engine.Destroy(object.get());
        engine.Tick();  // the destroys take effect at the end of the frame
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["us/object"] = PerObject(state, total);
}
BENCHMARK(BM_UnloadIdleObjects)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_FrameWithDrawnBoxes(benchmark::State& state) {
    engine::NullRenderBackend backend;
    engine::RenderSubsystem render(backend);
    engine::Engine engine;
    engine.AddSubsystem(&render);
    engine.CreateGameObject("Camera")->AddComponent<engine::Camera>();
    for (int i = 0; i < state.range(0); ++i) {
        auto* box = engine.CreateGameObject("Box");
        const int row = i / 100;  // rows of 100, 1 m apart
        box->transform().SetPosition({static_cast<float>(i % 100), 0.0f, 5.0f + static_cast<float>(row)});
        box->AddComponent<engine::MeshRenderer>()->SetPrimitive(engine::PrimitiveType::Box);
    }
    for (int i = 0; i < 3; ++i) engine.Tick();
    const auto start = Clock::now();
    for (auto _ : state) engine.Tick();
    state.counters["us/object"] = PerObject(state, Seconds(start));
    engine.RemoveSubsystem(&render);
}
BENCHMARK(BM_FrameWithDrawnBoxes)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
