// The event aggregator: order, duplicates, identity-based unsubscribe, depth-first
// nested delivery, the "collection modified" guard and errors from handlers. A probe records
// every call into a shared journal, so tests compare whole call orders.

#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AdsMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/TimeMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"
#include "tests/Support/AllocationCounter.h"

namespace CI = dorvane::VantorGames::CoreInterfaces;
namespace CM = dorvane::VantorGames::CoreModules;

namespace {

struct Ping {
    int value;
};
struct Pong {
    int value;
};
// A record with a writable field, to show each subscriber gets its own copy.
struct Mutable {
    int value;
};

using Journal = std::vector<std::string>;

// Subscribes to Ping and Pong; records "<name>:<Type>(<value>)" and runs an optional action.
class Probe final : public CI::ISubscriber<Ping>, public CI::ISubscriber<Pong> {
public:
    Probe(std::string givenName, Journal& givenJournal) : name(std::move(givenName)), journal(givenJournal) {}

    void OnEvent(Ping e) override {
        journal.push_back(name + ":Ping(" + std::to_string(e.value) + ")");
        if (onPing) onPing(e);
    }
    void OnEvent(Pong e) override {
        journal.push_back(name + ":Pong(" + std::to_string(e.value) + ")");
        if (onPong) onPong(e);
    }

    std::string name;
    Journal& journal;
    std::function<void(Ping)> onPing;
    std::function<void(Pong)> onPong;
};

class MutatingSubscriber final : public CI::ISubscriber<Mutable> {
public:
    void OnEvent(Mutable e) override {
        seen.push_back(e.value);
        e.value = 99;  // changes this subscriber's copy only
    }
    std::vector<int> seen;
};

class AggregatorTest : public ::testing::Test {
protected:
    CM::EventAggregator aggregator;
    CI::IEventAggregator& hub = aggregator;  // modules see the interface
    Journal journal;
    Probe a{"a", journal};
    Probe b{"b", journal};
    Probe c{"c", journal};
};

}  // namespace

TEST_F(AggregatorTest, PublishingATypeNobodySubscribedHasNoEffect) {
    hub.Publish(Ping{1});
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(hub.SubscriberCount<Ping>(), 0u);
}

TEST_F(AggregatorTest, PublishingATypeWhoseListWasEmptiedHasNoEffect) {
    hub.Subscribe<Ping>(&a);
    hub.Unsubscribe<Ping>(&a);
    hub.Publish(Ping{1});
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(hub.SubscriberCount<Ping>(), 0u);
}

TEST_F(AggregatorTest, DeliversInSubscriptionOrder) {
    hub.Subscribe<Ping>(&b);
    hub.Subscribe<Ping>(&a);
    hub.Subscribe<Ping>(&c);
    hub.Publish(Ping{7});
    EXPECT_EQ(journal, (Journal{"b:Ping(7)", "a:Ping(7)", "c:Ping(7)"}));
}

TEST_F(AggregatorTest, OnlySubscribersOfTheExactTypeAreCalled) {
    hub.Subscribe<Ping>(&a);
    hub.Subscribe<Pong>(&b);
    hub.Publish(Pong{2});
    EXPECT_EQ(journal, (Journal{"b:Pong(2)"}));
}

TEST_F(AggregatorTest, ASubscriberSubscribedTwiceIsCalledTwice) {
    hub.Subscribe<Ping>(&a);
    hub.Subscribe<Ping>(&a);
    hub.Publish(Ping{1});
    EXPECT_EQ(journal, (Journal{"a:Ping(1)", "a:Ping(1)"}));
}

TEST_F(AggregatorTest, UnsubscribeRemovesOnlyTheFirstOfTwoIdenticalEntries) {
    hub.Subscribe<Ping>(&a);
    hub.Subscribe<Ping>(&b);
    hub.Subscribe<Ping>(&a);
    hub.Unsubscribe<Ping>(&a);
    hub.Publish(Ping{3});
    EXPECT_EQ(journal, (Journal{"b:Ping(3)", "a:Ping(3)"}));
}

