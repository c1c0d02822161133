#pragma once
// The passes' countdowns on play time.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battlepass/Timing/IBattlePassTimeController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Timer/TweenTimer.h"

class BattlePassTimeController final : public IBattlePassTimeController {
public:
    void SetTimer(const std::string& indexBattlePass, float workingTime, TimerAction onTick = {}, TimerAction onComplete = {}) override;
    void StopTimer(const std::string& indexBattlePass) override;
    void AddTick(const std::string& indexBattlePass, TimerAction onTick) override;
    void RemoveTickAction(const std::string& indexBattlePass, const TimerAction& onTick) override;
    void AddComplete(const std::string& indexBattlePass, TimerAction onComplete) override;
    void RemoveComplete(const std::string& indexBattlePass, const TimerAction& onComplete) override;
    std::string GetTimeText(const std::string& indexBattlePass) const override;
    float GetTime(const std::string& indexBattlePass) const override;

private:
    static void Add(std::vector<TimerAction>& list, TimerAction action);
    static void Remove(std::vector<TimerAction>& list, const TimerAction& action);
    void RunAll(const std::string& index, bool complete);

    std::map<std::string, std::unique_ptr<TweenTimer>> m_Timers;
    std::set<std::string> m_Active;
    std::map<std::string, std::vector<TimerAction>> m_Ticks;
    std::map<std::string, std::vector<TimerAction>> m_Completes;
};

HOLLIN_CLASS(BattlePassTimeController, .Controller().Implements<IBattlePassTimeController>());
