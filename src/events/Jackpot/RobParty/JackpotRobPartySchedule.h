#pragma once
// Whether a rob party is on at a moment: from its start, for its duration, and when it
// repeats, again after every pause.
#include "core/Timer/DateTime.h"
#include "events/Jackpot/Mechanic/IJackpotConfig.h"

namespace Jackpot {

class JackpotRobPartySchedule {
public:
    static bool IsOn(const JackpotMechanic::Runtime::IJackpotConfig& config, DateTime now);
};

}  // namespace Jackpot
