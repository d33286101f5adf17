/*
 * Checks how Signal delivers emissions to its handlers and how a Connection ties a handler's life
 * to a scope. Handlers append to a local list or raise a counter, and the tests compare that
 * record once Emit returns, so a wrong order and an unwanted call both show. Several tests change
 * the handler list, or destroy the signal, from inside a running handler.
 */
#include "Engine/Core/Signal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace grell::testing {
namespace {

using engine::Connection;
using engine::Signal;

TEST(Signal, HandlersRunInConnectionOrderAndAConnectionDisconnectsWhenItGoes) {
    Signal<int> signal;
    std::vector<std::string> calls;
    Connection a = signal.Connect([&](int v) { calls.push_back("a" + std::to_string(v)); });
    {
        // b goes out of scope before the second Emit and takes its handler with it, so the record
        // holds b1 but no b2 and the count falls back to 1.
        Connection b = signal.Connect([&](int v) { calls.push_back("b" + std::to_string(v)); });
        signal.Emit(1);
    }
    signal.Emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2"}));
    EXPECT_EQ(signal.HandlerCount(), 1u);
    EXPECT_TRUE(a.Connected());

    // Moving a connection keeps the handler; the moved-from one no longer names it.
    Connection moved = std::move(a);
    EXPECT_FALSE(a.Connected());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
    EXPECT_TRUE(moved.Connected());
    moved.Disconnect();
    moved.Disconnect();
    EXPECT_TRUE(signal.Empty());
}

TEST(Signal, AConnectionMayOutliveItsSignal) {
    Connection connection;
    {
        Signal<> signal;
        connection = signal.Connect([] {});
        EXPECT_TRUE(connection.Connected());
    }
    EXPECT_FALSE(connection.Connected());
    connection.Disconnect();  // nothing left to do, and nothing breaks
}

// The rule: an emission calls the handlers in the list when it began that are still connected
// when their turn comes.
TEST(Signal, HandlersConnectedOrDisconnectedDuringAnEmission) {
    Signal<> signal;
    std::vector<std::string> calls;
    // Declared ahead of the handlers because the first lambda reaches them by reference while Emit
    // is running.
    Connection first, second, third, late;
    first = signal.Connect([&] {
        calls.push_back("first");
        first.Disconnect();   // itself, while it runs
        second.Disconnect();  // one not reached yet
        if (!late.Connected()) late = signal.Connect([&] { calls.push_back("late"); });
    });
    second = signal.Connect([&] { calls.push_back("second"); });
    third = signal.Connect([&] { calls.push_back("third"); });

    signal.Emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(signal.HandlerCount(), 2u);
    calls.clear();
    signal.Emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "late"}));
}

TEST(Signal, ANestedEmissionFollowsTheSameRule) {
    Signal<int> signal;
    std::vector<int> calls;
    Connection echo = signal.Connect([&](int depth) {
        calls.push_back(depth);
        if (depth < 2) signal.Emit(depth + 1);
    });
    Connection tail = signal.Connect([&](int depth) { calls.push_back(100 + depth); });
    signal.Emit(0);
    // Emit(0) records 0 and emits 1, which records 1 and emits 2. The innermost emission finishes
    // first, so tail adds 102, then 101 and 100 as the outer ones resume.
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 102, 101, 100}));
}

TEST(Signal, TheOwnerDestroyedDuringAnEmissionStopsIt) {
    struct Owner {
        Signal<> changed;
    };
    auto owner = std::make_unique<Owner>();
    int after = 0;
    // Resetting owner destroys the signal while its own handler is running, so Emit has to stop
    // without reading the signal again.
    Connection destroyer = owner->changed.Connect([&] { owner.reset(); });
    Connection later = owner->changed.Connect([&] { ++after; });
    owner->changed.Emit();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(later.Connected());
    later.Disconnect();
}

TEST(Signal, DisconnectAllDuringAnEmissionSkipsTheRest) {
    Signal<> signal;
    int rest = 0;
    Connection clear = signal.Connect([&] { signal.DisconnectAll(); });
    Connection other = signal.Connect([&] { ++rest; });
    signal.Emit();
    // The list is empty by now; this second emission shows that other was removed and not merely
    // skipped once.
    signal.Emit();
    EXPECT_EQ(rest, 0);
    EXPECT_FALSE(clear.Connected());
    EXPECT_TRUE(signal.Empty());
}

TEST(Signal, ACopiedSignalStartsWithoutHandlers) {
    Signal<> original;
    int calls = 0;
    Connection c = original.Connect([&] { ++calls; });
    // If the copy took the handlers along, copy.Emit() would raise calls to 1 before the original
    // had emitted.
    Signal<> copy = original;
    copy.Emit();
    EXPECT_EQ(calls, 0);
    original.Emit();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace grell::testing
