#pragma once
// A subscription that ends when its object goes, beside IEventAggregator's Subscribe and
// Unsubscribe (which it calls):
//
//   class Hud : public ISubscriber<PauseMasterEvent> {
//       Subscription pauses = Subscription::To<PauseMasterEvent>(aggregator, this);
//   };
//
// Move-only; moving hands the subscription over, Reset() ends it early. It keeps the
// aggregator alive while it lasts, so it never unsubscribes from an aggregator that is gone;
// the subscriber must outlive it (declare it as a member of the subscriber, as above). The
// aggregator's rules hold: ending it from a handler of the same event type stops that delivery.
// Main thread only.

#include <memory>
#include <utility>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"

namespace dorvane::VantorGames::CoreInterfaces {

class Subscription {
public:
    Subscription() = default;

    // Subscribes `subscriber` to TEvent on `aggregator` (both must be non-null).
    template <class TEvent>
    [[nodiscard]] static Subscription To(std::shared_ptr<IEventAggregator> aggregator,
                                         ISubscriber<TEvent>* subscriber) {
        if (!aggregator) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'aggregator')");
        aggregator->Subscribe<TEvent>(subscriber);
        Subscription made;
        made.aggregator_ = std::move(aggregator);
        made.subscriber_ = subscriber;
        made.unsubscribe_ = [](IEventAggregator& from, void* entry) {
            from.Unsubscribe<TEvent>(static_cast<ISubscriber<TEvent>*>(entry));
        };
        return made;
    }

    ~Subscription() { Reset(); }
    Subscription(Subscription&& other) noexcept
        : aggregator_(std::move(other.aggregator_)),
          subscriber_(std::exchange(other.subscriber_, nullptr)),
          unsubscribe_(std::exchange(other.unsubscribe_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            aggregator_ = std::move(other.aggregator_);
            subscriber_ = std::exchange(other.subscriber_, nullptr);
            unsubscribe_ = std::exchange(other.unsubscribe_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Unsubscribes now; afterwards the object is empty.
    void Reset() {
        if (!aggregator_) return;
        const std::shared_ptr<IEventAggregator> from = std::move(aggregator_);
        aggregator_.reset();
        unsubscribe_(*from, std::exchange(subscriber_, nullptr));
    }

    bool Active() const noexcept { return aggregator_ != nullptr; }
    explicit operator bool() const noexcept { return Active(); }

private:
    std::shared_ptr<IEventAggregator> aggregator_;
    void* subscriber_ = nullptr;
    void (*unsubscribe_)(IEventAggregator&, void*) = nullptr;
};

}  // namespace dorvane::VantorGames::CoreInterfaces
