#pragma once
// Per-frame routines: C++20 coroutines that wait for the next frame, for seconds in scaled
// or unscaled time, for a predicate, or for a nested routine. A routine runs on a component
// (Component::StartCoroutine) and stops when the component is destroyed.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct NextFrame {};
struct WaitForSeconds {
    double seconds;
};
struct WaitForSecondsRealtime {
    double seconds;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        enum class WaitKind { None, Frame, ScaledUntil, RealUntil, Until, While };
        WaitKind wait = WaitKind::None;
        double until = 0;
        std::function<bool()> predicate;
        std::unique_ptr<Routine> child;
        std::exception_ptr exception;
        bool started = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        std::suspend_always await_transform(Routine&& nested);
        bool Ready() const;
    };

    Routine() = default;
    explicit Routine(Handle h) : m_Handle(h) {}
    Routine(Routine&& o) noexcept : m_Handle(std::exchange(o.m_Handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_Handle = std::exchange(o.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(m_Handle); }
    bool Done() const { return !m_Handle || m_Handle.done(); }
    // Runs the routine as far as it can go this frame; true when it has finished.
    // A failure inside the routine is rethrown.
    bool Advance();

private:
    void Reset() {
        if (m_Handle) std::exchange(m_Handle, {}).destroy();
    }
    Handle m_Handle;
};

using RoutineHandle = std::uint64_t;

}  // namespace engine