TEST_F(AggregatorTest, UnsubscribingAnUnknownSubscriberOrTypeHasNoEffect) {
    hub.Unsubscribe<Ping>(&a);  // no list at all
    hub.Subscribe<Ping>(&a);
    hub.Unsubscribe<Ping>(&b);  // not in the list
    hub.Unsubscribe<Pong>(&a);  // other type, no list
    hub.Publish(Ping{4});
    EXPECT_EQ(journal, (Journal{"a:Ping(4)"}));
}

TEST_F(AggregatorTest, ANestedPublishIsDeliveredCompletelyBeforeTheOuterWalkGoesOn) {
    hub.Subscribe<Ping>(&a);
    hub.Subscribe<Ping>(&b);
    hub.Subscribe<Pong>(&c);
    hub.Subscribe<Pong>(&b);
    a.onPing = [&](Ping e) { hub.Publish(Pong{e.value * 10}); };
    hub.Publish(Ping{1});
    EXPECT_EQ(journal, (Journal{"a:Ping(1)", "c:Pong(10)", "b:Pong(10)", "b:Ping(1)"}));
}

TEST_F(AggregatorTest, ANestedPublishOfTheSameTypeIsAllowed) {
    hub.Subscribe<Ping>(&a);
    hub.Subscribe<Ping>(&b);
    a.onPing = [&](Ping e) {
        if (e.value > 0) hub.Publish(Ping{e.value - 1});
    };
    hub.Publish(Ping{1});
    EXPECT_EQ(journal, (Journal{"a:Ping(1)", "a:Ping(0)", "b:Ping(0)", "b:Ping(1)"}));
}

TEST_F(AggregatorTest, SubscribingDuringDeliveryStopsTheWalkAfterThatHandler) {
    hub.Subscribe<Ping>(&a);
    hub.Subscribe<Ping>(&b);
    hub.Subscribe<Ping>(&c);
    b.onPing = [&](Ping) { hub.Subscribe<Ping>(&a); };
    try {
        hub.Publish(Ping{5});
        FAIL() << "expected the collection-modified error";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Collection was modified; enumeration operation may not execute.");
    }
    EXPECT_EQ(journal, (Journal{"a:Ping(5)", "b:Ping(5)"}));  // c is not called
    EXPECT_EQ(hub.SubscriberCount<Ping>(), 4u);               // the list keeps the change
}

TEST_F(AggregatorTest, UnsubscribingDuringDeliveryStopsTheWalkAfterThatHandler) {
    hub.Subscribe<Ping>(&a);
    hub.Subscribe<Ping>(&b);
    hub.Subscribe<Ping>(&c);
    a.onPing = [&](Ping) { hub.Unsubscribe<Ping>(&a); };
    EXPECT_THROW(hub.Publish(Ping{6}), engine::InvalidOperationException);
    EXPECT_EQ(journal, (Journal{"a:Ping(6)"}));
    EXPECT_EQ(hub.SubscriberCount<Ping>(), 2u);
    // The next delivery walks the changed list normally.
    journal.clear();
    hub.Publish(Ping{7});
    EXPECT_EQ(journal, (Journal{"b:Ping(7)", "c:Ping(7)"}));
}

TEST_F(AggregatorTest, AChangeByTheLastHandlerStillFailsTheDelivery) {
    hub.Subscribe<Ping>(&a);
    a.onPing = [&](Ping) { hub.Subscribe<Ping>(&b); };
    EXPECT_THROW(hub.Publish(Ping{1}), engine::InvalidOperationException);
    EXPECT_EQ(journal, (Journal{"a:Ping(1)"}));
}

TEST_F(AggregatorTest, AnUnsubscribeThatRemovesNothingIsNoChange) {
    hub.Subscribe<Ping>(&a);
    hub.Subscribe<Ping>(&b);
    a.onPing = [&](Ping) { hub.Unsubscribe<Ping>(&c); };
    EXPECT_NO_THROW(hub.Publish(Ping{1}));
    EXPECT_EQ(journal, (Journal{"a:Ping(1)", "b:Ping(1)"}));
}

