#pragma once
// The typed publish/subscribe hub through which SDK modules talk.
//
//   Publish<E>(e)      delivers e synchronously to every current subscriber of exactly E, in
//                      subscription order; each gets its own copy. No subscriber list: no-op.
//   Subscribe<E>(s)    appends s to the list of E (no duplicate check: twice means called twice).
//   Unsubscribe<E>(s)  removes the first entry that is the same object as s; unknown: no-op.
//
// Re-entrancy: a handler may publish (depth-first: the nested delivery completes before the
// outer walk goes on). A handler that subscribes or unsubscribes for the event type being
// delivered makes the walk stop, after that handler returned, with
// engine::InvalidOperationException (collection modified); the list keeps the change. An
// exception from a handler ends the walk and reaches the publisher.
//
// Subscribers are not owned: a subscriber stays registered (and must stay alive) until it
// unsubscribes; SDK modules live for the process. Main thread only; no locks (one relaxed
// counter, shared by all aggregators, numbers their changes).
//
// Why the walk is in this header and not behind virtual calls: C++ has no virtual templates,
// and publishing is on the per-frame path, where it must not allocate and should cost about
// what a plain loop of virtual OnEvent calls costs (bench/Runtime). So the interface carries
// the subscriber table and the three operations as inline templates; EventAggregator
// (CoreModules) is the implementation the composition root builds.

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "Engine/Core/Exceptions.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/CoreInterfaces/SubscriberTable.h"
#include "Runtime/CoreInterfaces/TypeIdentity.h"

namespace dorvane::VantorGames::CoreInterfaces {

class IEventAggregator {
public:
    virtual ~IEventAggregator() = default;
    IEventAggregator(const IEventAggregator&) = delete;
    IEventAggregator& operator=(const IEventAggregator&) = delete;

    // 1.
    template <class TEvent>
    void Publish(const TEvent& eventToPublish) {
        ListCacheEntry& cache = listCache<TEvent>;
        // This aggregator's stamp: it filled the cache and nothing was subscribed or
        // unsubscribed since, so the entries and their count are still the list's. One compare,
        // and the walk's loads come from the cache, not through the list.
        if (cache.stamp == stamp_) [[likely]]
            return PublishTo(cache.first, cache.end, cache.version, eventToPublish);
        SubscriberTable::List* list = subscribers.Find(TypeIdentity::Of<TEvent>());
        if (list == nullptr) return;  // nobody ever subscribed: no effect
        cache = ListCacheEntry{stamp_, list->Data(), list->Data() + list->Size(), list->Version()};
        PublishTo(cache.first, cache.end, cache.version, eventToPublish);
    }

    // 2. `subscriber` must not be null (engine::ArgumentNullException).
    template <class TEvent>
    void Subscribe(ISubscriber<TEvent>* subscriber) {
        if (subscriber == nullptr) ThrowNullSubscriber();
        subscribers.FindOrCreate(TypeIdentity::Of<TEvent>()).Append(static_cast<void*>(subscriber));
        stamp_ = NextStamp();
    }

    // 3.
    template <class TEvent>
    void Unsubscribe(ISubscriber<TEvent>* subscriber) {
        SubscriberTable::List* list = subscribers.Find(TypeIdentity::Of<TEvent>());
        if (list != nullptr && list->RemoveFirst(static_cast<void*>(subscriber))) stamp_ = NextStamp();
    }

    // How many entries the list of TEvent has (0 when there is no list); for tests and tools.
    template <class TEvent>
    std::size_t SubscriberCount() const noexcept {
        const SubscriberTable::List* list = subscribers.Find(TypeIdentity::Of<TEvent>());
        return list == nullptr ? 0 : list->Size();
    }

    // Subscriptions over every event type; for soak runs and tools.
    std::size_t TotalSubscriberCount() const noexcept { return subscribers.EntryCount(); }

protected:
    IEventAggregator() = default;

    // Walks the entries [first, end) of TEvent's list at `version`. After each handler the
    // aggregator's stamp tells whether anything was subscribed or unsubscribed meanwhile; only
    // then is the list itself looked at: changed, the walk stops (a handler's subscribe may have
    // moved the entries); only another type's list changed, the walk goes on. A pointer pair
    // rather than an index and a count: one value less to keep across each handler's call.
    template <class TEvent>
    void PublishTo(void* const* first, void* const* end, std::uint64_t version, const TEvent& eventToPublish) {
        std::uint64_t stamp = stamp_;
        for (void* const* entry = first; entry != end; ++entry) {
            static_cast<ISubscriber<TEvent>*>(*entry)->OnEvent(eventToPublish);  // a copy each
            if (stamp_ != stamp) [[unlikely]]
                stamp = StampAfterChange(TypeIdentity::Of<TEvent>(), version);
        }
    }

    // From an event type identity to its versioned list of subscribers.
    SubscriberTable subscribers;

private:
    // Where the entries of TEvent's list were and how many, read by the aggregator whose
    // stamp is `stamp`: a publish of the same type on the same aggregator with nothing
    // subscribed or unsubscribed since skips the table probe and the list. Stamps are never
    // given twice (not even to an aggregator made where a destroyed one was), so a hit is
    // always this aggregator's current list; a miss probes once. Per thread, so aggregators on
    // different threads cannot see each other's lists.
    struct ListCacheEntry {
        std::uint64_t stamp;    // 0: none (stamps start at 1)
        void* const* first;     // the list's entries at `version`
        void* const* end;       // past its last entry
        std::uint64_t version;  // the list's Version() when `first` and `end` were read
    };
    template <class TEvent>
    static inline thread_local ListCacheEntry listCache{};

    // A new stamp for every aggregator made and every change of its subscriptions. Atomic only
    // so that aggregators of different threads never share one.
    static std::uint64_t NextStamp() noexcept {
        static std::atomic<std::uint64_t> last{0};
        return last.fetch_add(1, std::memory_order_relaxed) + 1;
    }

    std::uint64_t stamp_ = NextStamp();

    // After a handler changed some subscription during a walk of `type`'s list at `version`:
    // the list itself changed, the walk fails; else it goes on with the stamp returned.
    [[gnu::noinline, gnu::cold]] std::uint64_t StampAfterChange(TypeIdentity type, std::uint64_t version) const {
        if (subscribers.Find(type)->Version() != version) ThrowCollectionModified();
        return stamp_;
    }

    [[noreturn]] static void ThrowCollectionModified() {
        throw engine::InvalidOperationException("Collection was modified; enumeration operation may not execute.");
    }
    [[noreturn]] static void ThrowNullSubscriber() {
        throw engine::ArgumentNullException("Value cannot be null. (Parameter 'subscriber')");
    }
};

}  // namespace dorvane::VantorGames::CoreInterfaces
