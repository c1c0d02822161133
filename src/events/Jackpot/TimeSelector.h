#pragma once
// Draws a whole number of seconds from a range: the bottom included, the top excluded; a range
// of one value always gives that value. Each selector has a generator of its own.
#include <random>

#include "events/Jackpot/Mechanic/ITimeSelector.h"

namespace Jackpot::JackpotMechanic {

class TimeSelector final : public Runtime::ITimeSelector {
public:
    TimeSelector();
    explicit TimeSelector(unsigned seed) : m_Random(seed) {}

    int GetTimeByRange(Utility::Datas::Range range) override;

private:
    std::mt19937 m_Random;
};

}  // namespace Jackpot::JackpotMechanic
