#include "core/TextDateGenerator.h"

#include <cmath>

#include "core/CompositeFormat.h"
#include "core/LocalizedTextsVersion.h"
#include "core/TextLocalizer.h"

TimeParts TimeParts::FromSeconds(double seconds) {
    if (std::isnan(seconds)) seconds = 0;
    constexpr double kMaxMilliseconds = 922337203685477.0;  // the widest duration, in ms
    double ms = seconds * 1000.0;
    ms = ms > kMaxMilliseconds ? kMaxMilliseconds : (ms < -kMaxMilliseconds ? -kMaxMilliseconds : ms);
    auto total = static_cast<std::int64_t>(ms + (ms >= 0 ? 0.5 : -0.5));
    TimeParts p;
    p.days = total / 86'400'000;
    p.hours = static_cast<int>(total / 3'600'000 % 24);
    p.minutes = static_cast<int>(total / 60'000 % 60);
    p.seconds = static_cast<int>(total / 1000 % 60);
    p.milliseconds = static_cast<int>(total % 1000);
    return p;
}

std::string TextDateGenerator::GetTextData(float seconds, bool short_format) {
    m_TimeSpan = TimeParts::FromSeconds(seconds);
    const std::array<std::int64_t, m_LengthDate> parts{m_TimeSpan.days, m_TimeSpan.hours, m_TimeSpan.minutes, m_TimeSpan.seconds};
    const char* keys[m_LengthDate] = {m_TimeDays, m_TimeHours, m_TimeMinutes, m_TimeSeconds};
    // The units are read again whenever the texts change, so a change of language shows at once.
    if (const std::uint64_t version = LocalizedTextsVersion::Current(); version != m_UnitsVersion) {
        for (int i = 0; i < m_LengthDate; ++i) m_Units[i] = TextLocalizer::Localize(keys[i]);
        m_UnitsVersion = version;
        for (Made& made : m_Made) made.used = false;
    }
    // The parts the text shows, the others as 0: a unit filled with a number is empty only where
    // the unit's own text is, and the short form stops after its first parts.
    std::array<std::int64_t, m_LengthDate> values{};
    int shown = 0;
    for (int i = 0; i < m_LengthDate; ++i) {
        if (short_format && shown == m_CountShortValues) break;
        if (parts[i] > 0 && !m_Units[i].empty()) {
            values[i] = parts[i];
            ++shown;
        }
    }
    const auto same = [&](const Made& made) {
        if (!made.used || made.shortFormat != short_format) return false;
        for (int i = 0; i < m_LengthDate; ++i)
            if (made.values[i] != values[i]) return false;
        return true;
    };
    for (const Made& made : m_Made)
        if (same(made)) return made.text;
    Made& made = m_Made[m_NextMade];
    m_NextMade = (m_NextMade + 1) % kMadeKept;
    made.values = values;
    made.shortFormat = short_format;
    made.text = Make(values, short_format);
    made.used = true;
    return made.text;
}

std::string TextDateGenerator::Make(const std::array<std::int64_t, m_LengthDate>& values, bool short_format) {
    int written = 0;
    for (int i = 0; i < m_LengthDate; ++i) {
        m_TimeArray[i].clear();
        // The short form shows its first parts only: the ones after them are not written out.
        if (values[i] > 0 && !(short_format && written == m_CountShortValues)) {
            const std::string number = std::to_string(values[i]);
            m_TimeArray[i] = CompositeFormat::Format(m_Units[i], {number});
            if (!m_TimeArray[i].empty()) ++written;
        }
    }
    m_StringBuilder.clear();
    int count = 0;
    for (const auto& part : m_TimeArray) {
        if (part.empty()) continue;
        if (count > 0) m_StringBuilder.push_back(' ');
        m_StringBuilder.append(part);
        if (++count == m_CountShortValues && short_format) break;
    }
    return m_StringBuilder;
}
