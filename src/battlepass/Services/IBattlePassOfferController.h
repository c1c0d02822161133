#pragma once
// The offers sold around the passes (the premium pass among them).
#include <functional>
#include <string>
#include <vector>

#include "battlepass/Config/BattlePassConfig.h"
#include "battlepass/Data/BattlePassData.h"

#include "world/Rewards/BattlePassReward.h"

struct BattlePassOfferSettings {
    // The record and config of a pass id; both null for an unknown id.
    std::function<std::pair<const BattlePassData*, const BattlePassConfig*>(const std::string&)> m_Find;
    // A pass offer was bought.
    std::function<void(const ::BattlePassReward&)> m_OnBuy;
    // Every pass id, whatever its state.
    std::function<std::vector<std::string>()> m_Indexes;
    // The asset label of a pass's skin (its offers' icons carry it); empty when it has none.
    std::function<std::string(const std::string&)> m_SkinLabel;
};

class IBattlePassOfferController {
public:
    virtual ~IBattlePassOfferController() = default;
    virtual void SetSetting(BattlePassOfferSettings settings) = 0;
    // True while the offer of the reward's product may still be bought in this run.
    virtual bool CheckShowOffer(const ::BattlePassReward& reward) = 0;
    virtual void StartBattlePass(const std::string& index) = 0;
    virtual void OffBattlePass(const std::string& index) = 0;
    virtual void UpdateState(const ::BattlePassReward& reward) = 0;
    virtual void ShowOfferBattlePass(const ::BattlePassReward& reward) = 0;
};
