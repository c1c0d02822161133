#pragma once
// Whether a pass is in a run or in the pause after one, in whole seconds of the game clock.
#include "battlepass/Config/BattlePassConfig.h"
#include "battlepass/Data/BattlePassData.h"
#include "battlepass/Timing/ITimeChecker.h"

class BattlePassTimeChecker final : public ITimeChecker {
public:
    BattlePassTimeChecker(const BattlePassData& data, const BattlePassConfig& config) : m_Data(data), m_Config(config) {}

    // Default pass: no start date or within [S + P, S + P + W). Weekend pass: the event is over.
    bool IsWaitTime(IBattlePassTimeGenerator& generator) override;
    // Default pass: no start date or before S + P. Weekend pass: the event runs.
    bool IsProgressTime(IBattlePassTimeGenerator& generator) override;

private:
    const BattlePassData& m_Data;
    const BattlePassConfig& m_Config;
};
