#pragma once
// The event aggregator's storage: from an event type to its ordered, versioned list
// of subscribers. An open-addressing table keyed by TypeIdentity, so the lookup on the publish
// path is one multiply, one probe and one compare, with no allocation.
//
// A list is created by the first subscription for its type and never removed; lists live in
// their own allocations, so a pointer to one stays valid while the table grows (a handler may
// subscribe for a new type while an outer delivery walks another list).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/CoreInterfaces/TypeIdentity.h"

namespace dorvane::VantorGames::CoreInterfaces {

class SubscriberTable {
public:
    // An ordered list of type-erased `ISubscriber<E>*` of the key's event type E. The first
    // kLocal entries live inside the list itself (no separate allocation to chase on the
    // publish path); a longer list moves to the heap once and stays there.
    class alignas(64) List {
    public:
        static constexpr std::size_t kLocal = 5;  // data, version, size and 5 entries: one cache line

        List() = default;
        List(const List&) = delete;  // data_ may point into the list itself
        List& operator=(const List&) = delete;

        // Incremented by every Append and by every RemoveFirst that removed an entry.
        std::uint64_t Version() const noexcept { return version_; }
        std::size_t Size() const noexcept { return size_; }
        void* const* Data() const noexcept { return data_; }

        void Append(void* entry) {
            if (data_ == local_ && size_ < kLocal) {
                local_[size_] = entry;
            } else {
                if (data_ == local_) heap_.assign(local_, local_ + kLocal);  // outgrown: move once
                heap_.push_back(entry);
                data_ = heap_.data();  // push_back may have moved the entries
            }
            ++size_;
            ++version_;
        }

        // Removes the first entry equal to `entry`; false when there is none.
        bool RemoveFirst(const void* entry) noexcept {
            for (std::size_t i = 0; i < size_; ++i) {
                if (data_[i] != entry) continue;
                for (std::size_t j = i + 1; j < size_; ++j) data_[j - 1] = data_[j];
                --size_;
                if (data_ != local_) heap_.pop_back();
                ++version_;
                return true;
            }
            return false;
        }

    private:
        // The entries: local_ until the list first outgrows it, then heap_'s storage. A pointer
        // rather than a flag, so the publish path reads it without a branch.
        void** data_ = local_;
        std::uint64_t version_ = 0;
        std::size_t size_ = 0;
        void* local_[kLocal] = {};
        std::vector<void*> heap_;
    };

    SubscriberTable() : slots_(kInitialSlots), mask_(kInitialSlots - 1) {}
    SubscriberTable(const SubscriberTable&) = delete;
    SubscriberTable& operator=(const SubscriberTable&) = delete;

    // The list of `type`, or null when nobody ever subscribed to it.
    List* Find(TypeIdentity type) const noexcept {
        const Slot* slots = slots_.data();
        for (std::size_t i = type.Hash() & mask_;; i = (i + 1) & mask_) {
            const Slot& slot = slots[i];
            if (slot.key == type.Key()) return slot.list;
            if (slot.key == nullptr) return nullptr;
        }
    }

    // The list of `type`, created empty when there is none yet.
    List& FindOrCreate(TypeIdentity type) {
        if (List* list = Find(type)) return *list;
        if ((lists_.size() + 1) * 2 > slots_.size()) Grow();
        lists_.push_back(std::make_unique<List>());
        Insert(slots_, type.Key(), type.Hash(), lists_.back().get());
        keys_.push_back({type.Key(), type.Hash()});
        return *lists_.back();
    }

    std::size_t TypeCount() const noexcept { return lists_.size(); }
    // Entries over all lists (a soak run watches it for subscribers that are never removed).
    std::size_t EntryCount() const noexcept {
        std::size_t entries = 0;
        for (const auto& list : lists_) entries += list->Size();
        return entries;
    }

private:
    static constexpr std::size_t kInitialSlots = 64;  // power of two; the SDK has ~20 event types

    struct Slot {
        const void* key = nullptr;
        List* list = nullptr;
    };
    struct KeyRecord {
        const void* key;
        std::size_t hash;
    };

    static void Insert(std::vector<Slot>& slots, const void* key, std::size_t hash, List* list) {
        const std::size_t mask = slots.size() - 1;
        std::size_t i = hash & mask;
        while (slots[i].key != nullptr) i = (i + 1) & mask;
        slots[i] = Slot{key, list};
    }

    void Grow() {
        std::vector<Slot> grown(slots_.size() * 2);
        for (std::size_t n = 0; n < lists_.size(); ++n) Insert(grown, keys_[n].key, keys_[n].hash, lists_[n].get());
        slots_.swap(grown);
        mask_ = slots_.size() - 1;
    }

    std::vector<Slot> slots_;
    std::size_t mask_;                          // slots_.size() - 1
    std::vector<std::unique_ptr<List>> lists_;  // owns the lists, in creation order
    std::vector<KeyRecord> keys_;               // the key of lists_[n], for rehashing
};

}  // namespace dorvane::VantorGames::CoreInterfaces
