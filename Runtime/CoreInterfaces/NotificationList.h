#pragma once
// An ordered list of handlers raised together (the dispatcher's notifications). It starts with
// one handler that does nothing, so raising it never finds it empty. Adding the same handler
// twice calls it twice; removing takes out the last added copy; removing a handler that is not
// there changes nothing. A handler may add or remove handlers while the list is raised: the
// raise walks the handlers as they were when it began. Main thread only.

#include <cstddef>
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
        const std::vector<Handler<Args...>> snapshot = handlers_;
        for (const Handler<Args...>& handler : snapshot) handler(args...);
    }

    // Including the do-nothing handler it starts with.
    std::size_t Count() const noexcept { return handlers_.size(); }

private:
    std::vector<Handler<Args...>> handlers_;
};

}  // namespace dorvane::VantorGames::CoreInterfaces
