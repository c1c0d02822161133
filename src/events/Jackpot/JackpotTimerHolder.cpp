/*
 * Draws a length in whole seconds and starts the timer with it.
 */
#include "events/Jackpot/JackpotTimerHolder.h"

#include <string>

#include "platform/engine/Log.h"

namespace Jackpot::JackpotMechanic {

void JackpotTimerHolder::Init(std::function<void()> completeTimerCallback, Utility::Datas::Range timeRange) {
    // Without a selector the bottom bound is the length: 300..600 gives 300 seconds.
    const int seconds = m_TimeSelector ? m_TimeSelector->GetTimeByRange(timeRange) : timeRange.m_BottomBound;
    engine::Debug::Log("Jackpot >>> time [" + std::to_string(seconds) + "]");
    m_Timer.SetTimer(0, static_cast<float>(seconds), nullptr, std::move(completeTimerCallback));
}

}  // namespace Jackpot::JackpotMechanic
