/*
 * Drives coroutines one frame at a time. Each co_await goes through an await_transform overload
 * that records in the promise what to wait for and suspends; Advance later tests that record
 * through Ready and resumes the body once it holds.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Time.h"

namespace engine {

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = WaitKind::ScaledUntil;
    // The deadline is fixed when the wait begins: 2 seconds awaited at time 10 end at the first
    // Advance with time 12 or later.
    until = Time::GetTime() + w.seconds;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = WaitKind::RealUntil;
    until = Time::UnscaledTime() + w.seconds;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    // Only stored here; the first test comes with the next Advance, so even a condition that
    // already holds costs a frame.
    predicate = std::move(w.predicate);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    wait = WaitKind::While;
    predicate = std::move(w.predicate);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(Routine&& nested) {
    wait = WaitKind::None;
    // The promise owns the nested routine, so destroying the outer one destroys it too.
    child = std::make_unique<Routine>(std::move(nested));
    return {};
}

bool Routine::promise_type::Ready() const {
    switch (wait) {
        case WaitKind::None:
        case WaitKind::Frame: return true;
        case WaitKind::ScaledUntil: return Time::GetTime() >= until - 1e-9;  // frame times are sums of floats
        case WaitKind::RealUntil: return Time::UnscaledTime() >= until - 1e-9;
        case WaitKind::Until: return predicate();
        case WaitKind::While: return !predicate();
    }
    return true;
}

bool Routine::Advance() {
    if (Done()) return true;
    auto& p = m_Handle.promise();
    for (;;) {
        if (p.child) {
            // A nested routine starts at once and, when it ends, its parent goes on in the same frame.
            if (!p.child->Advance()) return false;
            // The parent's wait is None here, so the next turn of the loop resumes it at once.
            p.child.reset();
        } else if (p.started && !p.Ready()) {
            return false;
        }
        p.started = true;
        // Cleared before resuming because the body sets its next wait during resume.
        p.wait = promise_type::WaitKind::None;
        p.predicate = nullptr;
        m_Handle.resume();
        // The exchange empties the slot, so a failure is thrown once; the coroutine is then done
        // and later calls return true.
        if (p.exception) std::rethrow_exception(std::exchange(p.exception, nullptr));
        if (m_Handle.done()) return true;
        // An ordinary wait ends this frame's work, while a new child loops back to be started now.
        if (!p.child) return false;
    }
}

}  // namespace engine
