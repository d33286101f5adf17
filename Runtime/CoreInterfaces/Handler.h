#pragma once
// A notification handler with an identity: copies of one Handler compare equal, handlers made
// separately never do, even from the same function. That is what lets a caller remove exactly
// the handler it added (std::function cannot be compared).
//
//   Handler<bool> onFocus([this](bool focus) { FocusChanged(focus); });
//   dispatcher->AddFocusSwitched(onFocus);  ...  dispatcher->RemoveFocusSwitched(onFocus);
//   auto handle = dispatcher->AddGuiPass([] { ... });  ...  dispatcher->RemoveGuiPass(handle);
//
// An empty Handler does nothing when called.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace dorvane::VantorGames::CoreInterfaces {

template <class... Args>
class Handler {
public:
    Handler() = default;
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Handler> && std::is_invocable_v<F&, Args...>)
        Handler(F function)  // NOLINT(google-explicit-constructor): a lambda is a handler
        : target_(std::make_shared<const std::function<void(Args...)>>(std::move(function))) {}

    void operator()(Args... args) const {
        if (target_ && *target_) (*target_)(args...);
    }
    explicit operator bool() const noexcept { return target_ && *target_; }

    friend bool operator==(const Handler& a, const Handler& b) noexcept { return a.target_ == b.target_; }

private:
    std::shared_ptr<const std::function<void(Args...)>> target_;
};

}  // namespace dorvane::VantorGames::CoreInterfaces
