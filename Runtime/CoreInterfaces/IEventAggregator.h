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
// unsubscribes; SDK modules live for the process. Main thread only; no locks, no atomics.
//
// Why the walk is in this header and not behind virtual calls: C++ has no virtual templates,
// and publishing is on the per-frame path, where it must not allocate and should cost about
// what a plain loop of virtual OnEvent calls costs (bench/Runtime). So the interface carries
// the subscriber table and the three operations as inline templates; EventAggregator
// (CoreModules) is the implementation the composition root builds.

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
        // The owner first: a list of another aggregator may be gone.
        if (cache.owner == id_) [[likely]] {
            const SubscriberTable::List& list = *cache.list;
            const std::uint64_t version = list.Version();
            // The same version: the list has not changed since the cache read where its entries
            // are and how many, so they are still that (reading them from the cache saves the
            // walk the loads before its first call).
            if (cache.version == version) [[likely]]
                return PublishTo(list, cache.entries, cache.count, version, eventToPublish);
        }
        SubscriberTable::List* list = subscribers.Find(TypeIdentity::Of<TEvent>());
        if (list == nullptr) return;  // nobody ever subscribed: no effect
        cache = ListCacheEntry{id_, list, list->Data(), list->Size(), list->Version()};  // lists stay
        PublishTo(*list, cache.entries, cache.count, cache.version, eventToPublish);
    }

    // 2. `subscriber` must not be null (engine::ArgumentNullException).
    template <class TEvent>
    void Subscribe(ISubscriber<TEvent>* subscriber) {
        if (subscriber == nullptr) ThrowNullSubscriber();
        subscribers.FindOrCreate(TypeIdentity::Of<TEvent>()).Append(static_cast<void*>(subscriber));
    }

    // 3.
    template <class TEvent>
    void Unsubscribe(ISubscriber<TEvent>* subscriber) {
        SubscriberTable::List* list = subscribers.Find(TypeIdentity::Of<TEvent>());
        if (list != nullptr) list->RemoveFirst(static_cast<void*>(subscriber));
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

    // Every change of the list bumps its version, so while the version holds, `entries` and
    // `count` are still the list's: the walk checks it after each handler, before the next entry is read
    // (a handler's subscribe may have moved them).
    template <class TEvent>
    static void PublishTo(const SubscriberTable::List& list, void* const* entries, std::size_t count,
                          std::uint64_t version, const TEvent& eventToPublish) {
        for (std::size_t i = 0; i < count; ++i) {
            static_cast<ISubscriber<TEvent>*>(entries[i])->OnEvent(eventToPublish);  // a copy each
            if (list.Version() != version) ThrowCollectionModified();
        }
    }

    // From an event type identity to its versioned list of subscribers.
    SubscriberTable subscribers;

private:
    // The last list found for TEvent, with the aggregator it belongs to and where its entries
    // were at which version: a publish of the same type on the same aggregator, the list
    // unchanged, skips the table probe. Lists are never removed and ids are
    // never reused, so a hit is always the right list; a miss probes once. Per thread, so
    // aggregators on different threads cannot see each other's lists.
    struct ListCacheEntry {
        std::uint64_t owner;  // 0: none (ids start at 1)
        SubscriberTable::List* list;
        void* const* entries;   // list->Data() at `version`
        std::size_t count;      // list->Size() at `version`
        std::uint64_t version;  // list->Version() when `entries` and `count` were read
    };
    template <class TEvent>
    static inline thread_local ListCacheEntry listCache{};

    static std::uint64_t NextId() noexcept {
        static std::uint64_t next = 0;  // main thread creates aggregators
        return ++next;
    }

    const std::uint64_t id_ = NextId();

    [[noreturn]] static void ThrowCollectionModified() {
        throw engine::InvalidOperationException("Collection was modified; enumeration operation may not execute.");
    }
    [[noreturn]] static void ThrowNullSubscriber() {
        throw engine::ArgumentNullException("Value cannot be null. (Parameter 'subscriber')");
    }
};

}  // namespace dorvane::VantorGames::CoreInterfaces
