/*
 * Works out from the config and the given moment alone whether a party is running, and keeps no
 * state.
 */
#include "events/Jackpot/RobParty/JackpotRobPartySchedule.h"

#include <cmath>

namespace Jackpot {

bool JackpotRobPartySchedule::IsOn(const JackpotMechanic::Runtime::IJackpotConfig& config, DateTime now) {
    const DateTime start = config.RobPartyStart();
    if (start > now) return false;
    const double elapsed = SpanToSeconds(now - start);
    const float duration = config.RobPartyDuration();
    if (!config.RobPartyRepeat()) return elapsed <= duration;
    const float period = duration + config.RobPartyRepeatTime();
    // A period of nothing would divide by zero: no party then.
    if (!(period > 0) || !std::isfinite(period)) return false;
    // With a duration of 600 and a pause of 3000, 7500 elapsed seconds leave 300: on. 8000 leave
    // 800: off.
    return std::fmod(elapsed, static_cast<double>(period)) <= duration;
}

}  // namespace Jackpot
