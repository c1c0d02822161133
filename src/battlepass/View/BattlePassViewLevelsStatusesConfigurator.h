#pragma once
// The status of every level of one track from the pass's record: collected as saved, opened
// once the points reach the level (and the track is unlocked), the price to buy up to it.
#include "battlepass/Data/BattlePassData.h"
#include "battlepass/Engine/BattlePassSettings.h"
#include "battlepass/View/BattlePassViewSettings.h"

class BattlePassViewLevelsStatusesConfigurator {
public:
    explicit BattlePassViewLevelsStatusesConfigurator(const BattlePassData& data) : m_Data(data) {}

    BattlePassViewLevelsStatuses Configure(const BattlePassSettings* settings) const;
    // Locked while the record says the premium was not bought.
    BattlePassViewLevelsStatuses ConfigurePremium(const BattlePassSettings* settings) const;

private:
    BattlePassViewLevelsStatuses Build(const BattlePassSettings* settings, const std::vector<LevelStatus>* saved, bool unlocked) const;

    const BattlePassData& m_Data;
};
