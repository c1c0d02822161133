#pragma once
// The engine of one pass: while a run is in progress it holds the free and the premium track,
// adds points to the record and both tracks, collects levels, grants what is left at the end
// of a run and sells the points missing to the next level for hard currency.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battlepass/Config/BattlePassConfig.h"
#include "battlepass/Data/BattlePassData.h"
#include "battlepass/Engine/BattlePassSettings.h"
#include "battlepass/Engine/BattlePassSettingsConfigurator.h"
#include "battlepass/Engine/IBattlePassManager.h"
#include "battlepass/Engine/IBattlePassViewManager.h"
#include "battlepass/Points/IPointsCollectorsContainer.h"
#include "battlepass/core/BattlePass.h"
#include "battlepass/core/IBattlePassRewardCollector.h"
#include "world/Rewards/BattlePassReward.h"

class BattlePassManager final : public IBattlePassManager {
public:
    struct Options {
        IPointsCollectorsContainer* m_Collectors = nullptr;
        std::function<void(const ::BattlePassReward&)> m_OpenOffer;
        std::function<bool(const std::string&)> m_CheckBuyPass;
        // Null: the level rewards go through the scene's reward collectors.
        std::shared_ptr<BattlePass::Core::IBattlePassRewardCollector> m_RewardCollector;
        // Empty: the scene's reward configurators build the rewards.
        BattlePassSettingsConfigurator::RewardsBuilder m_RewardsBuilder;
    };

    BattlePassManager(BattlePassData& data, const BattlePassConfig& config, IBattlePassViewManager* viewManager, Options options);

    void StartBattlePass() override;
    void CollectRewards() override;
    void AddPoints(int points) override;
    void OffBattlePass() override;
    void UpdateState() override;
    int GetLevel() const override;

    // The view's buttons.
    void Collect(const std::string& indexBattlePass, int indexReward);
    void CollectPremium(const std::string& indexBattlePass, int indexReward);
    void BuyLevel();

    bool WasStarted() const { return m_WasStarted; }
    const BattlePass::Core::BattlePass* Track(bool premium) const { return premium ? m_BattlePassPremium.get() : m_BattlePass.get(); }

private:
    bool AddPointsWithLevelUp(int points);
    bool TryCollect(int index, BattlePass::Core::BattlePass& track, bool premium);
    void JournalLevel(int index, bool premium) const;
    std::vector<int> CollectAll(BattlePass::Core::BattlePass& track, bool premium);
    std::unique_ptr<BattlePass::Core::BattlePass> BuildTrack(const BattlePassSettings& settings) const;
    void UpdateView();
    void LogStage();

    BattlePassData& m_Data;
    const BattlePassConfig& m_BattlePassConfig;
    IBattlePassViewManager* m_ViewManager;
    Options m_Options;
    BattlePassSettingsConfigurator m_SettingsConfigurator;
    std::shared_ptr<BattlePass::Core::IBattlePassRewardCollector> m_RewardCollector;
    std::unique_ptr<BattlePass::Core::BattlePass> m_BattlePass;
    std::unique_ptr<BattlePass::Core::BattlePass> m_BattlePassPremium;
    BattlePassSettings m_Settings;
    BattlePassSettings m_PremiumSettings;
    bool m_WasStarted = false;
    ::BattlePassReward m_BattlePassReward;
};
