/*
 * Runs coroutines in steps: Begin runs one to its first wait, and Advance resumes it once that
 * wait is over. The await_transform overloads record the awaited condition in the promise, Ready
 * tests it and Resume clears it. A routine that awaits another is parked on it, and AdvanceHandle
 * works from the innermost one outwards. Errors pass up through the awaiting routines, and Finish
 * logs what reaches the top. Small frames are recycled through per-thread free lists, one for each
 * size class.
 */
#include "Engine/Core/Routine.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace engine {

using Promise = Routine::promise_type;

namespace {

constexpr std::size_t kFrameBlock = 64;
// Frames up to 64 blocks (4 KB) are kept. Not under AddressSanitizer, which must see every
// frame freed to catch a routine used after its end.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kPooledFrameClasses = 0;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::size_t kPooledFrameClasses = 0;
#else
constexpr std::size_t kPooledFrameClasses = 64;
#endif
#else
constexpr std::size_t kPooledFrameClasses = 64;
#endif

struct FreeFrame {
    FreeFrame* next;
};
// Per thread, so routines of engines on different threads never share a list. Trivially
// destructible: a frame freed late at exit still finds its list.
thread_local FreeFrame* freeFrames[kPooledFrameClasses + 1] = {};

// Sizes 1 to 64 give class 0 and 65 to 128 class 1; 200 bytes give (200 + 63) / 64 - 1 = 3, a
// block of 256 bytes.
std::size_t FrameClass(std::size_t size) { return (size + kFrameBlock - 1) / kFrameBlock - 1; }

}  // namespace

void* Promise::operator new(std::size_t size) {
    const std::size_t frameClass = FrameClass(size);
    if (frameClass >= kPooledFrameClasses) return ::operator new(size);
    if (FreeFrame* frame = freeFrames[frameClass]) {
        freeFrames[frameClass] = frame->next;
        return frame;
    }
    // Allocates the whole block, not just the size asked for, since a later frame of the same
    // class may be larger.
    return ::operator new((frameClass + 1) * kFrameBlock);
}

void Promise::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t frameClass = FrameClass(size);
    if (frameClass >= kPooledFrameClasses) {
        ::operator delete(frame);
        return;
    }
    auto* free = static_cast<FreeFrame*>(frame);
    free->next = freeFrames[frameClass];
    freeFrames[frameClass] = free;
}

Promise::WaitAwaiter Promise::await_transform(WaitForSeconds w) {
    wait = WaitKind::GameTime;
    // This is a deadline, not a countdown: a wait of 2.5 seconds begun at game time 10 is over
    // once the time reaches 12.5.
    until = Time::GameTimeD() + w.seconds;
    return {*this};
}
Promise::WaitAwaiter Promise::await_transform(WaitForSecondsRealtime w) {
    wait = WaitKind::RealTime;
    until = Time::RealtimeD() + w.seconds;
    return {*this};
}
Promise::WaitAwaiter Promise::await_transform(NextFrame) {
    wait = WaitKind::NextFrame;
    return {*this};
}
Promise::WaitAwaiter Promise::await_transform(WaitUntil&& w) {
    wait = WaitKind::Until;
    predicate = std::move(w.predicate);
    return {*this};
}
Promise::WaitAwaiter Promise::await_transform(WaitWhile&& w) {
    wait = WaitKind::While;
    predicate = std::move(w.predicate);
    return {*this};
}

bool Promise::NestedAwaiter::await_suspend(Handle outer) {
    if (Routine::Resume(inner.handle_)) return false;  // finished at once: go on without waiting
    outer.promise().wait = WaitKind::Nested;
    outer.promise().nested = inner.handle_;
    return true;
}

void Promise::NestedAwaiter::await_resume() {
    // Raises the inner routine's error at the outer one's co_await, where its body may catch it.
    if (inner.handle_ && inner.handle_.promise().error) std::rethrow_exception(inner.handle_.promise().error);
}

bool Routine::Resume(Handle h) {
    promise_type& p = h.promise();
    // Cleared before resuming, because the body records its next wait while it runs; clearing
    // afterwards would erase it.
    p.wait = WaitKind::None;
    p.predicate = nullptr;
    p.nested = {};
    h.resume();
    return h.done() || p.error;
}

bool Routine::Ready(promise_type& p) {
    switch (p.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    case WaitKind::GameTime: return Time::GameTimeD() >= p.until;
    case WaitKind::RealTime: return Time::RealtimeD() >= p.until;
    // An empty predicate is never ready here, but counts as ready for While below.
    case WaitKind::Until: return p.predicate && p.predicate();
    case WaitKind::While: return !(p.predicate && p.predicate());
    case WaitKind::Nested: return false;
    }
    return true;
}

bool Routine::AdvanceHandle(Handle h) {
    promise_type& p = h.promise();
    if (h.done() || p.error) return true;
    if (p.wait == WaitKind::Nested) {
        // The outer routine resumes in the same call in which the inner one ends, so a chain of
        // routines that finish together unwinds without costing a frame per level.
        if (!AdvanceHandle(p.nested)) return false;
        return Resume(h);
    }
    if (!Ready(p)) return false;
    return Resume(h);
}

namespace {
bool Finish(Routine::Handle h, bool finished) {
    // Applied only to the routine that Begin or Advance was called on, so a nested error that an
    // outer body catches is not logged here.
    if (finished && h.promise().error) {
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& e) {
            Log::Error(std::string("A routine stopped with an error: ") + e.what());
        } catch (...) {
            Log::Error("A routine stopped with an unknown error.");
        }
    }
    return finished;
}
}  // namespace

bool Routine::Begin() {
    if (Done()) return true;
    return Finish(handle_, Resume(handle_));
}

bool Routine::Advance() {
    if (Done()) return true;
    return Finish(handle_, AdvanceHandle(handle_));
}

}  // namespace engine