TEST_F(AggregatorTest, ChangingAnotherTypesListDuringDeliveryIsAllowed) {
    hub.Subscribe<Ping>(&a);
    hub.Subscribe<Ping>(&b);
    a.onPing = [&](Ping) { hub.Subscribe<Pong>(&c); };
    EXPECT_NO_THROW(hub.Publish(Ping{1}));
    EXPECT_EQ(journal, (Journal{"a:Ping(1)", "b:Ping(1)"}));
    EXPECT_EQ(hub.SubscriberCount<Pong>(), 1u);
}

// The walk goes on past a handler that changed only another type's list; a later change of
// its own list must still stop it.
TEST_F(AggregatorTest, AChangeOfTheOwnListAfterAnotherTypesChangeStillStopsTheWalk) {
    hub.Subscribe<Ping>(&a);
    hub.Subscribe<Ping>(&b);
    hub.Subscribe<Ping>(&c);
    a.onPing = [&](Ping) { hub.Subscribe<Pong>(&a); };
    b.onPing = [&](Ping) { hub.Unsubscribe<Ping>(&a); };
    EXPECT_THROW(hub.Publish(Ping{1}), engine::InvalidOperationException);
    EXPECT_EQ(journal, (Journal{"a:Ping(1)", "b:Ping(1)"}));  // c is not called
}

// A nested publish of the same type after the list changed reads the changed list afresh; the
// outer walk, still on the old entries, must fail all the same when its handler returns.
TEST_F(AggregatorTest, ANestedPublishAfterTheOuterListChangedStillFailsTheOuterDelivery) {
    hub.Subscribe<Ping>(&a);
    hub.Subscribe<Ping>(&b);
    a.onPing = [&](Ping e) {
        if (e.value != 1) return;
        hub.Subscribe<Ping>(&c);
        hub.Publish(Ping{2});
    };
    EXPECT_THROW(hub.Publish(Ping{1}), engine::InvalidOperationException);
    EXPECT_EQ(journal, (Journal{"a:Ping(1)", "a:Ping(2)", "b:Ping(2)", "c:Ping(2)"}));
    journal.clear();
    hub.Publish(Ping{3});  // and the next delivery walks the whole list
    EXPECT_EQ(journal, (Journal{"a:Ping(3)", "b:Ping(3)", "c:Ping(3)"}));
}

// Publishing remembers a type's list per thread; an aggregator made in the very storage of a
// destroyed one must not be taken for it (its lists are gone).
TEST_F(AggregatorTest, AnAggregatorMadeWhereADestroyedOneWasHasNoneOfItsSubscribers) {
    alignas(CM::EventAggregator) unsigned char storage[sizeof(CM::EventAggregator)];
    auto* first = new (storage) CM::EventAggregator();
    first->Subscribe<Ping>(&a);
    first->Publish(Ping{1});
    first->~EventAggregator();
    auto* second = new (storage) CM::EventAggregator();
    second->Publish(Ping{2});
    second->Subscribe<Ping>(&b);
    second->Publish(Ping{3});
    second->~EventAggregator();
    EXPECT_EQ(journal, (Journal{"a:Ping(1)", "b:Ping(3)"}));
}

TEST_F(AggregatorTest, ANestedChangeOfTheOuterTypeFailsTheOuterDelivery) {
    // a (Ping) publishes Pong; c (Pong) subscribes to Ping: the inner walk is fine, the outer
    // one sees its list changed when a returns.
    hub.Subscribe<Ping>(&a);
    hub.Subscribe<Ping>(&b);
    hub.Subscribe<Pong>(&c);
    a.onPing = [&](Ping) { hub.Publish(Pong{0}); };
    c.onPong = [&](Pong) { hub.Subscribe<Ping>(&c); };
    EXPECT_THROW(hub.Publish(Ping{1}), engine::InvalidOperationException);
    EXPECT_EQ(journal, (Journal{"a:Ping(1)", "c:Pong(0)"}));
}

TEST_F(AggregatorTest, AnErrorFromAHandlerEndsTheWalkAndReachesThePublisher) {
    hub.Subscribe<Ping>(&a);
    hub.Subscribe<Ping>(&b);
    a.onPing = [](Ping) { throw std::runtime_error("handler failed"); };
    EXPECT_THROW(hub.Publish(Ping{1}), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"a:Ping(1)"}));
    // The aggregator is unchanged.
    a.onPing = nullptr;
    journal.clear();
    hub.Publish(Ping{2});
    EXPECT_EQ(journal, (Journal{"a:Ping(2)", "b:Ping(2)"}));
}

