/*
 * Takes the weekend pass's times from the weekend mine event's countdown instead of from a start
 * date and configured lengths.
 */
#include "battlepass/Timing/BattlePassWeekendTimeGenerator.h"

#include "core/Hollin/Beans.h"
#include "core/Timer/TimeMaster.h"

IWeekendMineState* BattlePassWeekendTimeGenerator::Weekend() {
    // Only a found state is kept; after a failed lookup the next call searches again.
    if (!m_Weekend) m_Weekend = Hollin::Beans::Find<IWeekendMineState>();
    return m_Weekend;
}

float BattlePassWeekendTimeGenerator::GetTimeEnd() {
    auto* weekend = Weekend();
    if (!weekend || !weekend->IsEventEnable()) return 0;
    auto timer = weekend->Timer();
    return timer ? timer->TimeLeft() : 0.0f;
}

// Unlike GetTimeEnd this does not ask IsEventEnable, so the result turns negative once the
// countdown's end has passed.
float BattlePassWeekendTimeGenerator::GetTimeProgress() {
    auto* weekend = Weekend();
    auto timer = weekend ? weekend->Timer() : std::nullopt;
    if (!timer) return 0;
    return static_cast<float>(SpanToSeconds(timer->EndTime() - Utils::Timer::TimeMaster::Now()));
}
