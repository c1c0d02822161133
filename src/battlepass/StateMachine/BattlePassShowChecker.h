#pragma once
// Limits the number of runs of a pass to the config's "msx_show_count" (-1: no limit).
#include "battlepass/Config/BattlePassConfig.h"
#include "battlepass/Data/BattlePassData.h"
#include "battlepass/StateMachine/IShowChecker.h"

class BattlePassShowChecker final : public IShowChecker {
public:
    BattlePassShowChecker(BattlePassData& data, const BattlePassConfig& config) : m_Data(data), m_Config(config) {}
    // A run from before runs were counted (start and last-enter dates, no count) counts as one.
    bool IsShow() override;

private:
    BattlePassData& m_Data;
    const BattlePassConfig& m_Config;
};