TEST_F(AggregatorTest, EachSubscriberGetsItsOwnCopy) {
    MutatingSubscriber first;
    MutatingSubscriber second;
    hub.Subscribe<Mutable>(&first);
    hub.Subscribe<Mutable>(&second);
    const Mutable original{5};
    hub.Publish(original);
    EXPECT_EQ(first.seen, (std::vector<int>{5}));
    EXPECT_EQ(second.seen, (std::vector<int>{5}));
    EXPECT_EQ(original.value, 5);
}

TEST_F(AggregatorTest, ALongListKeepsItsOrderThroughRemovals) {
    // Longer than the entries a list keeps inline, so the list moves to the heap on the way.
    std::vector<std::unique_ptr<Probe>> probes;
    for (int n = 0; n < 12; ++n) {
        probes.push_back(std::make_unique<Probe>("p" + std::to_string(n), journal));
        hub.Subscribe<Ping>(probes.back().get());
    }
    hub.Subscribe<Ping>(probes[3].get());  // a second entry for p3, at the end
    hub.Unsubscribe<Ping>(probes[0].get());
    hub.Unsubscribe<Ping>(probes[3].get());  // the first p3 only
    hub.Unsubscribe<Ping>(probes[11].get());
    hub.Publish(Ping{1});
    EXPECT_EQ(journal, (Journal{"p1:Ping(1)", "p2:Ping(1)", "p4:Ping(1)", "p5:Ping(1)", "p6:Ping(1)", "p7:Ping(1)",
                                "p8:Ping(1)", "p9:Ping(1)", "p10:Ping(1)", "p3:Ping(1)"}));
    EXPECT_EQ(hub.SubscriberCount<Ping>(), 10u);
}

TEST_F(AggregatorTest, ASubscribeThatMovesTheListDuringDeliveryStillStopsTheWalk) {
    std::vector<std::unique_ptr<Probe>> probes;
    for (std::size_t n = 0; n < CI::SubscriberTable::List::kLocal; ++n) {
        probes.push_back(std::make_unique<Probe>("p" + std::to_string(n), journal));
        hub.Subscribe<Ping>(probes.back().get());
    }
    probes[0]->onPing = [&](Ping) { hub.Subscribe<Ping>(&a); };  // the list outgrows its inline entries
    EXPECT_THROW(hub.Publish(Ping{1}), engine::InvalidOperationException);
    EXPECT_EQ(journal, (Journal{"p0:Ping(1)"}));
    probes[0]->onPing = nullptr;
    journal.clear();
    hub.Publish(Ping{2});
    EXPECT_EQ(journal.size(), CI::SubscriberTable::List::kLocal + 1);
    EXPECT_EQ(journal.back(), "a:Ping(2)");
}

// Publishing remembers where a type's subscribers were: every change between two publishes
// must reach the next one, whether it adds, removes, or moves the list to the heap.
TEST_F(AggregatorTest, EveryChangeBetweenPublishesReachesTheNextPublish) {
    hub.Subscribe<Ping>(&a);
    hub.Publish(Ping{1});
    hub.Subscribe<Ping>(&b);
    hub.Publish(Ping{2});
    hub.Unsubscribe<Ping>(&a);
    hub.Publish(Ping{3});
    EXPECT_EQ(journal, (Journal{"a:Ping(1)", "a:Ping(2)", "b:Ping(2)", "b:Ping(3)"}));

    journal.clear();
    std::vector<std::unique_ptr<Probe>> probes;
    for (std::size_t n = 0; n < CI::SubscriberTable::List::kLocal; ++n) {
        probes.push_back(std::make_unique<Probe>("p" + std::to_string(n), journal));
        hub.Subscribe<Ping>(probes.back().get());
    }
    hub.Publish(Ping{4});  // one more than the list keeps inline: on the heap now
    EXPECT_EQ(journal.size(), CI::SubscriberTable::List::kLocal + 1);
    EXPECT_EQ(journal.front(), "b:Ping(4)");
    EXPECT_EQ(journal.back(), "p" + std::to_string(CI::SubscriberTable::List::kLocal - 1) + ":Ping(4)");

    journal.clear();
    hub.Unsubscribe<Ping>(&b);
    for (const auto& probe : probes) hub.Unsubscribe<Ping>(probe.get());
    hub.Publish(Ping{5});
    hub.Subscribe<Ping>(&c);
    hub.Publish(Ping{6});
    EXPECT_EQ(journal, (Journal{"c:Ping(6)"}));
}

