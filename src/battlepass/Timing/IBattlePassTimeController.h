#pragma once
#include <string>

#include "battlepass/Timing/TimerAction.h"

// One running countdown per pass, with the tick and completion actions attached to it.
class IBattlePassTimeController {
public:
    virtual ~IBattlePassTimeController() = default;
    // Replaces a running countdown of the pass; the given actions are added.
    virtual void SetTimer(const std::string& indexBattlePass, float workingTime, TimerAction onTick = {}, TimerAction onComplete = {}) = 0;
    // The actions stay and run with the pass's next countdown.
    virtual void StopTimer(const std::string& indexBattlePass) = 0;
    virtual void AddTick(const std::string& indexBattlePass, TimerAction onTick) = 0;
    virtual void RemoveTickAction(const std::string& indexBattlePass, const TimerAction& onTick) = 0;
    virtual void AddComplete(const std::string& indexBattlePass, TimerAction onComplete) = 0;
    virtual void RemoveComplete(const std::string& indexBattlePass, const TimerAction& onComplete) = 0;
    // Empty without a countdown.
    virtual std::string GetTimeText(const std::string& indexBattlePass) const = 0;
    // 0 without a countdown.
    virtual float GetTime(const std::string& indexBattlePass) const = 0;
};
