// Publishing one small record (AdsMasterEvent, 16 bytes) to 1, 4 and 16 subscribers:
//
//   BM_Aggregator      IEventAggregator::Publish, as modules call it (through the interface)
//   BM_VirtualLoop     a plain loop of virtual OnEvent calls over the same subscribers
//   BM_Signals2        Boost.Signals2 with one slot per subscriber calling the same OnEvent
//
// each with handlers the compiler can inline behind a vtable check (Subscriber, the harshest
// case for the aggregator) and with handlers behind a real call (OpaqueSubscriber). Each run
// reports allocs/publish, counted by the replaced global operator new (tests/Support/
// AllocationCounter.h). Goals: no allocation,
// within 1.5x of the virtual loop, at least 4x faster than Boost.Signals2.
//
// Measured (GCC 12, RelWithDebInfo, one pinned core of an idle 15-core Xeon VM, median of 20
// interleaved repetitions; ns per publish):
//
//                         aggregator   virtual loop   Signals2   agg/loop   Signals2/agg
//   inlined  handler  1      3.8          3.4           70        1.1x        19x
//                     4     10.3          8.9          119        1.2x        12x
//                    16     37.6         29.8          370        1.3x        10x
//   real-call handler 1      3.7          3.5           70        1.1x        19x
//                     4     10.0          8.9          116        1.1x        12x
//                    16     34.9         29.8          357        1.2x        10x
//   no subscriber list       2.7
//   allocations per publish: 0 everywhere
//   one subscriber with the other 14 cores kept busy: 1.1-1.3x of the loop
//
// The same binary, run again later that day on other cores: one subscriber 1.2-1.4x (4.1-5.0
// against 3.5-3.6 ns), 4 subscribers 1.2x, 16 subscribers 1.1-1.3x, Signals2 15-20x slower
// for one subscriber; the code of the walk was the same instruction for instruction, so the
// spread is the machine's.
//
// The aggregator's own cost is fixed per publish (the cached entries of the type: one stamp
// compare and two thread-local loads, no branch on where the entries live) plus one stamp
// compare per handler, which is what finds a walk whose list a handler changed. How much of it shows
// depends on the machine: a run on another, busy machine, where the one-subscriber loop took
// 1.9 ns, measured the aggregator at 1.7-1.9x for one subscriber and 1.0-1.3x from 4 on.
//
// With one neighbouring core kept busy: bench/Runtime/loaded_ratio.sh (figures in bench/README.md).
//
// Run: build/default/bench/Runtime/grell_sdk_event_aggregator_bench
//        --benchmark_repetitions=20 --benchmark_enable_random_interleaving=true

#include <benchmark/benchmark.h>

#include <boost/signals2.hpp>

#include <cstdlib>
#include <memory>
#include <vector>

#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AdsMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AudioMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/PrefsMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/RootMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/TimeMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"
#include "tests/Support/AllocationCounter.h"

namespace {

namespace CI = dorvane::VantorGames::CoreInterfaces;
namespace CM = dorvane::VantorGames::CoreModules;
using Event = CM::AdsMasterEvent;

// Does a little real work with its copy, like a handler that records a state change. The
// compiler sees every subscriber is of this class and inlines OnEvent behind a vtable check in
// both the aggregator's walk and the plain loop: the harshest case for the aggregator, whose
// own overhead is then all that is measured.
class Subscriber : public CI::ISubscriber<Event> {
public:
    void OnEvent(Event e) override { sum += e.warningSeconds + e.pauseSeconds; }
    long long sum = 0;
};

// The same work behind a real call, as SDK modules (the pause control, the overlay) are.
class OpaqueSubscriber final : public Subscriber {
public:
    [[gnu::noinline]] void OnEvent(Event e) override {
        sum += e.warningSeconds + e.pauseSeconds;
        benchmark::ClobberMemory();
    }
};

// Subscribed to other record types, so the table holds several types as in the SDK.
class Other final : public CI::ISubscriber<CM::TimeMasterEvent>,
                    public CI::ISubscriber<CM::AudioMasterEvent>,
                    public CI::ISubscriber<CM::PauseSharedEvent>,
                    public CI::ISubscriber<CM::RootMasterEvent> {
public:
    void OnEvent(CM::TimeMasterEvent) override {}
    void OnEvent(CM::AudioMasterEvent) override {}
    void OnEvent(CM::PauseSharedEvent) override {}
    void OnEvent(CM::RootMasterEvent) override {}
};

template <class S>
struct Fixture {
    explicit Fixture(int count) : subscribers(static_cast<std::size_t>(count)) {
        for (S& s : subscribers) {
            pointers.push_back(&s);
            aggregator->Subscribe<Event>(&s);
            signal.connect([&s](const Event& e) { s.OnEvent(e); });
        }
        aggregator->Subscribe<CM::TimeMasterEvent>(&other);
        aggregator->Subscribe<CM::AudioMasterEvent>(&other);
        aggregator->Subscribe<CM::PauseSharedEvent>(&other);
        aggregator->Subscribe<CM::RootMasterEvent>(&other);
    }
    std::vector<S> subscribers;
    std::vector<CI::ISubscriber<Event>*> pointers;
    Other other;
    std::shared_ptr<CI::IEventAggregator> aggregator = std::make_shared<CM::EventAggregator>();
    boost::signals2::signal<void(const Event&)> signal;
};

template <class S, class Publish>
void Run(benchmark::State& state, Publish publish) {
    Fixture<S> fixture(static_cast<int>(state.range(0)));
    int warningSeconds = 3;
    const std::size_t before = grell::testing::AllocationsSoFar();
    for (auto _ : state) {
        benchmark::DoNotOptimize(warningSeconds);  // the record is not a compile-time constant
        publish(fixture, Event::InvokeCountdown(warningSeconds, 2));
        benchmark::ClobberMemory();
    }
    state.counters["allocs/publish"] = benchmark::Counter(
        static_cast<double>(grell::testing::AllocationsSoFar() - before) / static_cast<double>(state.iterations()));
    long long total = 0;
    for (const S& s : fixture.subscribers) total += s.sum;
    benchmark::DoNotOptimize(total);
}

template <class S>
void BM_Aggregator(benchmark::State& state) {
    Run<S>(state, [](Fixture<S>& f, const Event& e) { f.aggregator->Publish(e); });
}
template <class S>
void BM_VirtualLoop(benchmark::State& state) {
    Run<S>(state, [](Fixture<S>& f, const Event& e) {
        for (CI::ISubscriber<Event>* s : f.pointers) s->OnEvent(e);
    });
}
template <class S>
void BM_Signals2(benchmark::State& state) {
    Run<S>(state, [](Fixture<S>& f, const Event& e) { f.signal(e); });
}
// Publishing a type nobody subscribed to: the lookup alone.
void BM_AggregatorNoSubscribers(benchmark::State& state) {
    Run<Subscriber>(state, [](Fixture<Subscriber>& f, const Event&) {
        f.aggregator->Publish(CM::PrefsMasterEvent::writePrefsSuccess);
    });
}

}  // namespace

BENCHMARK(BM_Aggregator<Subscriber>)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_VirtualLoop<Subscriber>)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_Signals2<Subscriber>)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_Aggregator<OpaqueSubscriber>)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_VirtualLoop<OpaqueSubscriber>)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_Signals2<OpaqueSubscriber>)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_AggregatorNoSubscribers)->Arg(1);

BENCHMARK_MAIN();
