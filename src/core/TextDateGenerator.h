#pragma once
// Localized duration text: "1d 2h", "5m 30s". One instance is shared through TextLib and
// reuses its buffers on every call (main thread only).
#include <array>
#include <cstdint>
#include <string>

// A duration split as a clock shows it; parts of a negative duration are negative.
struct TimeParts {
    std::int64_t days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;

    // Rounded to whole milliseconds, halves away from zero. NaN is taken as 0 and the
    // duration is held to about ±29 000 years, the widest a duration can be.
    static TimeParts FromSeconds(double seconds);
};

class TextDateGenerator {
public:
    static constexpr int m_LengthDate = 4;
    static constexpr int m_CountShortValues = 2;
    static constexpr const char* m_TimeDays = "Time_d";
    static constexpr const char* m_TimeHours = "Time_h";
    static constexpr const char* m_TimeMinutes = "Time_m";
    static constexpr const char* m_TimeSeconds = "Time_s";

    // The non-empty texts of days, hours, minutes and seconds joined by a blank; the short
    // form stops after the second one. Zero or negative durations give the empty text.
    std::string GetTextData(float seconds, bool short_format = true);

private:
    // A text made before, for the clock parts it shows (the others taken as 0) with the unit
    // texts read now: the made texts are forgotten when the units are read again. Every
    // countdown on screen asks each frame; a short text of days and hours changes once an hour.
    struct Made {
        std::array<std::int64_t, m_LengthDate> values{};
        bool shortFormat = false;
        std::string text;
        bool used = false;
    };
    static constexpr std::size_t kMadeKept = 16;

    std::string Make(const std::array<std::int64_t, m_LengthDate>& values, bool shortFormat);

    TimeParts m_TimeSpan;
    std::string m_StringBuilder;
    std::array<std::string, m_LengthDate> m_TimeArray;
    std::array<std::string, m_LengthDate> m_Units;
    // The LocalizedTextsVersion the units were read at (0: never read).
    std::uint64_t m_UnitsVersion = 0;
    std::array<Made, kMadeKept> m_Made;
    std::size_t m_NextMade = 0;
};
