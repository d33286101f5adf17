#pragma once
// Routines: C++20 coroutines that wait across frames. A component starts one with
// StartCoroutine(SomeRoutine()); it runs at once up to its first wait, and the engine resumes
// it once per frame after Update when the wait is over:
//
//   engine::Routine PlayButton::LoadLevel() {
//       co_await engine::WaitForSeconds(5);   // game time: frozen while the time scale is 0
//       textLoading->SetActive(false);
//   }
//
// Waits: WaitForSeconds (game time), WaitForSecondsRealtime (real time, runs while paused),
// NextFrame, WaitUntil(pred), WaitWhile(pred), and another Routine (runs as a nested routine;
// the outer one goes on when it ends). An exception thrown inside a routine is logged as an
// error and ends that routine. A routine must not outlive what it captures: the engine destroys
// it, without resuming it, when its owner is deactivated or destroyed.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
struct NextFrame {};
// GCC 12 destroys the temporaries of a co_await expression twice when the routine suspends
// there. So a wait's predicate that captures anything with a destructor (a shared_ptr, a
// string) must be a named lambda moved in: `auto ready = [request] {...};
// co_await WaitUntil(std::move(ready));`. Capturing `this`, pointers, references or numbers
// in place is fine. The predicate is moved from on every step, so a twice-destroyed wait is
// empty by then.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
};
struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind : std::uint8_t { None, NextFrame, GameTime, RealTime, Until, While, Nested };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0.0;
        std::function<bool()> predicate;
        Handle nested;  // owned by the awaiter in this frame
        std::exception_ptr error;

        // Routine frames come from per-thread free lists by size (whole 64-byte blocks up
        // to 4 KB; larger ones from the heap), so a routine started again, as rounds and
        // waits do, reuses the frame of one that ended instead of allocating.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        struct WaitAwaiter {
            promise_type& promise;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) const noexcept {}
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(WaitForSeconds w);
        WaitAwaiter await_transform(WaitForSecondsRealtime w);
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(WaitUntil&& w);
        WaitAwaiter await_transform(WaitWhile&& w);

        struct NestedAwaiter;
        NestedAwaiter await_transform(Routine inner);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

    // Engine side: run until the first wait; then, once per frame, resume when the wait is over.
    // Both return true when the routine has finished (errors are logged, then count as finished).
    bool Begin();
    bool Advance();

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    static bool Resume(Handle h);
    static bool Ready(promise_type& p);
    static bool AdvanceHandle(Handle h);

    Handle handle_;
};

struct Routine::promise_type::NestedAwaiter {
    Routine inner;
    bool await_ready() const noexcept { return !inner.handle_ || inner.handle_.done(); }
    bool await_suspend(Handle outer);
    void await_resume();
};

inline Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine inner) {
    return NestedAwaiter{std::move(inner)};
}

}  // namespace engine
