#pragma once
#include "core/Range.h"
#include "core/Timer/DateTime.h"

namespace Jackpot::JackpotMechanic::Runtime {

// The jackpot's timings; the mechanic reads the first two, the rest serve the schedule of the
// rob party and the reward.
class IJackpotConfig {
public:
    virtual ~IJackpotConfig() = default;
    // Seconds before the button may show.
    virtual Utility::Datas::Range TimeToStart() const = 0;
    // Seconds the button stays shown.
    virtual Utility::Datas::Range TimeWait() const = 0;
    // Seconds of income the plain jackpot pays.
    virtual int TimePassiveIncome() const = 0;
    virtual DateTime RobPartyStart() const = 0;
    virtual float RobPartyDuration() const = 0;
    virtual bool RobPartyRepeat() const = 0;
    // Seconds of pause between two parties.
    virtual float RobPartyRepeatTime() const = 0;
};

}  // namespace Jackpot::JackpotMechanic::Runtime