TEST_F(AggregatorTest, AggregatorsDoNotShareLists) {
    CM::EventAggregator other;
    hub.Subscribe<Ping>(&a);
    other.Subscribe<Ping>(&b);
    hub.Publish(Ping{1});
    other.Publish(Ping{2});
    hub.Publish(Ping{3});
    {
        CM::EventAggregator empty;
        empty.Publish(Ping{4});  // no list there
    }
    EXPECT_EQ(journal, (Journal{"a:Ping(1)", "b:Ping(2)", "a:Ping(3)"}));
}

TEST_F(AggregatorTest, SubscribingNullIsRefused) {
    EXPECT_THROW(hub.Subscribe<Ping>(nullptr), engine::ArgumentNullException);
    EXPECT_EQ(hub.SubscriberCount<Ping>(), 0u);
}

namespace {
template <int N>
struct Numbered {
    int value;
};
template <int N>
class NumberedSubscriber final : public CI::ISubscriber<Numbered<N>> {
public:
    void OnEvent(Numbered<N> e) override { received += e.value; }
    int received = 0;
};
template <int... N>
void SubscribeAndPublishEach(CI::IEventAggregator& hub, std::integer_sequence<int, N...>) {
    std::tuple<NumberedSubscriber<N>...> subscribers;
    (hub.Subscribe<Numbered<N>>(&std::get<NumberedSubscriber<N>>(subscribers)), ...);
    (hub.Publish(Numbered<N>{N + 1}), ...);
    EXPECT_TRUE(((std::get<NumberedSubscriber<N>>(subscribers).received == N + 1) && ...));
    (hub.Unsubscribe<Numbered<N>>(&std::get<NumberedSubscriber<N>>(subscribers)), ...);
}
}  // namespace

TEST_F(AggregatorTest, KeepsManyEventTypesApart) {
    SubscribeAndPublishEach(hub, std::make_integer_sequence<int, 100>());
}

TEST_F(AggregatorTest, PublishingASmallRecordAllocatesNothing) {
    // Plain handlers, so only the aggregator's own work is counted.
    class Counter final : public CI::ISubscriber<CM::AdsMasterEvent>, public CI::ISubscriber<CM::TimeMasterEvent> {
    public:
        void OnEvent(CM::AdsMasterEvent e) override { sum += e.warningSeconds; }
        void OnEvent(CM::TimeMasterEvent e) override { sum += static_cast<int>(e.scale); }
        int sum = 0;
    } counter;
    for (int i = 0; i < 4; ++i) hub.Subscribe<CM::AdsMasterEvent>(&counter);
    hub.Subscribe<CM::TimeMasterEvent>(&counter);

    grell::testing::AllocationCounter allocations;
    for (int i = 0; i < 100; ++i) {
        hub.Publish(CM::AdsMasterEvent::InvokeCountdown(1, 2));
        hub.Publish(CM::TimeMasterEvent(1.0f));
        hub.Publish(CM::PauseSharedEvent(CI::EventSource::ApplicationFocus, true));  // no list
    }
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(counter.sum, 100 * 4 + 100);
}

TEST_F(AggregatorTest, TotalSubscriberCountSumsEveryTypeAndFollowsUnsubscribes) {
    EXPECT_EQ(hub.TotalSubscriberCount(), 0u);
    hub.Subscribe<Ping>(&a);
    hub.Subscribe<Ping>(&a);  // a duplicate counts twice: it is called twice
    hub.Subscribe<Pong>(&b);
    EXPECT_EQ(hub.TotalSubscriberCount(), 3u);
    hub.Unsubscribe<Ping>(&a);
    hub.Unsubscribe<Pong>(&c);  // not subscribed: nothing changes
    EXPECT_EQ(hub.TotalSubscriberCount(), 2u);
}
