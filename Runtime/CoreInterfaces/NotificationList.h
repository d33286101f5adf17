#pragma once
// An ordered list of handlers raised together (the dispatcher's notifications). It starts with
// one handler that does nothing, so raising it never finds it empty. Adding the same handler
// twice calls it twice; removing takes out the last added copy; removing a handler that is not
// there changes nothing. A handler may add or remove handlers while the list is raised: the
// raise walks the handlers as they were when it began. Main thread only.
// Raising allocates nothing once the list has been raised at its deepest nesting: the copy of
// the handlers goes into a buffer kept for the next raise.

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "Runtime/CoreInterfaces/Handler.h"

namespace dorvane::VantorGames::CoreInterfaces {

template <class... Args>
class NotificationList {
public:
    NotificationList() : handlers_{Handler<Args...>([](Args...) {})} {}

    void Add(Handler<Args...> handler) { handlers_.push_back(std::move(handler)); }

    void Remove(const Handler<Args...>& handler) {
        for (std::size_t i = handlers_.size(); i-- > 0;) {
            if (handlers_[i] == handler) {
                handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    void Raise(Args... args) const {
        // Held here too, so a handler may destroy this list while it is being raised.
        const std::shared_ptr<Snapshots> snapshots = snapshots_;
        if (snapshots->depth == snapshots->buffers.size()) snapshots->buffers.emplace_back();
        std::vector<Handler<Args...>>& snapshot = snapshots->buffers[snapshots->depth++];
        snapshot.assign(handlers_.begin(), handlers_.end());
        struct Leave {
            Snapshots& snapshots;
            std::vector<Handler<Args...>>& snapshot;
            ~Leave() {
                snapshot.clear();  // lets removed handlers go; the capacity stays
                --snapshots.depth;
            }
        } leave{*snapshots, snapshot};
        for (const Handler<Args...>& handler : snapshot) handler(args...);
    }

    // Including the do-nothing handler it starts with.
    std::size_t Count() const noexcept { return handlers_.size(); }

private:
    // One buffer per nesting level of raises in progress (a deque: a nested raise adding a
    // level leaves the outer buffers where they are).
    struct Snapshots {
        std::deque<std::vector<Handler<Args...>>> buffers;
        std::size_t depth = 0;
    };
    std::vector<Handler<Args...>> handlers_;
    std::shared_ptr<Snapshots> snapshots_ = std::make_shared<Snapshots>();
};

}  // namespace dorvane::VantorGames::CoreInterfaces
