/*
 * Turns the jackpot's entries in the constants table into one typed config, with a built-in
 * default behind each entry. GetConfig fills the object on its first call and hands out the same
 * one afterwards. The party's start arrives as text, so it goes through ParseRobPartyStart, and
 * text that fails there is logged and replaced by the default date.
 */
#include "events/Jackpot/JackpotConfigConfigurator.h"

#include <cctype>
#include <chrono>

#include "platform/engine/Log.h"

namespace Jackpot {

namespace {
// Reads exactly `count` digits; a sign or a space fails. The caller must have checked that from +
// count lies within the text.
bool Digits(const std::string& text, std::size_t from, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        // The cast matters: std::isdigit is undefined for a negative char other than EOF.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}
}  // namespace

std::optional<DateTime> JackpotConfigConfigurator::ParseRobPartyStart(const std::string& text) {
    // dd.MM.yyyy HH:mm
    if (text.size() != 16 || text[2] != '.' || text[5] != '.' || text[10] != ' ' || text[13] != ':') return std::nullopt;
    int day = 0, month = 0, year = 0, hour = 0, minute = 0;
    if (!Digits(text, 0, 2, day) || !Digits(text, 3, 2, month) || !Digits(text, 6, 4, year) || !Digits(text, 11, 2, hour) ||
        !Digits(text, 14, 2, minute))
        return std::nullopt;
    if (hour > 23 || minute > 59) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // ok() rejects days the calendar lacks, such as 31.04.2023, but accepts year 0, hence the
    // second test.
    if (!date.ok() || year < 1) return std::nullopt;
    const auto midnight = std::chrono::local_days(date);
    // No time zone is applied: 25.04.2023 12:00 becomes that day's midnight plus 12 hours.
    return std::chrono::time_point_cast<Ticks>(midnight) + std::chrono::hours(hour) + std::chrono::minutes(minute);
}

std::shared_ptr<const JackpotConfig> JackpotConfigConfigurator::GetConfig() {
    if (m_Config) return m_Config;
    auto config = std::make_shared<JackpotConfig>();
    using C = JackpotConstants;
    const auto* constants = m_ConstantsConfig.get();
    // The fallback's type picks the type that is read, so the default date is wrapped in
    // std::string below.
    auto get = [constants](const char* key, auto fallback) { return constants ? constants->GetValue(key, fallback) : fallback; };
    config->m_TimeToStart = {get(C::WaitingTimeMinToStartKey, C::WaitingTimeMinToStartDefault),
                             get(C::WaitingTimeMaxToStartKey, C::WaitingTimeMaxToStartDefault)};
    config->m_TimeWait = {get(C::WaitingTimeMinWaitKey, C::WaitingTimeMinWaitDefault), get(C::WaitingTimeMaxWaitKey, C::WaitingTimeMaxWaitDefault)};
    for (const auto* range : {&config->m_TimeToStart, &config->m_TimeWait})
        if (range->m_BottomBound > range->m_TopBound)
            engine::Debug::LogError("Jackpot >>> the range " + std::to_string(range->m_BottomBound) + ".." + std::to_string(range->m_TopBound) +
                                    " of the constants is reversed: its bottom is used");
    config->m_TimePassiveIncome = get(C::TimePassiveIncomeKey, C::TimePassiveIncomeDefault);
    const std::string start = get(C::RobPartyStartKey, std::string(C::RobPartyStartDefault));
    if (auto parsed = ParseRobPartyStart(start)) {
        config->m_RobPartyStart = *parsed;
    } else {
        engine::Debug::LogError("Jackpot >>> robparty_start \"" + start + "\" is not dd.MM.yyyy HH:mm: the default " + C::RobPartyStartDefault +
                                " is used");
        // Dereferenced without a check, so RobPartyStartDefault must itself stay in the parsed
        // format.
        config->m_RobPartyStart = *ParseRobPartyStart(C::RobPartyStartDefault);
    }
    config->m_RobPartyDuration = get(C::RobPartyDurationKey, C::RobPartyDurationDefault);
    config->m_RobPartyRepeat = get(C::RobPartyRepeatKey, C::RobPartyRepeatDefault);
    config->m_RobPartyRepeatTime = get(C::RobPartyRepeatTimeKey, C::RobPartyRepeatTimeDefault);
    m_Config = config;
    return m_Config;
}

}  // namespace Jackpot
