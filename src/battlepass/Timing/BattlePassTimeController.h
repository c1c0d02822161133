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
    using ActionList = std::vector<TimerAction>;
    // A list being run is shared with the run: a change made meanwhile goes to a copy, so the
    // run goes on over the actions it started with, and a tick copies nothing.
    static ActionList& Writable(std::shared_ptr<ActionList>& list);
    static void Add(std::shared_ptr<ActionList>& list, TimerAction action);
    static void Remove(std::shared_ptr<ActionList>& list, const TimerAction& action);
    void RunAll(const std::string& index, bool complete);

    std::map<std::string, std::unique_ptr<TweenTimer>> m_Timers;
    std::set<std::string> m_Active;
    std::map<std::string, std::shared_ptr<ActionList>> m_Ticks;
    std::map<std::string, std::shared_ptr<ActionList>> m_Completes;
};

HOLLIN_CLASS(BattlePassTimeController, .Controller().Implements<IBattlePassTimeController>());
