#pragma once
#include "core/Range.h"

namespace Jackpot::JackpotMechanic::Runtime {

class ITimeSelector {
public:
    virtual ~ITimeSelector() = default;
    // Seconds drawn from the range.
    virtual int GetTimeByRange(Utility::Datas::Range range) = 0;
};

}  // namespace Jackpot::JackpotMechanic::Runtime
