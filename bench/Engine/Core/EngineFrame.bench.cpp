// The engine's own cost per frame, and the cost of starting a routine.
// Goal: under 20 us per frame with 1,000 active components that override nothing, and no heap
// allocation per frame once running.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "Engine/Core/Engine.h"
#include "Engine/Core/GameObject.h"
#include "tests/Support/AllocationCounter.h"

namespace {

struct Idle : engine::Component {};
struct Busy : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

template <class C>
void FrameWithComponents(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < state.range(0); ++i) engine.CreateGameObject("Object")->AddComponent<C>();
    for (int i = 0; i < 10; ++i) engine.Tick();  // settle: Starts, lists compacted
    const std::size_t before = grell::testing::AllocationsSoFar();
    for (auto _ : state) engine.Tick();
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(grell::testing::AllocationsSoFar() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK_TEMPLATE(FrameWithComponents, Idle)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(FrameWithComponents, Busy)->Arg(1000)->Unit(benchmark::kMicrosecond);

engine::Routine OneFrame() { co_await engine::NextFrame(); }

void StartRoutine(benchmark::State& state) {
    engine::Engine engine;
    auto* owner = engine.CreateGameObject("Owner")->AddComponent<Idle>();
    int started = 0;
    for (auto _ : state) {
        owner->StartCoroutine(OneFrame());
        if (++started % 256 == 0) {
            state.PauseTiming();
            engine.Tick();  // let them finish so the list stays small
            engine.Tick();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(StartRoutine)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
