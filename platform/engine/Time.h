#pragma once
// Frame time, read by everything that moves. Set by the engine once per frame.
#include <cstdint>

namespace engine {

class Time {
public:
    static double DeltaTime() { return s_DeltaTime; }
    static double UnscaledDeltaTime() { return s_UnscaledDeltaTime; }
    // Scaled seconds since start-up, as of the beginning of this frame.
    static double GetTime() { return s_Time; }
    static double UnscaledTime() { return s_UnscaledTime; }
    static std::int64_t FrameCount() { return s_FrameCount; }
    static double TimeScale() { return s_TimeScale; }
    static void SetTimeScale(double scale) { s_TimeScale = scale < 0 ? 0 : scale; }
    // Longest frame the engine hands on; a longer gap is cut (the app sets 1/3 s).
    static double MaximumDeltaTime() { return s_MaximumDeltaTime; }
    static void SetMaximumDeltaTime(double seconds) { s_MaximumDeltaTime = seconds; }

private:
    friend class Engine;
    static inline double s_DeltaTime = 0;
    static inline double s_UnscaledDeltaTime = 0;
    static inline double s_Time = 0;
    static inline double s_UnscaledTime = 0;
    static inline std::int64_t s_FrameCount = 0;
    static inline double s_TimeScale = 1;
    static inline double s_MaximumDeltaTime = 1e300;
};

}  // namespace engine
