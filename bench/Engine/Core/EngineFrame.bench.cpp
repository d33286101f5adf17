// The engine's own cost per frame, and the cost of starting a routine.
// Goal: under 20 us per frame with 1,000 active components that override nothing, and no heap
// allocation per frame once running.
#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "Engine/Core/Engine.h"
#include "Engine/Core/GameObject.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// GCC cannot see that these pair with the operator new above.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
    long before = allocations.load();
    for (auto _ : state) engine.Tick();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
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
