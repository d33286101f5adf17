#pragma once
// A list of handlers for one kind of SDK event. Handlers run only from Sdk::Update on the
// main thread; a handler may subscribe or unsubscribe any handler, itself included, while
// an event is being delivered.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace lumen {

class Sdk;

// Names one subscription; 0 names none.
using EventToken = std::uint64_t;

template <class... Args>
class EventList {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Subscribe(Handler handler) {
        EventToken token = nextToken_++;
        entries_.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    // False when the token names no live subscription (already gone, or never made here).
    bool Unsubscribe(EventToken token) {
        for (auto& entry : entries_) {
            if (entry.token == token && entry.handler) {
                entry.handler.reset();  // erased after the delivery in progress, if any
                if (deliveryDepth_ == 0) Compact();
                return true;
            }
        }
        return false;
    }

    std::size_t Count() const {
        std::size_t live = 0;
        for (const auto& entry : entries_) live += entry.handler ? 1 : 0;
        return live;
    }

private:
    friend class Sdk;

    struct Entry {
        EventToken token;
        std::shared_ptr<Handler> handler;
    };

    // Handlers added during this delivery wait for the next event; removed ones are skipped.
    void Deliver(const Args&... args) {
        const std::size_t count = entries_.size();
        ++deliveryDepth_;
        for (std::size_t i = 0; i < count; ++i) {
            // A copy of the pointer keeps the handler alive while it unsubscribes itself.
            std::shared_ptr<Handler> handler = entries_[i].handler;
            if (handler) (*handler)(args...);
        }
        if (--deliveryDepth_ == 0) Compact();
    }

    void Compact() {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.handler; });
    }

    std::vector<Entry> entries_;
    EventToken nextToken_ = 1;
    int deliveryDepth_ = 0;
};

}  // namespace lumen
