#pragma once
// What the passes tell their windows. The windows call back through the actions handed over
// in InitBattlePass.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battlepass/Data/BattlePassData.h"
#include "battlepass/Engine/BattlePassSettings.h"
#include "platform/tasks/Task.h"
#include "world/Rewards/BattlePassReward.h"

struct BattlePassViewActions {
    std::function<void(const std::string&, int)> m_Collect;
    std::function<void(const std::string&, int)> m_CollectPremium;
    std::function<void(const ::BattlePassReward&)> m_OpenOffer;
    std::function<void()> m_BuyLevel;
    std::function<bool(const std::string&)> m_CheckBuyPass;
};

class IBattlePassViewManager {
public:
    virtual ~IBattlePassViewManager() = default;
    virtual void InitBattlePass(const ::BattlePassReward& premium, const BattlePassSettings& settings, const BattlePassSettings& premiumSettings,
                                BattlePassViewActions actions, std::optional<DateTime> startPass) = 0;
    virtual void UpdateStatuses(const std::string& index, const std::vector<LevelStatus>& statuses, const std::vector<LevelStatus>& premiumStatuses) = 0;
    virtual void NewLevel(const std::string& index) = 0;
    virtual void ShowBattlePassReward(const std::string& index, int indexReward) = 0;
    virtual void ShowPremiumBattlePassReward(const std::string& index, int indexReward) = 0;
    virtual void ShowRewards(const std::string& index, const std::vector<int>& passRewards, const std::vector<int>& premiumPassRewards) = 0;
    virtual void CloseBuyLevelWindow() = 0;
    virtual void OffBattlePass(const std::string& index) = 0;

    // The life of a pass (the state machine).
    virtual void ClearBattlePassSkin(const std::string& index) = 0;
    // Loads the pass's skin once; later calls finish at once.
    virtual tasks::Task<> AddBattlePassSkin(const std::string& index) = 0;
    virtual void SetStartIndex(const std::string& index) = 0;
    virtual void FirstStartBattlePass(const std::string& index) = 0;
    virtual void FirstSoonOverBattlePass(const std::string& index) = 0;
    virtual void ShowBattlePassWindow(const std::string& index) = 0;
    // The premium of a pass was granted.
    virtual void ShowBattlePassRewardOfferWindow(const std::string& index) = 0;
};
