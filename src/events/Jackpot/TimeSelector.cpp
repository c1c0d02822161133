#include "events/Jackpot/TimeSelector.h"

#include <string>

#include "core/RandomSource.h"
#include "platform/engine/Log.h"

namespace Jackpot::JackpotMechanic {

// Seeded from the game's shared source, so a seeded run draws the same waits again.
TimeSelector::TimeSelector() : m_Random(RandomSource::Shared().NextUInt()) {}

int TimeSelector::GetTimeByRange(Utility::Datas::Range range) {
    if (range.m_BottomBound == range.m_TopBound) return range.m_BottomBound;
    if (range.m_BottomBound > range.m_TopBound) {
        engine::Debug::LogError("TimeSelector >>> the range " + std::to_string(range.m_BottomBound) + ".." + std::to_string(range.m_TopBound) +
                                " is reversed: its bottom is taken");
        return range.m_BottomBound;
    }
    std::uniform_int_distribution<int> draw(range.m_BottomBound, range.m_TopBound - 1);
    return draw(m_Random);
}

}  // namespace Jackpot::JackpotMechanic
