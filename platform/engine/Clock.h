#pragma once
// The one source of time. The app runs on the real clock; tests and headless runs on the
// manual clock, which moves only when told to.
#include <chrono>
#include <memory>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds since the clock was made.
    virtual double Seconds() const = 0;
    // Wall-clock time (UTC).
    virtual WallTime Now() const = 0;

    static Clock& Get();
    static std::shared_ptr<Clock> Current();
    static void Set(std::shared_ptr<Clock> clock);
};

class RealClock final : public Clock {
public:
    // `offset` moves the wall clock, as if the device clock had been set (a developer option).
    explicit RealClock(WallTime::duration offset = {});
    double Seconds() const override;
    WallTime Now() const override;

private:
    std::chrono::steady_clock::time_point m_Start;
    WallTime::duration m_Offset;
};

class ManualClock final : public Clock {
public:
    // Starts at 2026-01-01 00:00:00 UTC unless told otherwise.
    explicit ManualClock(WallTime start = DefaultStart());
    double Seconds() const override { return m_Seconds; }
    WallTime Now() const override;
    void Advance(double seconds);
    void SetNow(WallTime now) { m_Start = now - std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(m_Seconds)); }
    static WallTime DefaultStart();

private:
    WallTime m_Start;
    double m_Seconds = 0.0;
};

}  // namespace engine
