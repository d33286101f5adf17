#pragma once
// Signal<Args...>: a list of handlers called in the order they were connected, and the
// Connection that keeps one handler connected for as long as it lives.
//
//   engine::Connection clicked = button.onPressed.Connect([this] { Press(); });
//   // ... `clicked` going out of scope (or Disconnect()) removes the handler.
//
// Re-entrancy, one rule for every signal: an emission calls the handlers that were in the list
// when it began and are still connected when their turn comes. So a handler may
//   - connect handlers: they join the list when the running emissions have ended, and hear the
//     next emission, not this one;
//   - disconnect any handler, itself included: one not yet reached is skipped;
//   - emit the same signal again: the nested emission follows the same rule;
//   - destroy the signal's owner: no handler runs after the one that did it returns.
// A Connection may outlive its signal; disconnecting it then does nothing.
//
// Emitting allocates nothing: connecting allocates, emitting only walks the list. Main thread
// only, like everything that holds one.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// What a Connection needs of a signal, whatever its arguments.
class SignalCore {
public:
    virtual ~SignalCore() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
    virtual bool IsConnected(std::uint64_t id) const = 0;
};
}  // namespace detail

class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SignalCore> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}
    ~Connection() { Disconnect(); }
    Connection(Connection&& other) noexcept : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            core_ = std::move(other.core_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Removes the handler now; safe during an emission, after the signal is gone, and twice.
    void Disconnect() {
        if (id_ == 0) return;
        if (auto core = core_.lock()) core->Disconnect(id_);
        core_.reset();
        id_ = 0;
    }
    bool Connected() const {
        auto core = core_.lock();
        return core && id_ != 0 && core->IsConnected(id_);
    }

private:
    std::weak_ptr<detail::SignalCore> core_;
    std::uint64_t id_ = 0;
};

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() : core_(std::make_shared<Core>()) {}
    // Handlers stay with the signal they were connected to: copying or moving a signal's owner
    // gives the copy no handlers.
    Signal(const Signal&) : Signal() {}
    Signal& operator=(const Signal&) { return *this; }
    ~Signal() { core_->Close(); }

    Connection Connect(Handler handler) {
        const std::uint64_t id = core_->nextId++;
        (core_->emitting > 0 ? core_->added : core_->slots).push_back(Slot{id, std::move(handler)});
        return Connection(core_, id);
    }

    // Calls the handlers by the rule above. Const: emitting does not change which handlers a
    // signal has.
    void Emit(Args... args) const {
        // Held for the emission, so a handler that destroys this signal's owner leaves the
        // list in place until the last handler on the stack returns.
        const std::shared_ptr<Core> core = core_;
        const std::size_t count = core->slots.size();
        ++core->emitting;
        for (std::size_t i = 0; i < count && !core->closed; ++i) {
            Slot& slot = core->slots[i];
            if (slot.connected) slot.handler(args...);
        }
        if (--core->emitting == 0) core->Settle();
    }

    std::size_t HandlerCount() const {
        std::size_t live = 0;
        for (const auto* list : {&core_->slots, &core_->added})
            for (const Slot& slot : *list) live += slot.connected ? 1 : 0;
        return live;
    }
    bool Empty() const { return HandlerCount() == 0; }
    void DisconnectAll() { core_->DisconnectAll(); }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool connected = true;  // false: skipped, and dropped once no emission runs
    };

    struct Core final : detail::SignalCore {
        std::vector<Slot> slots;
        std::vector<Slot> added;  // connected during an emission; joins `slots` when it ends
        std::uint64_t nextId = 1;
        int emitting = 0;
        bool closed = false;

        Slot* Find(std::uint64_t id) {
            for (auto* list : {&slots, &added})
                for (Slot& slot : *list)
                    if (slot.id == id && slot.connected) return &slot;
            return nullptr;
        }
        void Disconnect(std::uint64_t id) override {
            Slot* slot = Find(id);
            if (!slot) return;
            // The handler may be the one running: it is destroyed once no emission runs.
            slot->connected = false;
            if (emitting == 0) Settle();
        }
        bool IsConnected(std::uint64_t id) const override {
            for (const auto* list : {&slots, &added})
                for (const Slot& slot : *list)
                    if (slot.id == id && slot.connected) return true;
            return false;
        }
        void DisconnectAll() {
            for (auto* list : {&slots, &added})
                for (Slot& slot : *list) slot.connected = false;
            if (emitting == 0) Settle();
        }
        void Close() {
            closed = true;
            DisconnectAll();
        }
        // Once no emission runs: drop what was disconnected, append what was connected.
        void Settle() {
            std::erase_if(slots, [](const Slot& slot) { return !slot.connected; });
            for (Slot& slot : added)
                if (slot.connected) slots.push_back(std::move(slot));
            added.clear();
        }
    };

    std::shared_ptr<Core> core_;
};

}  // namespace engine
