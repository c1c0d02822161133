#include "battlepass/Timing/BattlePassTimeController.h"

#include <algorithm>

#include "core/TextLib.h"
#include "platform/engine/Log.h"

void BattlePassTimeController::Add(std::vector<TimerAction>& list, TimerAction action) {
    Remove(list, action);
    list.push_back(std::move(action));
}

void BattlePassTimeController::Remove(std::vector<TimerAction>& list, const TimerAction& action) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const TimerAction& a) { return a.SameAs(action); }), list.end());
}

void BattlePassTimeController::SetTimer(const std::string& indexBattlePass, float workingTime, TimerAction onTick, TimerAction onComplete) {
    engine::Debug::Log("start timer index " + indexBattlePass + " time = " + std::to_string(workingTime));
    // A run that ended while the game was closed asks for a countdown in the past.
    workingTime = std::max(0.0f, workingTime);
    if (onTick) AddTick(indexBattlePass, std::move(onTick));
    if (onComplete) AddComplete(indexBattlePass, std::move(onComplete));
    auto& timer = m_Timers[indexBattlePass];
    if (!timer) timer = std::make_unique<TweenTimer>();
    m_Active.insert(indexBattlePass);
    timer->SetTimer(0, workingTime, [this, indexBattlePass] { RunAll(indexBattlePass, false); }, [this, indexBattlePass] {
        engine::Debug::Log("Timer index = " + indexBattlePass + " on complete");
        RunAll(indexBattlePass, true);
    });
}

void BattlePassTimeController::RunAll(const std::string& index, bool complete) {
    // A copy: an action may set or stop timers and add or remove actions.
    const auto& source = complete ? m_Completes : m_Ticks;
    auto it = source.find(index);
    if (it == source.end()) return;
    const std::vector<TimerAction> actions = it->second;
    for (const auto& action : actions)
        if (action.m_Run) action.m_Run();
}

void BattlePassTimeController::StopTimer(const std::string& indexBattlePass) {
    engine::Debug::Log("stop timer index " + indexBattlePass);
    // The timer object stays: this may run inside its own completion.
    m_Active.erase(indexBattlePass);
    if (auto it = m_Timers.find(indexBattlePass); it != m_Timers.end()) it->second->KillTimer();
}

void BattlePassTimeController::AddTick(const std::string& indexBattlePass, TimerAction onTick) {
    engine::Debug::Log("Timer index = " + indexBattlePass + " on add tick");
    Add(m_Ticks[indexBattlePass], std::move(onTick));
}

void BattlePassTimeController::RemoveTickAction(const std::string& indexBattlePass, const TimerAction& onTick) {
    if (auto it = m_Ticks.find(indexBattlePass); it != m_Ticks.end()) Remove(it->second, onTick);
}

void BattlePassTimeController::AddComplete(const std::string& indexBattlePass, TimerAction onComplete) {
    engine::Debug::Log("Timer index = " + indexBattlePass + " on add complete");
    Add(m_Completes[indexBattlePass], std::move(onComplete));
}

void BattlePassTimeController::RemoveComplete(const std::string& indexBattlePass, const TimerAction& onComplete) {
    if (auto it = m_Completes.find(indexBattlePass); it != m_Completes.end()) Remove(it->second, onComplete);
}

float BattlePassTimeController::GetTime(const std::string& indexBattlePass) const {
    auto it = m_Timers.find(indexBattlePass);
    if (it == m_Timers.end() || !m_Active.count(indexBattlePass)) return 0.0f;
    return std::max(0.0f, it->second->TimeLeft());
}

std::string BattlePassTimeController::GetTimeText(const std::string& indexBattlePass) const {
    if (!m_Active.count(indexBattlePass)) return {};
    return TextLib::ToDaysTime(GetTime(indexBattlePass), true);
}
