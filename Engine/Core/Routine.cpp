#include "Engine/Core/Routine.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace engine {

using Promise = Routine::promise_type;

Promise::WaitAwaiter Promise::await_transform(WaitForSeconds w) {
    wait = WaitKind::GameTime;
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
    if (inner.handle_ && inner.handle_.promise().error) std::rethrow_exception(inner.handle_.promise().error);
}

bool Routine::Resume(Handle h) {
    promise_type& p = h.promise();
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
        if (!AdvanceHandle(p.nested)) return false;
        return Resume(h);
    }
    if (!Ready(p)) return false;
    return Resume(h);
}

namespace {
bool Finish(Routine::Handle h, bool finished) {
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
