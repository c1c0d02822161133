/*
 * Holds the current clock in one shared slot, created as a RealClock on first use, and implements
 * the real and manual clocks.
 */
#include "platform/engine/Clock.h"

namespace engine {

namespace {
std::shared_ptr<Clock>& Slot() {
    static std::shared_ptr<Clock> clock = std::make_shared<RealClock>();
    return clock;
}
}  // namespace

Clock& Clock::Get() { return *Slot(); }
std::shared_ptr<Clock> Clock::Current() { return Slot(); }
// Null installs a new RealClock, so Get can dereference the slot. A reference from Get lasts only
// while something still owns that clock; Current shares ownership.
void Clock::Set(std::shared_ptr<Clock> clock) { Slot() = clock ? std::move(clock) : std::make_shared<RealClock>(); }

RealClock::RealClock(WallTime::duration offset) : m_Start(std::chrono::steady_clock::now()), m_Offset(offset) {}

double RealClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
}

WallTime RealClock::Now() const { return std::chrono::system_clock::now() + m_Offset; }

ManualClock::ManualClock(WallTime start) : m_Start(start) {}

WallTime ManualClock::Now() const {
    return m_Start + std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(m_Seconds));
}

void ManualClock::Advance(double seconds) {
    // Zero and negative steps are ignored, so Seconds never runs backwards.
    if (seconds > 0) m_Seconds += seconds;
}

WallTime ManualClock::DefaultStart() {
    using namespace std::chrono;
    return sys_days{year{2026} / January / 1};
}

}  // namespace engine
