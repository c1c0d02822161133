/*
 * Answers with a default key or a zero amount when the service behind it is absent.
 */
#include "events/Jackpot/JackpotIncome.h"

#include "core/Timer/DateTime.h"

namespace Jackpot {

LocationKey JackpotIncome::CurrentKey() const { return locations ? locations->CurrentKey() : LocationKey{}; }

Utility::Datas::BigIntegerWrapper JackpotIncome::IncomeForLast(int seconds) const {
    if (!income || seconds <= 0) return Utility::Datas::BigIntegerWrapper(0);
    // For 300 seconds, the span starts five minutes before the device clock's present moment.
    const DateTime from = DeviceClock::Now() - SecondsToSpan(seconds);
    return income->GetLocationIncomeForTime(CurrentKey(), from, static_cast<float>(seconds));
}

}  // namespace Jackpot
